/*
 * Holds the French wording as one constant array of slot and text pairs and hands it out as a
 * read-only view. LocalisationFR::ChargementFrancais walks that view from front to back and writes
 * each text into Localisation::Ltxt under the slot number stored beside it. The number in the
 * pair, not the position in the array, decides where a text lands, so the gaps in the numbering
 * are harmless here. The array is built from constants and nothing here changes it, so it needs no
 * setup call and can be loaded again at any time.
 */
#include "text/LocalisationFR_Table.h"

namespace norvane {
namespace {

// Slot order; no slot is written twice. Spaces at either end of a text are part of it, since readers
// join some texts with numbers as they stand.
constexpr TextSlot kFrench[] = {
    // Interface words and messages.
    {0, ""},
    {1, "Tutoriel"},
    {2,
     "Nouvelle\n"
     "Campagne"},
    {3,
     "Continuer la\n"
     "Campagne"},
    {4, "Options"},
    {5, "Quitter"},
    {6, "Retour"},
    {8, "Cliquez"},
    {9, "Unité Sauvegardée"},
    {10, "Nombre Max de Tirs"},
    {12, "Objectif"},
    {13, "Crédits"},
    {14, "Art, Code & Game Design"},
    {15, "Majordome Personnel"},
    {16, "Scénario & textes"},
    {17, "Traductions"},
    {18, "Ok"},
    {19, "Testeurs"},
    {20, "..."},
    {21, "Tour"},
    {22, "Terminé"},
    {23, "Unités non déployées :"},
    {24, "Menu Pause"},
    {25, "Reprendre"},
    {26, "Menu Principal"},
    {27, "Remerciements"},
    {28, "Oui"},
    {29, "Non"},
    {30, "Etes-vous certain(e) ?"},
    {31, "Réessayer"},
    {32, "Continuer"},
    {33, "Victoire"},
    {34, "Musiques & Sons"},
    {35, "Défaite"},
    {36, "Abandonner"},
    {37, "Meilleur"},
    {38, "Nv"},
    {39, "XP"},
    {40, "Compétence Passive"},
    {41, "Compétence Active"},
    {42, "Vous avez été vaincu(e)"},
    {43,
     "Fin du\n"
     "Tour"},
    {44, "Menu"},
    {45, "Fin du Tour"},
    {46, "Se déplacer"},
    {47, "Attaquer"},
    {48, "Utiliser"},
    {49, "Clic droit pour annuler"},
    {50, "Techniques"},
    {51, "Langue"},
    {52, "Contre-Att"},
    {53, "Portée Max"},
    {54, "tour(s)"},
    {55, "Commencer"},
    {56, "Annuler"},
    {59, "Contre-Attaque !"},
    {60, "Conseiller"},
    {61, "Ouvrir au démarrage"},
    {63, "Portée"},
    {64, "Durée"},
    {65, "Rechargement"},
    {66, "Aide"},
    {67, "Campagne"},
    {68,
     "Fiche\n"
     "personnage"},
    {69, " +     Point(s) de Vie"},
    {70, "Contre-attaque(s)/tour"},
    {71, "Attributs"},
    {72, "Compétences"},
    {73,
     "Points de\n"
     "Vie"},
    {74, "Seigneur de Norvane"},
    {75, "Attaque(s)/tour"},
    {76, "Tour ennemi"},
    {77, "Unités Tuées"},
    {78, "Unités Perdues"},
    {79, "Meilleur score"},
    {80,
     "Une campagne existe déjà.\n"
     "\n"
     "Voulez-vous vraiment la remplacer par une nouvelle ?"},
    {81, "Dégâts par attaque"},
    {82, "Durée de la bataille"},
    {83, "Chargement..."},
    {90, "/tour"},
    {91, "Soutenez les studios indépendants"},
    {92,
     "Pensez à écrire\n"
     "un avis sur Cindr !"},
    {94, "Qualité"},
    {95, "Basse"},
    {96, "Moyenne"},
    {97, "Haute"},
    {98, "max"},
    {100, "..."},
    {101, "Dépensez des Points de Développement en augmentant vos Attributs."},
    {102, "Récupérez des Points de Développement en baissant vos Attributs."},
    {103, "Point(s) de Vie/tour"},
    {104,
     "Victoire ! Mais le sort a ramené <color=#ff9600>Cendor</color> une bataille en arrière, et il est "
     "plus jeune.\n"
     "\n"
     "A chaque voyage dans le passé, il perd un niveau\n"
     "et l'un de ses Points de Développement.\n"
     "\n"
     "Alors <color=#ff9600>diminuez l'un de ses Attributs</color>, puis validez."},
    {105, "Voulez-vous vraiment quitter le jeu ?"},
    {106, "Niveau Perdu !"},
    {107, "Félicitations!"},
    {109, "Vous perdez 1 Point de Développement"},
    {110, "Vous êtes victorieux"},

    // Star rules and battle statistics headings.
    {130, "Gagnez sans aucune perte pour obtenir cette étoile."},
    {131, "Remportez la victoire en "},
    {132, " tours ou moins pour gagner cette étoile."},
    {133, "Unités Tuées"},
    {134, "Unités Perdues"},
    {135,
     "Joueurs\n"
     "moyens"},
    {136,
     "Meilleur\n"
     "joueur"},
    {137, "Tours"},
    {138, "Victoires"},
    {139, "Défaites"},
    {140, "Carte"},

    // Campaign calendar.
    {150, "après le début de la guerre"},
    {151, "20 jours"},
    {152, "17 jours"},
    {153, "15 jours"},
    {154, "14 jours"},
    {155, "12 jours"},
    {156, "11 jours"},
    {157, "10 jours"},
    {158, "9 jours"},
    {159, "8 jours"},
    {160, "7 jours"},
    {161, "5 jours"},
    {162, "2 jours"},
    {163, "Le jour"},
    {164, "où tout a commencé"},

    // Advisor tips, four slots per story battle.
    {201,
     "Si le héros ou la Grande Prêtresse meurt, la bataille est perdue, et la guerre avec elle. "
     "Gardez-les tous deux loin des lames ennemies."},
    {202,
     "Le <color=#ff9600>Retour dans le Temps</color> a de multiples usages. Une unité qui a déjà attaqué "
     "peut être renvoyée dans le passé pour attaquer une seconde fois."},
    {204,
     "Placez vos troupes pour que les cavaliers puissent <color=#ff9600>Charger</color> souvent : une "
     "charge exige une ligne droite d'au moins 3 hexagones."},
    {205,
     "Bataille de nuit. Les ennemis cachés derrière les obstacles ou trop éloignés restent invisibles "
     "tant qu'aucune de vos unités ne s'en approche."},
    {208,
     "Le sort de sommeil des Chamans Gobelins n'atteint que les unités isolées. Gardez vos troupes "
     "groupées, pour qu'un voisin puisse toujours réveiller aussitôt un soldat endormi."},
    {209,
     "Les Eclaireurs peuvent se Téléporter par-dessus obstacles et unités. Servez-vous-en pour atteindre "
     "les lieux inaccessibles au reste de l'armée, comme les rives lointaines."},
    {210,
     "Le <color=#ff9600>Retour dans le Temps</color> rend aussi les Points de Vie perdus par votre unité "
     "pendant le tour."},
    {212,
     "Abritez-vous des projectiles derrière les obstacles, ou frappez la source : détruisez les Balistes "
     "Gobelines et les Trolls avant qu'ils n'usent vos troupes une à une."},
    {213,
     "Vous êtes en infériorité numérique. Libérez d'abord les prisonniers, puis affrontez l'armée ennemie."},
    {214,
     "Les marques rouges au sol montrent où frapperont les catapultes ennemies au prochain tour. Soyez "
     "prudent(e) !"},
    {216, "Dès que possible, retournez les catapultes ennemies contre eux."},
    {217,
     "L'Eclaireur a réveillé un monstre et rejoint l'ennemi... Ne vous fiez à personne dans ces caveaux."},
    {218,
     "Utilisez le <color=#ff9600>Retour dans le Temps</color> sur la Grande Prêtresse après son "
     "<color=#ff9600>Soin de Guerre</color> : elle pourra le lancer deux fois dans le même tour."},
    {220,
     "Limitez vos pertes et dépensez les soins de la Grande Prêtresse avec soin : chaque unité perdue ici "
     "l'est pour de bon."},
    {221,
     "L'épée magique du héros lui donne la compétence <color=#ff9600>Foudre</color>, qui frappe chaque "
     "unité ennemie proche de lui."},
    {222,
     "La Grande Prêtresse a aussi perdu de l'expérience. Son <color=#ff9600>Soin</color> touche moins "
     "d'unités : gardez les blessés près d'elle."},
    {224,
     "Soyez prêt(e) ! L'ennemi se renforce à mesure que le temps passe, ne traînez pas dans ces tunnels."},
    {225,
     "Tenez 20 tours. Si plus de 4 ennemis atteignent les escaliers, la bataille est perdue : bloquez la "
     "montée avec vos unités les plus solides et abattez tout ennemi qui s'approche trop."},
    {226,
     "Les <color=#ff9600>Gardes</color> de Norvane sont de solides soldats, et leur "
     "<color=#ff9600>Recul</color> repousse les ennemis d'un hexagone."},
    {228,
     "Ne rassemblez pas vos troupes au même endroit. Répartissez-les le long des murs, prêtes à agir "
     "partout."},
    {229, "Vous contrôlez une catapulte ici. Tirez à chaque tour, car chaque tir peut tout changer."},
    {230, "Gagnez en tenant les ennemis hors de la Citadelle jusqu'à la fin."},
    {232,
     "Faites compter chaque tir de la catapulte, et utilisez le <color=#ff9600>Recul</color> des Gardes "
     "pour regrouper les ennemis."},
    {233,
     "Le <color=#ff9600>Retour dans le Temps</color> marche aussi sur les ennemis : utilisez-le sur un "
     "Chaman Orque pour annuler le soin qu'il vient de donner aux Orques voisins."},
    {236,
     "Frappez Orak aussi fort que possible, puis utilisez le <color=#ff9600>Retour dans le Temps</color> "
     "sur lui au tour suivant : il revient à son état d'avant sa régénération, mais les dégâts restent."},
    {237, "Bataille de nuit. Méfiez-vous de ce qui se cache dans l'ombre autour de vos troupes."},
    {238,
     "Le Mage invoque un Elémentaire de Glace pour combattre à ses côtés. Quand l'Elémentaire de Glace "
     "meurt, le Mage peut l'invoquer de nouveau aussitôt, alors n’ayez pas peur de le sacrifier pour la "
     "victoire."},
    {240,
     "Placez l'Elémentaire de Glace en première ligne pour attirer les attaques de l'ennemi loin de vos "
     "unités les plus faibles et les garder toutes en vie."},
    {241,
     "Protégez l'Ingénieur à tout prix : lui seul peut manoeuvrer le pont rétractable, et sans le pont "
     "les troupes n'atteindront jamais l'autre rive des douves."},
    {242,
     "Vous contrôlez une baliste ici. Tirez à chaque tour pour éclaircir les rangs ennemis avant qu'ils "
     "n'atteignent vos soldats."},
    {243,
     "La Grande Prêtresse a encore perdu de l'expérience. Apprenez à tirer le meilleur de son "
     "<color=#ff9600>Soin Mineur</color> et de son <color=#ff9600>Feu Apaisant</color> au combat."},
    {244,
     "Voyez comment le <color=#ff9600>Retour dans le Temps</color> peut aider l'Ingénieur à atteindre le "
     "pont et à finir son travail à temps."},
    {245,
     "Les faibles Miliciens peuvent renverser la bataille avec <color=#ff9600>Serrez les Coudes</color> : "
     "gardez-les côte à côte et laissez-les contre-attaquer chaque ennemi qui approche."},
    {248,
     "En infériorité numérique, groupez vos unités sur un bord du champ de bataille, afin que l'ennemi ne "
     "puisse les atteindre que d'un seul côté à la fois."},
    {249, "Empêchez les Bêtes Infernales d'atteindre vos unités, quoi qu'il vous en coûte."},
    {250,
     "Un rapide Retour dans le Temps peut rendre aux Diablotins Surprises leur forme première avant "
     "qu'ils ne puissent frapper vos troupes et les mettre en pièces."},
    {252,
     "Les Diablotins doivent tous mourir avant de pouvoir se transformer en quelque chose de plus méchant."},

    // Unit names, quips and boss epithets.
    {301, "Milicien"},
    {302, "La cavalerie ? Elle n'est là que pour promener ses chevaux..."},
    {303, "Cavalier"},
    {304, "A quoi bon marcher ? Je chevauche comme un prince..."},
    {305, "Archer"},
    {306, "Oui, je suis un clin d'oeil à la Saga d'Arrowfall. Qui tire mieux ?"},
    {307, "Prêtresse"},
    {308, "Je me suis engagée dans l'armée pour trouver un mari. Des volontaires ?"},
    {309, "Cendor"},
    {310, "Qui commande ici ?"},
    {311, "Chef de Guerre Orque"},
    {312, "Vous aimez mon casque ? C'est un cadeau du Capitaine Ironhorn, vous savez."},
    {313, "Orque Tirailleur"},
    {314, "Je vais te hacher menu !"},
    {315, "Orque Lancier"},
    {316, "Non, ma lance n'est pas une compensation..."},
    {317, "Eclaireur Orque"},
    {318, "Mon pagne ? C'est la grande mode."},
    {319, "Orque Cogneur"},
    {320, "Ça sent la chair fraîche... ça sent l'humain... et je vais l'assommer !"},
    {321, "Eclaireur"},
    {322, "Se téléporter, facile. Je l'ai vu dans Starbound Nine."},
    {323, "Gobelin Balistique"},
    {324, "Ce carreau porte ton nom, mon vieux !"},
    {325, "Apprentie"},
    {326, "J'ai vu Le Magicien de Fer-blanc. Je suis prête pour ça."},
    {327, "Grande Prêtresse"},
    {328, "Pourquoi les femmes soignent-elles toujours ? Pour une fois, j'aimerais..."},
    {329, "Patrouilleur"},
    {330,
     "Un jour, Wonderbrook fera un film sur Norvane.\n"
     "Qui jouera mon rôle ? Personne, je joue moi-même."},
    {331, "Garde de Norvane"},
    {332, "On dit que les mousquetaires se rasent. Les vrais gardes portent la barbe."},
    {333, "Gobelin Explosif"},
    {334, "Tire mon doigt... non, attends, pas celui-là ! Courez !"},
    {335, "Chaman Orque"},
    {336, "Entre deux batailles, je regarde Le Trône du Dragon et Les Rois Creux..."},
    {337, "ORAK"},
    {338, "Je soigne, tu saignes..."},
    {339, "le Guérisseur"},
    {340, ""},
    {341, "Elémentaire"},
    {343, "..."},
    {345, "Troll"},
    {346, "Moi grand. Moi fort. Moi pas comprendre l'art de la tactique..."},
    {347, "Gobelin Monté"},
    {348, "Un loup ? Un sanglier ? Personne ne sait, mais il a de grandes dents !"},
    {349, "Tireur d'Elite Gobelin"},
    {350, "Le corps à corps ? Non merci, je préfère rester bien à l'écart."},
    {351, ""},
    {352, "Fantassin Gobelin"},
    {353, "Nombreux, petits, et toujours très, très affamés..."},
    {354, "Soldat de Norvane"},
    {355, "J'ai tout appris dans Les Nuits du Mur de Lances."},
    {356, "Troll Monté"},
    {357, "Ma monture est un troll aussi. Demandez-lui..."},
    {358, ""},
    {359, "Arbalétrier"},
    {360,
     "Recharger, viser, tirer... recharger, viser, tirer. L'arbalète n'est pas un métier pour les pressés."},
    {361, "Chevalier"},
    {362, "Cataclop, cataclop..."},
    {363, "AZUK"},
    {364, "Je suis aveugle, mais je sens la peur d'ici."},
    {365, "l'Aveugle"},
    {366, "Troll Balistique"},
    {367, "Pourquoi tirer quand on peut lancer ?"},
    {368, "Orque en Armure"},
    {369, "Cette armure pèse une tonne. Mais les flèches n'y passent pas."},
    {370, "Chaman Gobelin"},
    {371, "Dors, petit humain... dors, et rêve de ta défaite prochaine."},
    {372, "Dieu Ancien Mineur"},
    {373, "Qui ose me réveiller ?! Il n'est que mille ans après l'aube."},
    {374, "Dieu Ancien Mineur"},
    {375, "Personne ne me parle avant que j'aie bu mon café."},
    {376, "Dieu Ancien"},
    {377, "Pff, je ne suis pas du matin..."},
    {378, "réveillé par erreur"},
    {379, "Mage"},
    {380, "Gèle sur place, ou c'est la statue de glace !"},
    {381, "Ingénieur"},
    {382,
     "J'ai plus de tours dans mes manches que vous n'avez de soldats, et croyez-moi, mes manches sont "
     "très, très longues."},
    {383, "Lanceur de Crânes"},
    {384, "J'ai failli devenir pro au crâne-ball. Ça n'a pas marché."},
    {385, "Azuk le Jeune"},
    {386, "Vous avez pris mon père. J'aurai votre tête pour ça."},
    {387, "le Fils d'Azuk"},
    {388, "Squelette Orque"},
    {389, "..."},
    {392, "Diablotin Surprise"},
    {393, "..."},
    {394, "Diablotin"},
    {395, "..."},
    {396, "Squelette Orque Géant"},
    {397, "..."},

    // Abilities, passive skills, war machines.
    {401, "Soin de Guerre"},
    {402, "Rend 8 Points de Vie aux unités alliées à 3 hexagones ou moins."},
    {403, "Foudre"},
    {404, "Inflige 2 points de dégâts aux ennemis à 2 hexagones ou moins."},
    {415, "Invocation"},
    {416, "Invoque un élémentaire. Un seul à la fois."},
    {417, "Téléportation"},
    {418, "Téléporte l'Eclaireur à travers n'importe quel obstacle."},
    {419, "Sommeil"},
    {420,
     "L'unité ciblée s'endort. Elle se réveille d'elle-même après 2 tours, ou plus tôt si un allié vient "
     "la réveiller."},
    {441, "Charge"},
    {442, " +3 Force pour le tour"},
    {443, "Serrez les Coudes"},
    {444, " +1 Contre-Attaque pour le tour."},
    {451, "Soin"},
    {452, "Rend 6 Points de Vie aux unités alliées à 2 hexagones ou moins."},
    {453, "Rocher"},
    {454, "Lance un rocher qui inflige 3 points de dégâts à toutes les unités de la zone !"},
    {455, "Invocation Squelettique"},
    {456, "Invoque un squelette géant."},
    {457, "Mutation Surprise"},
    {458, "Toute unité qui finit son mouvement près d'une unité ennemie se change en Diablotin Surprise."},
    {459, "Rayon Mortel"},
    {460, "Attaque magique à distance qui inflige 6 points de dégâts à la cible."},
    {461, "Attaque Tournoyante"},
    {462, "Le Dieu tournoie et inflige 5 points de dégâts à toutes les unités ennemies proches."},
    {463, "Soin Mineur"},
    {464, "Rend 4 Points de Vie aux unités alliées, à 1 hexagone."},
    {465, "Soin de la Nature"},
    {466, "Rend 4 Points de Vie aux unités alliées à 1 hexagone ou moins."},
    {467, "Soin Chamanique"},
    {468, "..."},
    {469, "Retour dans le Temps"},
    {470, "Ramène l'unité à son état de la fin du dernier tour du joueur."},
    {471, "Rage"},
    {472, " +Force et +Mouvement pour le tour."},
    {473, "Explosion Ultime"},
    {474,
     "Quand le Gobelin Explosif meurt, sa chute provoque une explosion qui inflige 6 points de dégâts aux "
     "unités alentour."},
    {475, ""},
    {476, "Transformation"},
    {477, "Le Diablotin qui finit son tour à côté d'une unité ennemie se change en Diablotin Surprise."},
    {478, ""},
    {486, "Charge"},
    {487,
     "+3 Force quand l'unité se déplace en ligne droite pendant son tour (3 hexagones minimum) sans "
     "s'arrêter."},
    {488, ""},
    {489, "Feu Apaisant"},
    {490,
     "A la fin de son mouvement, cette unité soigne de 1 Point de Vie les unités alliées qui l'entourent."},
    {491, ""},
    {492, "Serrez les Coudes"},
    {493,
     "+1 Contre-Attaque pendant le tour ennemi pour toute unité entourée par deux autres unités alliées à "
     "la fin du tour du joueur."},
    {494, " +1 Contre-Attaque pour le tour."},
    {495, "Recul"},
    {496, "L'unité qui attaque repousse son ennemi de 1 hexagone à chaque fois."},
    {497, ""},
    {498, "Coup critique"},
    {499,
     "L'unité gagne +1 Force quand elle est entourée par deux unités alliées, et +3 à la place quand elle "
     "est entourée par trois d'entre elles ou plus en même temps."},
    {500, "Contamination"},
    {501, "Catapulte"},
    {502,
     "Vous contrôlez les catapultes : un tir par tour.\n"
     "-> 8 points de dégâts à la cible\n"
     "-> 5 points de dégâts aux ennemis voisins"},
    {503, "Baliste"},
    {504,
     "Vous contrôlez les balistes : un tir par tour.\n"
     "-> 6 points de dégâts à la cible"},
    {505, "Survivez 20 tours et laissez passer moins de 5 ennemis."},
    {506, "Choisissez une cible"},
    {507, "A chaque fois que l'unité tue un ennemi, la victime se change en Dieu Ancien Mineur."},

    // Tutorial.
    {600,
     "Je suis votre Conseiller.\n"
     "\n"
     "Je vais vous guider à travers le périlleux royaume de <color=#ff9600>Norvane</color>,"},
    {601,
     "<size=40><color=#ff9600>Bienvenue\n"
     "dans le tutoriel\n"
     "<color=#f0e8e1>Norvane</color> !</color></size>"},
    {602,
     "et vous apprendre les bases du jeu en quelques minutes.\n"
     "\n"
     "Commençons par la <color=#ff9600>caméra</color>."},
    {603,
     "Sur ordinateur, déplacez la caméra avec les <color=#ff9600>bords de l'écran</color> ou les "
     "<color=#ff9600>flèches</color>.\n"
     "\n"
     "Pour zoomer, utilisez les touches m et n ou la <color=#ff9600>molette</color>."},
    {604,
     "Voici l'une de vos <color=#ff9600>unités</color>. Touchez-la une fois pour voir ses "
     "<color=#ff9600>attributs</color>."},
    {605,
     "Les hexagones violets montrent les <color=#ff9600>déplacements possibles</color>.\n"
     "\n"
     "Touchez deux fois un hexagone pour y aller, puis appuyez sur <color=#ff9600>Fin du Tour</color>."},
    {606,
     "<color=#ff9600>Déplacez</color> une unité près de l'ennemi, puis touchez-le pour "
     "l'<color=#ff9600>attaquer</color>.\n"
     "\n"
     "Les dégâts sont la <color=#ff9600>Force</color> de l'attaquant moins "
     "l'<color=#ff9600>Armure</color> du défenseur.\n"
     "\n"
     "Chaque unité attaque une fois par tour, hors compétences, et le défenseur peut riposter.\n"
     "\n"
     "Puis finissez votre tour avec le bouton <color=#ff9600>Fin du Tour</color>, c’est tout."},
    {607, "Certaines unités, comme les <color=#ff9600>Arbalétriers</color>, tirent à distance."},
    {608,
     "La portée maximale d'une unité figure dans sa description.\n"
     "\n"
     "Allez-y, tirez sur l'<color=#ff9600>Orque</color> !"},
    {609,
     "Merveilleux !\n"
     "\n"
     "Voici la <color=#ff9600>Grande Prêtresse</color>.\n"
     "Sa magie soigne les unités alliées dans un rayon de <color=#ff9600>3 hexagones</color>."},
    {610,
     "Soignez votre camarade : sélectionnez la Grande Prêtresse, puis touchez deux fois "
     "l'<color=#ff9600>icône de soin</color>.\n"
     "\n"
     "L'icône compte ensuite les tours restants avant de pouvoir réutiliser la compétence."},
    {611,
     "La compétence <color=#ff9600>Rage</color> augmente le Mouvement et les Dégâts d'une unité pour un "
     "tour.\n"
     "Elle ne s’utilise qu'une fois par bataille."},
    {612, "Utilisez <color=#ff9600>Rage</color> pour tuer cet Orque en un seul tour !"},
    {613,
     "Parfait !\n"
     "\n"
     "Le Cavalier possède la compétence <color=#ff9600>Charge</color> : il gagne un bonus de Force quand "
     "il se déplace de 3 hexagones ou plus en ligne droite."},
    {614, "<color=#ff9600>Chargez</color> cet ennemi avant d'attaquer !"},
    {615,
     "Voici votre héros <color=#ff9600>Cendor</color>, Souverain de <color=#ff9600>Norvane</color> : le "
     "personnage que vous contrôlez."},
    {616,
     "Cendor a un grand pouvoir : le <color=#ff9600>voyage dans le temps</color>, la compétence suprême "
     "de <color=#ff9600>Norvane</color>.\n"
     "\n"
     "Touchez l'icône <color=#ff9600>Retour dans le Temps</color>, puis le "
     "<color=#ff9600>Chevalier</color>."},
    {617,
     "Bien joué !\n"
     "\n"
     "Le <color=#ff9600>Chevalier</color> a récupéré mouvement et attaque.\n"
     "\n"
     "<color=#ff9600>Chargez</color> encore et chassez ce dernier Orque du terrain !"},
    {618,
     "Sous chaque unité, près de la jauge de <color=#ff9600>Points de Vie</color>, vous voyez ses "
     "<color=#ff9600>attaques</color> restantes (en jaune) et son <color=#ff9600>Mouvement</color> (en "
     "violet)."},
    {624, "Bienvenue"},
    {625, "Caméra"},
    {626, "Unité"},
    {627, "Combat"},
    {628, "Compétences"},
    {629, "Continuer"},
    {630,
     "<size=30><color=#ff9600>Félicitations, vous avez terminé le tutoriel !</color></size>\n"
     "\n"
     "Vous êtes maintenant prêt à affronter le monde dangereux de Norvane."},

    // Hero sheet: attributes and equipment.
    {701, "Force"},
    {702, "Les points de dégâts qu'il inflige à l'ennemi à chaque attaque ou contre-attaque."},
    {703, "Vitalité"},
    {704, "Détermine le bonus de Points de Vie du personnage."},
    {705, "Contre-Attaques"},
    {706,
     "Le nombre de contre-attaques par tour.\n"
     "Une contre-attaque est une attaque déclenchée automatiquement quand un ennemi attaque le "
     "personnage, tant qu'il survit à l'attaque."},
    {707, "Mouvement"},
    {708, "Le plus grand nombre d'hexagones que votre personnage peut parcourir en un seul tour."},
    {709, "Attaques"},
    {710, "Le nombre d'attaques qu'il peut faire à chaque tour."},
    {711, "Régénération"},
    {712, "Les Points de Vie perdus récupérés à chaque tour."},
    {713, "Armure"},
    {714, "Les points retirés des dégâts que le personnage subit."},
    {715, "Niveau"},
    {716, "Le niveau indique la puissance de votre personnage."},
    {717, "Points de Vie"},
    {718,
     "Les Points de Vie mesurent la santé du personnage. Quand ils tombent à zéro, il meurt et quitte la "
     "bataille pour de bon."},
    {719, "Points de Développement"},
    {720,
     "Ces points servent à modifier les attributs du personnage.\n"
     "Une fois revenus à zéro, validez vos changements avec le bouton OK en bas."},
    {721, "Epée"},
    {722,
     "Une superbe épée magique.\n"
     "<color=maroon>Compétence : Foudre</color>"},
    {723, "Epée"},
    {724, "Une épée ordinaire."},
    {725, "Monture"},
    {726,
     "Un magnifique cheval blanc.\n"
     "<color=maroon>+3 mouvements par tour</color>\n"
     "<color=maroon>Charge passive</color>"},
    {727, "Vide"},
    {728, "Bouclier"},
    {729,
     "Un bouclier ordinaire.\n"
     "<color=maroon>Armure 1</color>"},
    {730, "Bouclier"},
    {731,
     "Un bouclier magique.\n"
     "<color=maroon>Armure 2</color>"},
    {733, "l'Armure du Roi"},
    {735, "Vide"},
    {737, "Bouclier"},
    {738,
     "Le beau bouclier magique du Roi.\n"
     "<color=maroon>Armure 3</color>"},

    // Dialogue of story battle 13, then the last line of story battle 6.
    {750, "Je n’en reviens pas ! Votre sort a fait exploser toute la tente ! Que s’est-il passé ?"},
    {751, "Arrêtez d’exagérer. Qui sait, peut-être que l’aveugle Azuk verra de nouveau..."},
    {752, "Eh bien, nous partagerions enfin la même vision des choses."},
    {753, "Oh, qu’il est mignon ! J’en veux un !"},
    {754, "Quelle est cette abomination ?! Vite, nous devons faire quelque chose !"},
    {755, "Son visage m’est étrangement familier..."},
    {756, "Évidemment ! Vous avez failli tuer son père il y a moins d’une heure."},
    {757, "Voilà qui explique sa colère contre nous tous..."},
    {758,
     "Nous avons tué le fils d’Azuk. Je crains qu'il ne se venge vite et dans le sang. Il pourrait même "
     "envahir le royaume pour le venger..."},
    {759, "Nous verrons bien. Au fait, que diriez-vous de crêpes ?"},
    {760, " J’adore les crêpes, mais est-ce vraiment le meilleur moment????"},
    {761, "Et le spectacle qui était prévu pour distraire Azuk pendant le banquet ?"},
    {762, "Dites-m’en plus sur ce spectacle..."},
    {763, "Il a été annulé, c’était bien trop risqué. Nous aurons des crêpes, c’est plus sûr."},
    {764, "Des crêpes... Voilà une idée formidable !"},
    {765, "Ravi qu’elle vous plaise..."},
    {768, "Tous dehors ! Courez, avant que tout ne s’effondre sur nous !"},

    // Story-battle dialogue.
    {800, "Les voilà, les Orques ! Avec un peu de chance, la guerre finira ce soir."},
    {801, "Espérons juste que la Prêtresse réussira au moins un sort correctement cette fois..."},
    {802, "Laissez-moi un instant pour me repérer. Je n’ai pas usé de ces pouvoirs depuis des années..."},
    {803, "Prenez votre temps, Prêtresse. Azuk ne nous verra pas venir : il est aveugle comme une taupe."},
    {804, "Ce serait le moment d’un petit voyage dans le temps, non ?"},
    {805, "Retenez-les pendant que je prépare le sort. Cela va prendre un moment..."},
    {806, "La guerre est gagnée... mais de justesse."},
    {807, "J’ai trouvé la formule ! Tenez bon, je lance le sort... maintenant !"},
    {808, "Nooooooooooon !"},
    {809, "On dirait que le sort ne nous a ramenés qu’une bataille en arrière..."},
    {810,
     "Le voyage dans le temps me brouille la mémoire... Où sommes-nous, et que faisons-nous ici, seigneur "
     "?"},
    {811,
     "Nous suivions la piste de l’aveugle Azuk quand nous avons trouvé l’un de nos éclaireurs endormi au "
     "beau milieu de la forêt. Debout, gros paresseux ! Debout !"},
    {812,
     "J’ai fait un rêve si étrange ! Un Gobelin à cornes se tenait juste à côté de moi, et puis, pouf, il "
     "a disparu dans les airs. Bizarre..."},
    {813, "Quel éclaireur vigilant nous avons là, je dois dire. Hum..."},
    {814, "Montez la garde, par pitié ! Ce Gobelin n’est pas loin..."},
    {815, "Pas d’inquiétude, cette guerre sera finie dans dix secondes, croyez-moi."},
    {816, "Hum, eh bien, si vous le dites..."},
    {817, "Comment avance le sort, ma chère ?"},
    {818, "Eh bien... je fais ce que je peux. Pourquoi personne ne me croit ?"},
    {819, "Prenez votre temps, nous gérons en attendant..."},
    {820, "Le plan est simple : inonder la ville et noyer les Orques. Ils ne savent pas nager !"},
    {821, "Appelez ça la grande vaisselle. Les Orques couleront comme de vieilles assiettes."},
    {822, "Eclaireurs ! Regardez derrière ces portes et trouvez un moyen de nous les ouvrir, vite !"},
    {823,
     "L’un de vous pourrait-il se téléporter derrière le mur et distraire l’ennemi ? Les autres auraient "
     "le temps de traverser."},
    {824, "Ces balistes doivent tomber vite, ou elles abattront nos troupes une par une, d’en haut."},
    {825, "Mieux vaut éviter les balistes, croyez-moi, j’ai vu ce qu’elles font, et passer notre chemin."},
    {826, "Vite, avant l’arrivée de leurs renforts ! Nous ne pourrons pas tous les retenir !"},
    {827, "Mon grimoire est trempé, alors mon sort risque d’être un peu court cette fois..."},
    {828, "Comment peut-on être assez bête pour se laisser piéger ainsi ?"},
    {829,
     "Première bataille depuis des siècles, que croyiez-vous ? Qui a un plan pour libérer les prisonniers "
     "?"},
    {830, "Et si on se téléportait dans la prison ?"},
    {831, "Personne ne sait rien. C’est peut-être une stratégie, aussi..."},
    {832, "Par les dieux, voyez la taille de ces catapultes ! Une pierre suffirait à raser une taverne."},
    {833, "Nous sommes jeunes et sans expérience, et ils nous tirent dessus. Bougeons, et vite !"},
    {834,
     "Bien avancé ! Tout le monde sera bientôt libre. Encore quelques cellules et nous pourrons sortir "
     "d’ici."},
    {835, "Hiiii ! [Si content de vous revoir, maître !]"},
    {836, "Qu’il est heureux de me voir..."},
    {837, "Comme c’est émouvant. Reculez tous : je lance mon sort."},
    {838,
     "Pauvre dieu, tiré de sa sieste par une bande de soldats ! Que nous fera-t-il une fois bien "
     "réveillé, et de mauvaise humeur..."},
    {839, "Ouille ! Celui-là fait vraiment mal, croyez-moi !"},
    {840, "A propos... où est notre éclaireur ?"},
    {841, "Pfff..."},
    {842, "Des ennemis partout... Et c’est reparti !"},
    {843, "Je n'ai jamais vu autant de Gobelins au même endroit !"},
    {844,
     "Tant de Gobelins que, même en remontant dix fois le temps, la surprise serait toujours aussi grande."},
    {845, "Fermez les accès ! D'abord le plus proche."},
    {846, "Les Gobelins, c'est comme les factures : plus on les ignore, plus il y en a."},
    {847, "Les tunnels des Gobelins ont miné les caveaux de la Citadelle."},
    {848, "Vous appelez ça une armée ? La dernière fois, ils manquaient même de munitions, ha !"},
    {849, "Quelqu'un a voyagé dans le temps, d'une bataille à l'autre ! Je le sens..."},
    {850, "Par la lignée des prêtresses qui m'ont précédée, je n'échouerai pas !"},
    {851, "Quelqu'un croyait vraiment les Gobelins si rapides?"},
    {852, "Vous êtes bien crédule, mon vieil ami..."},
    {853, "Les catapultes sont rechargées. A l'abri, tous, avant qu'elles ne nous tirent dessus !"},
    {854, "En avant !"},
    {860, "Regardez ces barricades. J'ai supervisé leur construction moi-même..."},
    {861, "Oh oui, très impressionnant. Les Orques doivent trembler."},
    {862, "Regardez, quelqu'un fait signe depuis la Citadelle..."},
    {863, "Ce signe est le signal convenu : la catapulte est prête à tirer."},
    {864,
     "Chef ! Chef ! Un Gobelin rouge, portant d'étranges fioles, galope droit vers nous, et il a l'air "
     "très, très content de lui !"},
    {865, "C'est une bombe ambulante ! Catapultes, tirez dessus avant qu'il n'atteigne nos barricades !"},
    {866, "Des renforts arrivent. Tenez bon jusqu'à leur arrivée, mes hommes !"},
    {867, "L'ennemi n'a rien épargné cette fois. Regardez-les tous..."},
    {868, "Retraite ! Tous dans la Citadelle, maintenant ! Dépêchez-vous !"},
    {870, "Voilà le moment..."},
    {871, "Maudites portes de chêne..."},
    {872, "Bizarre, les portes étaient en pin la première fois..."},
    {873, "Comment ça, la première fois ?!"},
    {874, "Maudits Orques ! Attaquez-les tous !"},
    {875, "Tuez d'abord Orak le Guérisseur, ou il soignera ses troupes jusqu'au bout."},
    {876,
     "Seigneur, seigneur ! Je reviens de la Citadelle avec de mauvaises nouvelles ! Les Orques escaladent "
     "les murs sud et ouest, et nos hommes ne tiendront plus longtemps."},
    {877, "Très bien, occupons-nous d'Orak..."},
    {878, "...et ensuite, retraite, vite."},
    {879, "La catapulte ennemie est presque prête ! Nous n'aurons qu'une chance de la détruire."},
    {880, "D'abord, incendions toutes leurs réserves de bois."},
    {881, "Et maintenant, la catapulte ! Qu'on la brûle !"},
    {882, "Retour au bateau, vite !"},
    {883, "Laissez-moi retenter mon sort de voyage dans le temps... Croisez les doigts."},
    {884, "Ces portes sont infaillibles. Je les ai construites moi-même, vous savez."},
    {885,
     "Comme votre pont mobile, tout aussi infaillible ? Nous savons tous ce qui est arrivé à celui-là..."},
    {886, "Attendez, nous avons laissé quelque chose de l'autre côté du pont ! Quelque chose de précieux !"},
    {888,
     "Prêtresse, c'est la première guerre depuis des siècles, et nous devons empêcher l'ennemi de prendre "
     "Norvane à tout prix. Ce n'est pas le moment de jouer !"},
    {889, "Bon, bon ! Calmez-vous..."},
    {890, "Plus qu'une bataille, et après, le repos..."},
    {891, "Une bataille ? Comment ça, une ?"},

    // Story-battle titles and introductions.
    {901, "Les Montagnes Noires"},
    {902,
     "Dans les Montagnes Noires, Cendor affronte enfin l'aveugle Azuk pour le dernier combat de cette "
     "terrible guerre."},
    {906, "La Forêt"},
    {907,
     "L'inondation a mis les Orques en déroute, et ils fuient dans la forêt, Cendor à leurs trousses.\n"
     "Pendant ce temps, la Grande Prêtresse prépare son plus grand sort : renvoyer tout le monde au début "
     "de la guerre, pour l'arrêter avant qu'elle ne commence."},
    {912, "L'Inondation"},
    {913,
     "Une manoeuvre surprise : les Orques nagent mal, alors Cendor veut inonder la ville basse et laisser "
     "l'eau faire le travail d'une armée..."},
    {917, "Les Prisonniers"},
    {918,
     "Les hommes de Cendor sont captifs dans la caserne du village de Norvane. Il faut les libérer avant "
     "que l'ennemi ne décide de leur sort..."},
    {922, "Les Dieux Anciens"},
    {923,
     "Privé de son épée de foudre, Cendor suit l'un de ses éclaireurs par un passage secret\n"
     "menant au fond des tunnels creusés par les Gobelins, où quelque chose d'ancien sommeille..."},
    {927, "Les Sapeurs Gobelins"},
    {928,
     "L’armée s'est repliée dans la dernière place forte du royaume.\n"
     "Mais d'étranges explosions grondent sous terre : les Gobelins creusent des tunnels vers la "
     "Citadelle, et surgiront bientôt parmi les défenseurs, à moins que quelqu'un ne les arrête."},
    {935, "Les Murs"},
    {936,
     "Les défenseurs de la Citadelle sont à court de munitions pour leurs catapultes, et les Orques "
     "escaladent déjà les murs. Les réserves doivent être remplies à tout prix, ou Norvane tombera avant "
     "la fin de la nuit, et la guerre entière sera perdue avec elle."},
    {941, "La Citadelle"},
    {942,
     "Les Orques sont dans les rues de Norvane ! Les derniers défenseurs dressent des barricades devant "
     "la Citadelle, prêts à les tenir aussi longtemps que possible."},
    {947, "Les Portes de Norvane"},
    {948,
     "La nuit est tombée. Les Orques ont comblé la brèche du pont et attaquent maintenant les portes de "
     "Norvane, espérant percer avant l'aube... La nuit sera longue."},
    {953, "La Catapulte"},
    {954,
     "Les Orques ont bâti une énorme catapulte, capable de briser les murs de Norvane. Il faut la "
     "détruire avant qu'ils ne s'en servent."},
    {959, "Le Pont"},
    {960,
     "Les premiers ennemis sont en vue ! Cendor inspecte une dernière fois les défenses de Norvane avant "
     "que les vrais combats ne commencent."},
    {965, "L'Embuscade"},
    {966,
     "La guerre a éclaté. Avec une poignée de soldats, Cendor tente de freiner la marche de l'armée "
     "ennemie sur Norvane, pour donner à la ville le temps de préparer ses défenses avant le siège..."},
    {971, "L'Origine"},
    {972,
     "Chaque année, le royaume donne son grand banquet. Cette année, la Grande Prêtresse a préparé un "
     "spectacle de magie, mais elle l’a à peine répété. Qu'est-ce qui pourrait mal tourner ?"},

    // Story-battle objectives.
    {1000, "Tuez Azuk l'Aveugle !"},
    {1001, "Téléportez-vous de l'autre côté et détruisez la baliste"},
    {1002, "Téléportez-vous de l'autre côté et détruisez les 2 balistes"},
    {1003, "Aidez vos troupes à fuir la prison"},
    {1004, "Aidez vos troupes à fuir la seconde prison"},
    {1005, "Fermez le premier accès"},
    {1006, "Fermez le deuxième accès"},
    {1007, "Fermez le troisième accès"},
    {1008, "Fermez les deux portes pour inonder la ville"},
    {1009, "Tenez bon jusqu'à ce que les catapultes soient rechargées"},
    {1010, "Dernier Tour !"},
    {1011, "Eliminez le Gobelin Explosif"},
    {1012, "Repliez-vous dans la Citadelle"},
    {1013, "Contenez les ennemis"},
    {1014, "Exterminez les ennemis"},
    {1015, "Réveillez le soldat endormi"},
    {1016, "Trouvez et exterminez les Gobelins"},
    {1017, "Ouvrez les portes avec un éclaireur"},
    {1018, "Exterminez les derniers ennemis"},
    {1019, "Exterminez tous les ennemis"},
    {1020, "Tuez le Dieu Ancien"},
    {1021, "Exterminez les tout derniers ennemis"},
    {1022, "Empêchez les ennemis d'entrer dans la citadelle."},
    {1023, "Chassez les Orques de la ville"},
    {1024, "Eliminez Orak"},
    {1025, "Détruisez les réserves de bois"},
    {1026, "Détruisez la Catapulte"},
    {1027, "Retournez au bateau"},
    {1028, "Utilisez l'ingénieur pour serrer les attaches du pont"},

    // Options screen.
    {1050, "Menu Options"},
    {1051, "Volume de la Musique"},
    {1052, "Volume des Sons"},
    {1053, "La caméra suit l'IA"},
    {1054, "Son"},
    {1055, "Raccourcis"},
    {1056, "TAB : Sélectionner l'unité suivante."},
    {1057, "ESPACE : Centrer la caméra sur l'unité sélectionnée."},
    {1058, "ENTREE : Terminer le tour en cours."},
    {1059, "Tremblement"},
    {1060, "Flou"},
    {1061, "IA"},
    {1062, "Accélérer les mouvements ennemis"},
    {1063, "Réinitialiser options, progression, statistiques et étoiles."},
    {1064, "Voulez-vous vraiment réinitialiser votre progression ?"},
    {1065, "Reset"},
    {1066, "Unités de l'IA en rouge"},
    {1067, "Images par seconde"},

    // Opening story.
    {1070,
     "Depuis des temps anciens, le Roi et la Grande Prêtresse de Norvane ont un pouvoir sur le temps "
     "lui-même. Ce don se transmet de génération en génération, sans faillir."},
    {1071,
     "Le pouvoir du Roi ne touche que les derniers instants, celui de la Prêtresse remonte des heures, "
     "des jours, voire des saisons."},
    {1072, "Grâce à ces pouvoirs, le royaume de Norvane a connu une longue ère de paix et d'abondance..."},
    {1073,
     "La magie ne se maîtrise jamais.\n"
     "Une étincelle peut renverser des royaumes..."},

    // Skirmish modes.
    {1100, "Mode"},
    {1101, "Classique"},
    {1102, "Défense"},
    {1103, "Mode Classique"},
    {1104, "Mode Défense"},
    {1105, "Badge"},
    {1106, "Modes de Jeu"},
    {1110, "Race"},
    {1111, "Nombre de Batailles"},
    {1112, "Difficulté"},
    {1113, "Budget"},
    {1114, "Biome"},
    {1115, "Visibilité"},
    {1116, "Race Ennemie"},
    {1117, "Niveau des Unités"},
    {1118, "Une série de batailles en Mode Classique est en cours. Voulez-vous Annuler ou Continuer ?"},
    {1119, "aléatoire"},
    {1120, "facile"},
    {1121, "moyenne"},
    {1122, "difficile"},
    {1123, "faible"},
    {1124, "moyen"},
    {1125, "élevé"},
    {1126,
     "pas de\n"
     "badge"},
    {1127,
     "Achetez unités et machines de guerre pour bâtir votre armée et menez-la au combat. Battez l'ennemi "
     "vite et avec peu de pertes pour devenir un héros. Jouez une série de batailles et gardez vos "
     "survivants d'une bataille à l'autre."},
    {1128,
     "Achetez des unités pour former votre armée et menez-la au combat face à une armée sans fin et "
     "invincible. Survivez le plus longtemps possible et tuez un maximum d'ennemis avant de tomber."},
    {1129, "PO"},
    {1130, "Stats & Badges"},
    {1131, "BADGES"},
    {1132, "Héros"},
    {1133, "Capitaine"},
    {1134, "Soldat"},
    {1135,
     "Gagnez en mode Classique\n"
     "\n"
     "- Difficulté : Difficile\n"
     "- Budget : Elevé\n"
     "- Série de 3 Batailles"},
    {1136,
     "Gagnez en mode Classique\n"
     "\n"
     "- Difficulté : Moyenne\n"
     "- Budget : Elevé\n"
     "- Série de 3 Batailles"},
    {1137,
     "Gagnez en mode Classique\n"
     "\n"
     "- Difficulté : Facile\n"
     "- Budget : Elevé\n"
     "- Série de 3 Batailles"},
    {1138,
     "Survivez 8 tours en mode Défense\n"
     "\n"
     "- Difficulté : Difficile\n"
     "- Budget : Elevé"},
    {1139,
     "Survivez 8 tours en mode Défense\n"
     "\n"
     "- Difficulté : Moyenne\n"
     "- Budget : Elevé"},
    {1140,
     "Survivez 8 tours en mode Défense\n"
     "\n"
     "- Difficulté : Facile\n"
     "- Budget : Elevé"},
    {1141, "STATISTIQUES"},
    {1142, "budget complet"},
    {1143, "demi-budget"},
    {1144, "sans budget"},
    {1145, "Unités"},
    {1146, "Machines de Guerre"},
    {1147, "Double-cliquez pour acheter"},
    {1148, "* Unique"},
    {1149, "Double-cliquez pour vendre"},
    {1150, "Bataille Suivante"},
    {1151, "Badge Débloqué"},
    {1152, "Plus d'Options"},
    {1153, "Moins d'Options"},
    {1154,
     "Unités\n"
     "Tuées"},
    {1155,
     "Unités\n"
     "Perdues"},

    // Daily challenge, seasons, connection and sharing.
    {1200, "Saison"},
    {1201, "Saison $param terminée"},
    {1202, "La prochaine saison commence le $param"},
    {1203, "Nouveau défi !"},
    {1205, "Aujourd'hui"},
    {1206, "Défi quotidien"},
    {1207, "La saison $param vient de commencer"},
    {1208, "bonus"},
    {1209, "Dernier jour de la saison $param "},
    {1210, "Tenez $param tours pour remporter la victoire"},
    {1211, "Vous avez $param tours pour réussir votre objectif"},
    {1212, "la durée de chaque tour est limitée à $param secondes"},
    {1213, "Bataille de nuit, votre vision est réduite à 6 hexagones"},
    {1214, "Les émeraudes abondent sur ce champ de bataille !"},
    {1215, "Ce champ de bataille contient des émeraudes"},
    {1216, "Votre armée contient une Unité spéciale :"},
    {1217, "Durée du tour +$param s."},
    {1218, "Unité Bonus la saison prochaine"},
    {1219, "Humains"},
    {1220, "Orques"},
    {1221, "Morts-vivants"},
    {1222, "Dieux Anciens"},
    {1223, "Boss"},
    {1224, "Tenez votre position"},
    {1225,
     "Capturez le drapeau ennemi\n"
     "(ou exterminez l'armée ennemie)"},
    {1226, "Exterminez l'armée ennemie"},
    {1227, "Assassinez l'ingénieur ennemi"},
    {1228,
     "Gardez votre ingénieur en vie\n"
     "(ou exterminez l'armée ennemie)"},
    {1229, "Classement"},
    {1230, "Fin de la Saison"},
    {1231, "Prestige"},
    {1233, "Bonus"},
    {1234,
     "Pas de bonus\n"
     "aujourd'hui"},
    {1235,
     "Gagnez du prestige en tuant des ennemis et en ramassant des émeraudes. Vous pouvez rejouer le défi "
     "à volonté, mais la couronne du jour ne se gagne qu'une fois par jour."},
    {1236, "Rang"},
    {1237, "Aucun Rang"},
    {1238, "Rang Suivant"},
    {1241, "Budget"},
    {1242, "Emeraudes"},
    {1243, "Tableau des Scores"},
    {1244, "Milicien"},
    {1245, "Soldat"},
    {1246, "Mercenaire"},
    {1247, "Chevalier"},
    {1248, "Roi"},
    {1249, "Empereur"},
    {1250, "Couronne"},
    {1251, "Multiplicateur"},
    {1252, "Total"},
    {1253,
     "Dernier\n"
     "Tour"},
    {1254, "Top10"},
    {1255, "Votre Classement"},
    {1256, "Plateforme"},
    {1257, "Pseudo"},
    {1258, "Défi $param sélectionné"},
    {1259, "Défi"},
    {1260, "Anonyme"},
    {1261, "Connexion en cours..."},
    {1262, "Vous êtes connecté"},
    {1263, "Vous n'êtes pas connecté"},
    {1264, "Connexion"},
    {1265, "Déconnexion"},
    {1266, "Votre armée"},
    {1267, "Calendrier"},
    {1268,
     "Remportez la victoire\n"
     "et gagnez"},
    {1269, "Défis non réalisés :"},
    {1270, "Choisissez un Défi"},
    {1271, "Un nouveau Défi est débloqué chaque jour"},
    {1272, "Changer"},
    {1273,
     "Armée\n"
     "ennemie"},
    {1274, "Prestige des Unités ennemies"},
    {1275, "Prestige des Emeraudes"},
    {1276, "Vous ne pouvez gagner des couronnes qu'en jouant au Défi Quotidien."},
    {1277,
     "Bonus uniquement\n"
     "disponible pour le\n"
     "Défi Quotidien"},
    {1278, "Meilleur Score"},
    {1279, "Nouveau rang !"},
    {1280, "Pour chaque défi"},
    {1281, "Connexion au serveur Brenwics..."},
    {1282, "Connexion Impossible"},
    {1283, "Prestige +$param1 si vous perdez $param2 unités"},
    {1284, "Prestige +$param1 si vous gagnez en $param2 tours"},
    {1285, "$param1 perte(s)"},
    {1286, "Victoire en $param1 tour(s)"},
    {1287, "Victoire"},
    {1296, "Laissez un avis sur Norvane"},
    {1297, "J'ai gagné $param1 points de prestige au défi quotidien de Norvane ! Pouvez-vous faire mieux ?"},
    {1298,
     "Je viens de gagner la bataille $param1 de la campagne de Norvane en $param2 tours, en tuant $param3 "
     "ennemis et en perdant $param4 soldats !"},
    {1299,
     "Je suis classé $param1 avec $param2 points de prestige, à la saison $param3 du défi quotidien de "
     "Norvane !"},
};

}  // namespace

// Callers must take the slot from each entry and never index the view by slot: slot 7 has no
// entry, so position 7 holds slot 8, "Cliquez". A slot with no entry is not written by a load and
// keeps whatever text it had, while an entry with an empty text, such as slot 0, does overwrite
// its slot. Markup tags, line breaks and markers such as $param1 are returned exactly as stored;
// nothing is substituted here. Long texts are adjacent literals joined with no separator, so the
// space before each break has to stay inside the quotes.
std::span<const TextSlot> FrenchTable() {
    // The array converts to a span that takes its length from the array type, so adding or
    // removing an entry needs no count updated elsewhere. No entry is copied: the span points at
    // the array itself, which has static storage duration, so the view stays valid after the
    // return and for the rest of the program. A local array here would leave the caller's loop
    // reading dead memory.
    return kFrench;
}

}  // namespace norvane
