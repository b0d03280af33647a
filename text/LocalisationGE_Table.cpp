/*
 * Holds the German texts as one compile-time array of slot and text pairs and lends it out through
 * a single accessor, which the German load walks from front to back, passing each pair to
 * Localisation::Ltxt.Set. The slot number travels with its text, so gaps need no filler: 6 is
 * followed by 8, and the load leaves slot 7 as it was. An empty text is different, since its pair
 * still overwrites the slot. Adjacent literals join into one string, so only a written \n breaks a
 * line, and the space that ends a literal keeps words apart. Colour tags and $param markers are
 * stored here as plain characters.
 */
#include "text/LocalisationGE_Table.h"

namespace norvane {
namespace {

// Slot order; no slot is written twice. Spaces at either end of a text are part of it, since readers
// join some texts with numbers as they stand.
// Slot 93 lies outside the slot set the tables share; without it the tooltip would show an empty word, or
// one left by an earlier language, after a duration of one turn.
constexpr TextSlot kGerman[] = {
    // Interface words and messages.
    {0, ""},
    {1, "Tutorial"},
    {2,
     "Neue\n"
     "Kampagne"},
    {3,
     "Kampagne\n"
     "fortsetzen"},
    {4, "Optionen"},
    {5, "Beenden"},
    {6, "Zurück"},
    {8, "Klicken"},
    {9, "Einheit gespeichert"},
    {10, "Max. Schusszahl"},
    {12, "Ziel"},
    {13, "Credits"},
    {14, "Grafik, Code & Spieldesign"},
    {15, "Persönlicher Butler"},
    {16, "Szenario & Texte"},
    {17, "Übersetzungen"},
    {18, "O. K."},
    {19, "Tester"},
    {20, "..."},
    {21, "Zug"},
    {22, "Fertig"},
    {23, "Nicht aufgestellte Einheit(en):"},
    {24, "Pausenmenü"},
    {25, "Fortsetzen"},
    {26, "Hauptmenü"},
    {27, "Besonderer Dank"},
    {28, "Ja"},
    {29, "Nein"},
    {30, "Seid Ihr sicher?"},
    {31, "Neuer Versuch"},
    {32, "Weiter"},
    {33, "Sieg"},
    {34, "Musik & Geräusche"},
    {35, "Niederlage"},
    {36, "Kapitulieren"},
    {37, "Highscore"},
    {38, "Lv."},
    {39, "EP"},
    {40, "Passive Fähigkeit"},
    {41, "Aktive Fähigkeit"},
    {42, "Ihr wurdet besiegt"},
    {43,
     "Zug-\n"
     "ende"},
    {44, "Menü"},
    {45, "Zugende"},
    {46, "Bewegen"},
    {47, "Angreifen"},
    {48, "Verwenden"},
    {49, "Rechtsklick zum Abbrechen"},
    {50, "Techniken"},
    {51, "Sprache"},
    {52, "Gegenangr."},
    {53, "Max. Reichweite"},
    {54, "Züge"},
    {55, "Start"},
    {56, "Abbrechen"},
    {59, "Gegenangriff!"},
    {60, "Berater"},
    {61, "Beim Start öffnen"},
    {63, "Reichweite"},
    {64, "Dauer"},
    {65, "Cooldown"},
    {66, "Hilfe"},
    {67, "Kampagne"},
    {68, "Charakter"},
    {69, " +     Trefferpunkt(e)"},
    {70, "Gegenangriff(e)/Zug"},
    {71, "Attribute"},
    {72, "Fähigkeiten"},
    {73, "Trefferpunkte"},
    {74, "Herr von Norvane"},
    {75, "Angriff(e)/Zug"},
    {76, "Euer Gegner ist am Zug"},
    {77, "Getöt. Einh."},
    {78, "Verl. Einh."},
    {79, "Highscore"},
    {80,
     "Es gibt bereits eine Kampagne.\n"
     "\n"
     "Wollt Ihr sie wirklich durch eine neue ersetzen?"},
    {81, "Schaden pro Angriff"},
    {82, "Dauer der Schlacht"},
    {83, "Wird geladen..."},
    {90, "/Zug"},
    {91, "Unterstützt unabhängige Entwickler"},
    {92,
     "Denkt daran, eine\n"
     "Bewertung auf Cindr zu schreiben!"},
    {93, "Zug"},
    {94, "Qualität"},
    {95, "Niedrig"},
    {96, "Mittel"},
    {97, "Hoch"},
    {98, "max"},
    {100, "..."},
    {101, "Gebt Entwicklungspunkte aus, indem Ihr Attribute erhöht."},
    {102, "Gewinnt Entwicklungspunkte zurück, indem Ihr Attribute senkt."},
    {103, "Trefferpunkt(e)/Zug"},
    {104,
     "Sieg! Doch der Zauber hat <color=#ff9600>Cendor</color> eine Schlacht in die Vergangenheit "
     "versetzt, und nun ist er jünger.\n"
     "\n"
     "Bei jeder Reise in die Vergangenheit verliert er eine Stufe und einen seiner Entwicklungspunkte.\n"
     "\n"
     "Senkt also <color=#ff9600>eines seiner Attribute</color> und bestätigt dann."},
    {105, "Möchtet Ihr das Spiel wirklich beenden?"},
    {106, "Stufe verloren!"},
    {107, "Glückwunsch!"},
    {109, "Ihr verliert 1 Entwicklungspunkt"},
    {110, "Ihr habt gesiegt"},

    // Star rules and battle statistics headings.
    {130, "Erringt den Sieg ohne Verluste, um diesen Stern zu erhalten"},
    {131, "Erringt den Sieg in max. "},
    {132, " Zügen, um diesen Stern zu erhalten"},
    {133, "Getöt. Einh."},
    {134, "Verl. Einh."},
    {135, "Durchschnitt"},
    {136,
     "Bester\n"
     "Spieler"},
    {137, "Züge"},
    {138, "Siege"},
    {139, "Niederlagen"},
    {140, "Karte"},

    // Campaign calendar.
    {150, "seit Kriegsbeginn"},
    {151, "20 Tage"},
    {152, "17 Tage"},
    {153, "15 Tage"},
    {154, "14 Tage"},
    {155, "12 Tage"},
    {156, "11 Tage"},
    {157, "10 Tage"},
    {158, "9 Tage"},
    {159, "8 Tage"},
    {160, "7 Tage"},
    {161, "5 Tage"},
    {162, "2 Tage"},
    {163, "Der Tag"},
    {164, "an dem alles begann"},

    // Advisor tips, four slots per story battle.
    {201,
     "Stirbt der Held oder die Hohepriesterin, ist die Schlacht verloren und damit der ganze Krieg. "
     "Haltet die beiden jederzeit weit von den gefährlichen feindlichen Klingen fern."},
    {202,
     "<color=#ff9600>Zeitumkehr</color> ist vielseitig einsetzbar. Eine Einheit, die schon angegriffen "
     "hat, könnt Ihr zum Beispiel in der Zeit zurückschicken, damit sie ein zweites Mal angreift."},
    {204,
     "Stellt Eure Truppen so auf, dass die Reiter so oft wie möglich einen "
     "<color=#ff9600>Kraftschub</color> nutzen können: Dafür braucht Ihr eine gerade Strecke von "
     "mindestens 3 Feldern vor ihnen."},
    {205,
     "Dies ist eine Nachtschlacht. Feinde hinter Hindernissen oder in zu großer Entfernung bleiben "
     "unsichtbar, bis Ihr Euch ihnen mit einer Einheit nähert."},
    {208,
     "Der Schlafzauber der Goblin-Schamanen erreicht nur einzelne Einheiten – haltet Eure Truppen dicht "
     "beisammen, damit ein Nachbar einen schlafenden Soldaten jederzeit sofort wecken kann."},
    {209,
     "Die Späher können sich an Hindernissen und Einheiten vorbei <color=#ff9600>teleportieren</color>. "
     "Mit ihnen erreicht Ihr Orte, zu denen der Rest der Armee nicht gelangt, etwa die fernen Ufer."},
    {210,
     "<color=#ff9600>Zeitumkehr</color> stellt auch die Trefferpunkte wieder her, die Eure Einheit "
     "während des Zuges verloren hat."},
    {212,
     "Sucht hinter den Hindernissen Schutz vor den Geschossen oder kümmert Euch zuerst um ihre Quelle: "
     "Zerstört die Goblin-Ballisten und die Trolle, bevor sie Eure Truppen einzeln aufreiben."},
    {213,
     "Ihr seid in der Unterzahl. Befreit zuerst die gefangenen Truppen, bevor Ihr Euch der feindlichen "
     "Armee stellt."},
    {214,
     "Die roten Markierungen am Boden zeigen, wo die feindlichen Katapulte im nächsten Zug einschlagen. "
     "Haltet alle Eure Einheiten fern!"},
    {216,
     "Wann immer sich die Gelegenheit bietet, richtet die feindlichen Katapulte gegen ihre eigenen Reihen."},
    {217,
     "Der Späher hat ein Ungeheuer geweckt und ist zum Feind übergelaufen... Ihr solltet niemandem in "
     "diesen finsteren Gewölben trauen."},
    {218,
     "Wendet <color=#ff9600>Zeitumkehr</color> auf die Hohepriesterin an, nachdem sie "
     "<color=#ff9600>Kriegsheilung</color> gewirkt hat: Dann könnt Ihr sie im selben Zug ein zweites Mal "
     "wirken lassen."},
    {220,
     "Haltet Eure Verluste gering und setzt die Heilungen der Hohepriesterin mit Bedacht ein: Jede "
     "Einheit, die Ihr hier verliert, ist für immer verloren."},
    {221,
     "Das magische Schwert des Helden verleiht ihm die Fähigkeit <color=#ff9600>Blitz</color>, die jede "
     "feindliche Einheit in seiner Nähe trifft."},
    {222,
     "Auch die Hohepriesterin hat an Erfahrung verloren. Ihre <color=#ff9600>Heilung</color> erreicht "
     "weniger Einheiten, also haltet verwundete Einheiten in ihrer Nähe."},
    {224,
     "Beeilt Euch! Der Feind wird mit der Zeit immer zahlreicher, also solltet Ihr nicht lange in diesen "
     "Tunneln verweilen, sonst seid Ihr verloren."},
    {225,
     "Haltet 20 Züge lang durch. Erreichen mehr als 4 Feinde die Treppe, ist die Schlacht verloren. "
     "Versperrt also den Aufgang mit Euren robustesten Einheiten und schlagt jeden Feind nieder, der zu "
     "nahe kommt, ohne zu zögern."},
    {226,
     "Die <color=#ff9600>Norvane</color>-Wachen sind zähe Soldaten, und mit ihrem "
     "<color=#ff9600>Stoß</color> drängen sie Feinde um ein Feld zurück."},
    {228,
     "Versammelt nicht alle Truppen an einem Ort – verteilt sie entlang der Mauern, damit Ihr überall "
     "eingreifen könnt, wo es nötig ist."},
    {229,
     "In dieser Schlacht steuert Ihr ein Katapult. Feuert es in jedem Zug ab, denn jeder Schuss kann das "
     "Blatt wenden, wenn er richtig sitzt."},
    {230, "Ihr siegt, wenn ihr die Feinde bis zum Schluss aus der Zitadelle fernhaltet."},
    {232,
     "Lasst jeden Schuss des Katapults zählen, und nutzt den <color=#ff9600>Stoß</color> der "
     "<color=#ff9600>Wachen</color>, um die Feinde zusammenzutreiben."},
    {233,
     "<color=#ff9600>Zeitumkehr</color> wirkt auch auf Feinde: Wendet sie auf einen der Ork-Schamanen an, "
     "dann macht Ihr die Heilung rückgängig, die er den Orks um ihn herum gerade gegeben hat."},
    {236,
     "Trefft <color=#ff9600>Orak</color> so hart Ihr könnt und wendet im nächsten Zug "
     "<color=#ff9600>Zeitumkehr</color> auf ihn an: Er kehrt in seinen Zustand vor der Regeneration "
     "zurück, doch der Schaden bleibt."},
    {237,
     "Dies ist eine Nachtschlacht. Hütet Euch vor dem, was sich in der Dunkelheit um Eure Truppen "
     "verbirgt, bevor Ihr es seht."},
    {238,
     "Der <color=#ff9600>Magier</color> beschwört einen <color=#ff9600>Eis-Elementar</color>, der an "
     "seiner Seite kämpft. Stirbt der <color=#ff9600>Eis-Elementar</color>, kann der "
     "<color=#ff9600>Magier</color> ihn sofort erneut beschwören, also scheut Euch nicht, ihn für den "
     "Sieg zu opfern, wann immer es nötig ist."},
    {240,
     "Stellt den <color=#ff9600>Eis-Elementar</color> in die vorderste Reihe: So lenkt Ihr die Angriffe "
     "des Feindes von Euren schwächeren Einheiten ab und haltet sie alle am Leben."},
    {241,
     "Schützt den <color=#ff9600>Ingenieur</color> um jeden Preis: Nur er kann die einziehbare Brücke "
     "bedienen, und ohne die Brücke werdet Ihr die andere Seite des Grabens nie erreichen."},
    {242,
     "In dieser Schlacht steuert Ihr eine Balliste. Feuert sie in jedem Zug ab, um die feindlichen Reihen "
     "zu lichten, bevor sie Eure Soldaten erreichen, also zielt genau."},
    {243,
     "Die <color=#ff9600>Hohepriesterin</color> hat erneut an Erfahrung verloren. Lernt, das Beste aus "
     "ihrer <color=#ff9600>Kleinen Heilung</color> und ihrem <color=#ff9600>Lindernden Feuer</color> im "
     "Kampf zu machen."},
    {244,
     "Denkt darüber nach, wie Ihr mit <color=#ff9600>Zeitumkehr</color> dem Ingenieur helfen könnt, "
     "sicher zur Brücke zu gelangen und seine Arbeit rechtzeitig zu erledigen."},
    {245,
     "Die schwachen <color=#ff9600>Milizionäre</color> können mit <color=#ff9600>Schulter an "
     "Schulter</color> die Schlacht wenden: Wenn Ihr sie Seite an Seite haltet, kontern sie jeden Feind, "
     "der sich nähert."},
    {248,
     "Ihr seid in der Unterzahl. Haltet Eure Einheiten an einem Rand des Schlachtfelds beisammen, damit "
     "der Feind sie immer nur von einer Seite erreichen kann."},
    {249,
     "Ihr müsst die Höllenbestien von Euren Einheiten fernhalten, koste es, was es wolle. Sie sind "
     "zahlreich."},
    {250,
     "Mit einer schnellen <color=#ff9600>Zeitumkehr</color> könnt Ihr die "
     "<color=#ff9600>Überraschungs-Kobolde</color> in ihre ursprüngliche Gestalt zurückversetzen, bevor "
     "sie Eure Truppen angreifen und zerfleischen."},
    {252,
     "Ihr müsst alle <color=#ff9600>Kobolde</color> töten, bevor sie sich in etwas noch Schlimmeres "
     "verwandeln können."},

    // Unit names, quips and boss epithets.
    {301, "Milizionär"},
    {302, "Die Kavallerie? Die ist nur dabei, um ihre hübschen Pferde auszuführen, natürlich."},
    {303, "Reiter"},
    {304, "Warum laufen, wenn man reiten kann wie ein Fürstensohn?"},
    {305, "Bogenschütze"},
    {306, "Ja, ich bin eine Anspielung auf die Arrowfall-Saga. Wer sonst schießt so?"},
    {307, "Priesterin"},
    {308,
     "Ich bin nur in die Armee eingetreten, um einen Ehemann zu finden. Freiwillige? Bitte zügig melden."},
    {309, "Cendor"},
    {310, "Wer hat hier das Sagen?!?"},
    {311, "Ork-Kriegshäuptling"},
    {312, "Gefällt Euch mein Helm? Ein Geschenk von Hauptmann Ironhorn, wisst Ihr."},
    {313, "Ork-Plänkler"},
    {314, "Ich hacke Euch in winzige kleine Stücke!"},
    {315, "Ork-Lanzenträger"},
    {316, "Nein, mein Speer kompensiert gar nichts."},
    {317, "Ork-Späher"},
    {318, "Mein Lendenschurz ist gerade der letzte Schrei..."},
    {319, "Ork-Knüppler"},
    {320, "Ich rieche, rieche Menschenfleisch... und dann hau ich drauf!"},
    {321, "Späher"},
    {322, "Teleportieren ist einfach. Hab ich in Starbound Nine gesehen."},
    {323, "Ballistischer Goblin"},
    {324, "Auf diesem Bolzen steht Euer Name, Kumpel!"},
    {325, "Novizin"},
    {326, "Ich habe Der Blechzauberer 12-mal gesehen. Ich bin bereit."},
    {327, "Hohepriesterin"},
    {328, "Warum sind Frauen eigentlich immer die Heilerinnen? Ich würde ja auch gern mal..."},
    {329, "Patrouillengänger"},
    {330,
     "Eines Tages dreht Wonderbrook einen Film über Norvane.\n"
     "Ich weiß schon, wer mich spielt: niemand, ich spiele mich selbst."},
    {331, "Norvane-Wache"},
    {332,
     "Man sagt, Musketiere rasieren sich. Die echten Wachen des Reiches lassen sich einen prächtigen Bart "
     "wachsen."},
    {333, "Explosiver Goblin"},
    {334, "Zieht an meinem Finger... nein, wartet, nicht an dem! Lauft!"},
    {335, "Ork-Schamane"},
    {336, "Zwischen zwei Schlachten schaue ich Dragon’s Throne und Hollow Kings am Stück."},
    {337, "ORAK"},
    {338, "Ich heile, Ihr blutet..."},
    {339, "der Heiler"},
    {340, ""},
    {341, "Elementar"},
    {343, "..."},
    {345, "Troll"},
    {346, "Ich groß. Ich stark. Ich nicht verstehen Wort Taktik."},
    {347, "Berittener Goblin"},
    {348, "Ist es ein Wolf? Ist es ein Keiler? Keiner weiß es, aber es hat riesige Zähne!"},
    {349, "Goblin-Scharfschütze"},
    {350, "Nahkampf? Nein danke, ich bleibe lieber schön auf Abstand."},
    {351, ""},
    {352, "Goblin-Fußsoldat"},
    {353, "Wir sind viele, wir sind klein, und wir haben immer sehr, sehr großen Hunger."},
    {354, "Norvane-Soldat"},
    {355, "Ich habe alles aus Nächte am Speerwall gelernt."},
    {356, "Berittener Troll"},
    {357, "Mein Reittier ist auch ein Troll. Fragt ihn, er wird Euch dasselbe sagen."},
    {358, ""},
    {359, "Armbrustschütze"},
    {360,
     "Nachladen, zielen, schießen... nachladen, zielen, schießen. Niemand hat gesagt, die Armbrust sei "
     "etwas für Ungeduldige."},
    {361, "Ritter"},
    {362, "Klipp klapp, klipp klapp..."},
    {363, "AZUK"},
    {364, "Ich bin blind, aber ich rieche Eure Angst bis hierher."},
    {365, "der Blinde"},
    {366, "Ballistischer Troll"},
    {367, "Warum schießen, wenn man werfen kann?!?"},
    {368, "Gepanzerter Ork"},
    {369,
     "Diese Rüstung wiegt eine Tonne. Aber wenigstens kommen keine Pfeile hindurch, höchstens ein paar "
     "Mücken."},
    {370, "Goblin-Schamane"},
    {371, "Schlaft, kleiner Mensch... schlaft und träumt von der Niederlage, die Euch erwartet."},
    {372, "Niederer Alter Gott"},
    {373, "Wer wagt es, mich zu wecken?! Es ist doch erst tausend Jahre nach Sonnenaufgang."},
    {374, "Niederer Alter Gott"},
    {375, "Niemand spricht mit mir, bevor ich meinen Kaffee getrunken habe."},
    {376, "Alter Gott"},
    {377, "Ugh... ich bin wirklich kein Morgenmensch."},
    {378, "versehentlich geweckt"},
    {379, "Magier"},
    {380, "Keine Bewegung, oder ich verwandle Euch in eine Eisskulptur!"},
    {381, "Ingenieur"},
    {382,
     "Ich habe mehr Tricks im Ärmel, als Ihr Soldaten habt, und glaubt mir, meine Ärmel sind sehr, sehr "
     "lang."},
    {383, "Schädelwerfer"},
    {384, "Ich wäre fast Profi im Schädelball geworden. Hat nicht geklappt."},
    {385, "Azuk Junior"},
    {386, "Ihr habt mir meinen Vater genommen. Dafür hole ich mir jetzt Euren Kopf."},
    {387, "der Sohn von Azuk"},
    {388, "Ork-Skelett"},
    {389, "..."},
    {392, "Überraschungs-Kobold"},
    {393, "..."},
    {394, "Kobold"},
    {395, "..."},
    {396, "Riesiges Ork-Skelett"},
    {397, "..."},

    // Abilities, passive skills, war machines.
    {401, "Kriegsheilung"},
    {402, "Stellt bei verbündeten Einheiten im Umkreis von 3 Feldern 8 Trefferpunkte wieder her."},
    {403, "Blitz"},
    {404, "Fügt jeder feindlichen Einheit im Umkreis von 2 Feldern 2 Schadenspunkte zu."},
    {415, "Beschwörung"},
    {416, "Beschwört einen Elementar. Es kann immer nur ein Elementar gleichzeitig beschworen sein."},
    {417, "Teleport"},
    {418, "Teleportiert die Späher-Einheit durch jedes beliebige Hindernis."},
    {419, "Schlummer"},
    {420,
     "Die Zieleinheit schläft ein. Sie wacht nach 2 Zügen von selbst auf oder früher, wenn ein "
     "Verbündeter sie weckt."},
    {441, "Kraftschub"},
    {442, "Stärke +3 für diesen Zug"},
    {443, "Schulter an Schulter"},
    {444, "Gegenangriff +1 für diesen Zug."},
    {451, "Heilung"},
    {452, "Stellt bei verbündeten Einheiten im Umkreis von 2 Feldern 6 Trefferpunkte wieder her."},
    {453, "Felsbrocken"},
    {454, "Schleudert einen Felsbrocken, der allen Einheiten in der ganzen Zone 3 Schadenspunkte zufügt!"},
    {455, "Skelettbeschwörung"},
    {456, "Beschwört ein riesiges Skelett."},
    {457, "Mutation"},
    {458,
     "Jede Einheit, die ihre Bewegung neben einer feindlichen Einheit beendet, verwandelt sich in einen "
     "Überraschungs-Kobold."},
    {459, "Todesstrahl"},
    {460, "Ein magischer Fernangriff, der dem Ziel 6 Schadenspunkte zufügt."},
    {461, "Wirbelangriff"},
    {462,
     "Der Gott wirbelt wild herum und fügt allen feindlichen Einheiten in der Nähe 5 Schadenspunkte zu."},
    {463, "Kleine Heilung"},
    {464, "Stellt bei verbündeten Einheiten im Umkreis von 1 Feld 4 Trefferpunkte wieder her."},
    {465, "Naturheilung"},
    {466, "Stellt bei allen verbündeten Einheiten im Umkreis von 1 Feld 4 Trefferpunkte wieder her."},
    {467, "Schamanische Heilung"},
    {468, "..."},
    {469, "Zeitumkehr"},
    {470, "Versetzt die Einheit in den Zustand zurück, den sie am Ende deines letzten Zuges hatte."},
    {471, "Rage"},
    {472, "Stärke und Bewegungsreichweite für diesen Zug."},
    {473, "Ultimative Explosion"},
    {474,
     "Stirbt der Explosive Goblin, löst sein Sturz eine Explosion aus, die allen umstehenden Einheiten 6 "
     "Schadenspunkte zufügt."},
    {475, "-"},
    {476, "Transformation"},
    {477,
     "Der Kobold, der seinen Zug direkt neben einer feindlichen Einheit beendet, wird zum "
     "Überraschungs-Kobold."},
    {478, "-"},
    {486, "Kraftschub"},
    {487,
     "Stärke +3, wenn sich die Einheit in ihrem Zug ohne anzuhalten in gerader Linie bewegt (mind. 3 "
     "Felder)."},
    {488, ""},
    {489, "Linderndes Feuer"},
    {490,
     "Am Ende ihrer Bewegung heilt diese Einheit alle verbündeten Einheiten in ihrer Nähe um 1 "
     "Trefferpunkt."},
    {491, ""},
    {492, "Schulter an Schulter"},
    {493,
     "Gegenangriff +1 im gegnerischen Zug für jede Einheit, die am Ende Eures Zuges von zwei anderen "
     "verbündeten Einheiten umgeben ist."},
    {494, "Gegenangriff +1 für diesen Zug."},
    {495, "Stoß"},
    {496, "Die angreifende Einheit drängt ihren Gegner jedes Mal um 1 Feld zurück."},
    {497, ""},
    {498, "Kritischer Treffer"},
    {499,
     "Die Einheit erhält Stärke +1, wenn sie von zwei verbündeten Einheiten umgeben ist, und stattdessen "
     "+3, wenn sie gleichzeitig von drei oder mehr umgeben ist."},
    {500, "Verseuchung"},
    {501, "Katapult"},
    {502,
     "Ihr steuert die Katapulte: ein Schuss pro Zug.\n"
     "-> 8 Schadenspunkte am Ziel\n"
     "-> 5 Schadenspunkte an feindlichen Einheiten neben dem Ziel"},
    {503, "Balliste"},
    {504,
     "Ihr steuert die Ballisten: ein Schuss pro Zug.\n"
     "-> 6 Schadenspunkte am Ziel"},
    {505, "Überlebt 20 Züge und lasst weniger als 5 Feinde durch Eure Verteidigungslinien schlüpfen."},
    {506, "Wählt ein Ziel"},
    {507,
     "Jedes Mal, wenn die Einheit einen Feind tötet, verwandelt sich das Opfer in einen Niederen Alten "
     "Gott."},

    // Tutorial.
    {600,
     "Ich bin Euer Berater.\n"
     "\n"
     "Ich führe Euch durch das gefährliche Königreich <color=#ff9600>Norvane</color>"},
    {601,
     "<size=38><color=#ff9600>Willkommen im</color>\n"
     "Norvane-Tutorial!</size>"},
    {602,
     "und bringe Euch in wenigen Minuten die Grundlagen des Spiels bei.\n"
     "\n"
     "Beginnen wir mit der <color=#ff9600>Kamera</color>, die Ihr frei bewegen könnt."},
    {603,
     "Am Computer bewegt Ihr die Kamera über die Bildschirmränder oder mit den "
     "<color=#ff9600>Pfeiltasten</color>.\n"
     "\n"
     "Zum Zoomen nutzt Ihr die Tasten „m“ und „n“ oder das <color=#ff9600>Mausrad</color>."},
    {604,
     "Das ist eine von Euren <color=#ff9600>Einheiten</color>. Berührt sie einmal, wenn Ihr ihre "
     "<color=#ff9600>Attribute</color> sehen wollt."},
    {605,
     "Die violetten Felder zeigen die <color=#ff9600>möglichen Bewegungen</color>.\n"
     "\n"
     "Berührt ein Feld zweimal, um dorthin zu ziehen, und drückt, wenn Ihr fertig seid, die Schaltfläche "
     "<color=#ff9600>Zugende</color>."},
    {606,
     "Zieht eine Einheit neben den Feind und berührt ihn dann, um ihn <color=#ff9600>anzugreifen</color>.\n"
     "\n"
     "Der verursachte Schaden ist die <color=#ff9600>Stärke</color> des Angreifers minus die "
     "<color=#ff9600>Rüstung</color> des Verteidigers.\n"
     "\n"
     "Jede Einheit greift einmal pro Zug an – Fähigkeiten ausgenommen –, und der Verteidiger darf "
     "zurückschlagen. So gehts „hin und her“.\n"
     "\n"
     "Beendet dann Euren Zug mit der Schaltfläche <color=#ff9600>Zugende</color>."},
    {607,
     "Manche Einheiten, etwa die <color=#ff9600>Armbrustschützen</color>, können aus der Ferne angreifen."},
    {608,
     "Die maximale Reichweite einer Einheit steht in ihrer Beschreibung.\n"
     "\n"
     "Nun los, Ihr müsst auf den <color=#ff9600>Ork</color> schießen!"},
    {609,
     "Wunderbar! Hier ist die <color=#ff9600>Hohepriesterin</color>.\n"
     "Ihre Magie heilt verbündete Einheiten im Umkreis von <color=#ff9600>3 Feldern</color>."},
    {610,
     "Heilt Euren verwundeten Kameraden: Wählt die Hohepriesterin und berührt dann zweimal das "
     "<color=#ff9600>Heilsymbol</color>.\n"
     "\n"
     "Nachdem Ihr sie eingesetzt habt, zählt das Symbol die Züge, bis die Fähigkeit wieder verfügbar ist."},
    {611,
     "Die Fähigkeit <color=#ff9600>Rage</color> erhöht Bewegung und Schaden der gewählten Einheit für "
     "einen Zug.\n"
     "\n"
     "Ihr könnt sie nur einmal pro Schlacht einsetzen."},
    {612, "Setzt jetzt <color=#ff9600>Rage</color> ein, damit Ihr diesen Ork in einem einzigen Zug tötet!"},
    {613,
     "Perfekt!\n"
     "\n"
     "Der <color=#ff9600>Reiter</color> hat die Fähigkeit <color=#ff9600>Kraftschub</color>: Er erhält "
     "einen Stärkebonus, wenn er sich 3 Felder oder mehr in gerader Linie bewegt."},
    {614, "Stürmt mit <color=#ff9600>Kraftschub</color> auf diesen Feind zu, bevor Ihr angreift!"},
    {615,
     "Hier ist Euer Held <color=#ff9600>Cendor</color>, <color=#ff9600>Herr von Norvane</color>: die "
     "Figur, die Ihr im Spiel steuert."},
    {616,
     "Cendor besitzt eine große Macht: die <color=#ff9600>Zeitreise</color>, die stärkste Fähigkeit in "
     "<color=#ff9600>Norvane</color>. Berührt das Symbol <color=#ff9600>Zeitumkehr</color>, dann müsst "
     "Ihr den <color=#ff9600>Ritter</color> berühren."},
    {617,
     "Gut gemacht!\n"
     "\n"
     "Der <color=#ff9600>Ritter</color> hat seine Bewegung und seinen Angriff zurück.\n"
     "\n"
     "Setzt erneut <color=#ff9600>Kraftschub</color> ein und befreit das Feld endgültig von diesem "
     "letzten Ork!"},
    {618,
     "Unter jeder Einheit seht Ihr neben der Anzeige der <color=#ff9600>Trefferpunkte</color> ihre "
     "verbleibenden <color=#ff9600>Angriffe</color> (gelb) und ihre <color=#ff9600>Bewegung</color> "
     "(violett)."},
    {624, "Willkommen"},
    {625, "Kamera"},
    {626, "Einheit"},
    {627, "Kampf"},
    {628, "Fähigkeiten"},
    {629, "Weiter"},
    {630,
     "<size=30><color=#ff9600>Glückwunsch, Ihr habt das Tutorial abgeschlossen!</color></size>\n"
     "\n"
     "Nun seid Ihr bereit, Euch der gefährlichen Welt von Norvane zu stellen."},

    // Hero sheet: attributes and equipment.
    {701, "Stärke"},
    {702, "Die Schadenspunkte, die er dem Feind mit jedem Angriff oder Gegenangriff zufügt."},
    {703, "Vitalität"},
    {704, "Bestimmt den Trefferpunkte-Bonus des Charakters."},
    {705, "Gegenangriffe"},
    {706,
     "Die Anzahl der Gegenangriffe pro Zug.\n"
     "Ein Gegenangriff ist ein Angriff, der automatisch ausgelöst wird, wenn ein Feind den Charakter "
     "angreift, sofern er den Angriff überlebt."},
    {707, "Bewegung"},
    {708, "Die größte Anzahl an Feldern, die Euer Charakter in einem einzigen Zug zurücklegen kann."},
    {709, "Angriffe"},
    {710, "Die Anzahl der Angriffe, die er in jedem Zug ausführen kann."},
    {711, "Regeneration"},
    {712, "Die verlorenen Trefferpunkte, die er jeden Zug zurückgewinnt."},
    {713, "Rüstung"},
    {714, "Die Punkte, die vom Schaden abgezogen werden, den der Charakter erleidet."},
    {715, "Level"},
    {716, "Die Stufe zeigt die Stärke Eures Charakters an."},
    {717, "Trefferpunkte"},
    {718,
     "Die Trefferpunkte messen die Gesundheit des Charakters. Sinken sie auf null, stirbt er und scheidet "
     "endgültig aus der Schlacht aus."},
    {719, "Entwicklungspunkte"},
    {720,
     "Mit diesen Punkten ändert Ihr die Attribute des Charakters.\n"
     "Sind sie wieder auf null, bestätigt Eure Änderungen unten mit der Schaltfläche „O. K.“."},
    {721, "Schwert"},
    {722,
     "Ein prächtiges magisches Schwert.\n"
     "<b><color=maroon>Fähigkeit: Blitz</color></b>"},
    {723, "Schwert"},
    {724, "Ein gewöhnliches Schwert."},
    {725, "Reittier"},
    {726,
     "Ein prachtvolles weißes Pferd.\n"
     "<color=maroon>+3 Bewegungspunkte pro Zug</color>\n"
     "<color=maroon>Passive Fähigkeit Kraftschub</color>"},
    {727, "Leer"},
    {728, "Schild"},
    {729,
     "Ein gewöhnlicher Schild.\n"
     "<color=maroon>Rüstung 1</color>"},
    {730, "Schild"},
    {731,
     "Ein magischer Schild.\n"
     "<color=maroon>Rüstung 2</color>"},
    {733, "die Rüstung des Königs"},
    {735, "Leer"},
    {737, "Schild"},
    {738,
     "Der schöne magische Schild des Königs.\n"
     "<color=maroon>Rüstung 3</color>"},

    // Dialogue of story battle 13, then the last line of story battle 6.
    {750,
     "Ich fasse es nicht?!? Euer Zauber hat buchstäblich das ganze Zelt in die Luft gesprengt! Was ist "
     "passiert?"},
    {751, "Hört auf zu übertreiben. Wer weiß, vielleicht kann der blinde Azuk jetzt sogar wieder sehen."},
    {752, "Nun... dann hätten wir endlich dieselbe Sicht der Dinge."},
    {753, "Oh, wie niedlich! So einen will ich auch!"},
    {754, "Was ist das für eine Abscheulichkeit?!? Schnell, wir müssen etwas dagegen tun!!!"},
    {755, "Sein Gesicht kommt mir seltsam bekannt vor..."},
    {756, "Kein Wunder! Ihr habt vor weniger als einer Stunde beinahe seinen Vater getötet."},
    {757, "Nun, das erklärt, warum er auf uns alle so wütend ist..."},
    {758,
     "Wir haben Azuks Sohn getötet. Ich fürchte, seine Rache wird schnell und blutig sein. Vielleicht "
     "fällt er sogar in das Königreich ein, um ihn zu rächen..."},
    {759, "Das werden wir sehen. Wie wäre es übrigens mit Pfannkuchen?"},
    {760, "Ich liebe Pfannkuchen, aber ist jetzt wirklich der beste Zeitpunkt dafür?!?"},
    {761, "Und was ist mit der Vorführung, die Azuk während des Festbanketts ablenken sollte?"},
    {762, "Erzählt mir mehr über diese Vorstellung..."},
    {763,
     "Sie wurde abgesagt, sie war viel zu riskant. Stattdessen gibt es Pfannkuchen, das ist viel sicherer."},
    {764, "Pfannkuchen! Das ist ja eine hervorragende Idee!"},
    {765, "Es freut mich, dass sie Euch gefällt."},
    {768, "Alle raus hier! Lauft, bevor uns hier alles über den Köpfen zusammenbricht!"},

    // Story-battle dialogue.
    {800, "Da sind sie, die Orks! Mit etwas Glück beenden wir den Krieg noch heute Abend."},
    {801, "Hoffen wir, dass der Priesterin diesmal wenigstens ein Zauber richtig gelingt."},
    {802,
     "Gebt mir einen Moment, mich zurechtzufinden. Ich habe diese Kräfte seit Jahren nicht mehr benutzt, "
     "wisst Ihr."},
    {803,
     "Lasst Euch Zeit, Priesterin. Azuk wird uns ohnehin nicht kommen sehen: Er ist blind wie eine alte "
     "Fledermaus."},
    {804, "Vielleicht wäre jetzt der richtige Moment für eine kleine Zeitreise, oder?"},
    {805, "Haltet sie mir vom Leib, während ich am Zauber arbeite. Ihr müsst Euch ein Weilchen gedulden."},
    {806, "Der Krieg ist gewonnen... aber nur knapp."},
    {807, "Ich habe die Formel gefunden! Wartet, ich wirke den Zauber... jetzt!"},
    {808, "Neeeeeeeeeein!!!"},
    {809, "Nun, es sieht so aus, als hätte uns der Zauber nur eine Schlacht zurückversetzt."},
    {810, "Zeitreisen trüben immer mein Gedächtnis... Wo sind wir, und was tun wir hier, mein Herr?"},
    {811,
     "Wir folgten der Spur des blinden Azuk, als wir einen unserer Späher mitten im Wald tief schlafend "
     "fanden. Wacht auf, Ihr fauler Sack! Sofort hoch mit Euch, aber zügig!"},
    {812,
     "Ich hatte einen so seltsamen Traum! Ein Goblin mit Hörnern stand direkt neben mir, und dann, puff, "
     "löste er sich in Luft auf. Seltsam..."},
    {813, "Was für ein bemerkenswert wachsamer Späher, muss ich sagen. Hm..."},
    {814, "Haltet Wache, um Himmels willen! Dieser Goblin kann nicht weit von hier sein."},
    {815, "Keine Sorge, dieser ganze Krieg ist in zehn Sekunden vorbei, glaubt mir."},
    {816, "Hm, nun, wenn Ihr das sagt..."},
    {817, "Wie kommt der Zauber voran, meine Liebe?"},
    {818, "Nun... ich tue, was ich kann. Warum traut mir denn niemand?"},
    {819, "Nur keine Eile, wir kümmern uns in der Zwischenzeit um alles."},
    {820,
     "Der Plan ist einfach: die Stadt fluten und die Orks ertränken. Sie können überhaupt nicht "
     "schwimmen, nicht einmal ein bisschen!"},
    {821, "Nennt es den großen Abwasch. Die Orks werden untergehen wie schmutzige alte Teller."},
    {822, "Späher! Schaut hinter diese Tore und findet einen Weg, sie für uns andere zu öffnen, schnell!"},
    {823,
     "Könnte sich einer von Euch hinter die Mauer teleportieren und den Feind ablenken? Das gäbe den "
     "anderen Zeit, hinüberzukommen."},
    {824,
     "Diese Ballisten müssen schnell zerstört werden, sonst schießen sie unsere Truppen von dort oben "
     "einen nach dem anderen ab."},
    {825,
     "Am besten meiden wir die Ballisten ganz – glaubt mir, ich habe gesehen, was sie anrichten – und "
     "ziehen weiter."},
    {826,
     "Beeilt Euch, bevor ihre Verstärkung eintrifft! Wir können sie nicht alle aufhalten, es sind zu "
     "viele!"},
    {827,
     "Mein Zauberbuch ist völlig durchnässt, also fällt mein Zauber diesmal vielleicht etwas schwächer "
     "aus..."},
    {828, "Wie kann man nur so dumm sein, sich so in die Falle locken zu lassen?"},
    {829,
     "Das ist die erste Schlacht seit Jahrhunderten, was erwartet Ihr? Wer hat einen Plan, um die "
     "Gefangenen zu befreien?"},
    {830, "Und wenn wir uns einfach ins Gefängnis teleportieren?"},
    {831, "Niemand weiß irgendetwas... Vielleicht ist das auch eine Strategie."},
    {832,
     "Bei den Göttern, seht Euch die Größe dieser Katapulte an! Ein einziger Stein könnte eine ganze "
     "Taverne samt Gästen plätten."},
    {833,
     "Wir sind jung und unerfahren, und sie schießen auf uns. Ich glaube, wir sollten uns besser bewegen, "
     "und zwar schnell!"},
    {834,
     "Gute Fortschritte! Bald sind alle frei. Nur noch ein paar Zellen öffnen, dann können wir hier "
     "endlich raus."},
    {835, "Hiiiii! [Ich bin so froh, Euch wiederzusehen, Meister!]"},
    {836, "Er freut sich so sehr, mich zu sehen..."},
    {837, "Wie rührend. Und jetzt tretet alle zurück: Ich wirke meinen Zauber."},
    {838,
     "Armer Gott, von einem Haufen Soldaten aus seinem Mittagsschlaf gerissen! Ich frage mich, was er mit "
     "uns macht, wenn er ganz wach ist und schlechte Laune hat... Hoffentlich ist er gnädig."},
    {839, "Autsch! Der tut wirklich weh, glaubt mir!"},
    {840, "Apropos... wo ist eigentlich unser Späher?"},
    {841, "Pff..."},
    {842, "Überall Feinde... Schon wieder!"},
    {843, "Ich habe in meinem ganzen Leben noch nie so viele Goblins an einem Ort gesehen!"},
    {844,
     "So viele Goblins, dass die Überraschung jedes Mal genauso groß wäre, selbst wenn wir zehnmal in der "
     "Zeit zurückreisen würden."},
    {845, "Versperrt die Zugänge! Fangt mit dem nächstgelegenen an."},
    {846, "Goblins sind wie unbezahlte Rechnungen – je mehr man sie ignoriert, desto mehr werden es."},
    {847, "Die Tunnel der Goblins haben die Gewölbe der Zitadelle geschwächt."},
    {848, "Das nennt Ihr eine Armee? Letztes Mal ist ihnen sogar die Munition ausgegangen, ha!"},
    {849, "Jemand ist durch die Zeit gereist, von einer Schlacht zur nächsten! Ich kann es spüren..."},
    {850, "Bei der langen Reihe von Priesterinnen vor mir, ich werde nicht versagen!"},
    {851, "Hat wirklich jemand erwartet, dass die Goblins so schnell sind...?"},
    {852, "Ihr seid wirklich naiv, alter Freund..."},
    {853,
     "Die Katapulte sind aufgefüllt und geladen. Los gehts, geht alle in Deckung, bevor sie auf uns "
     "feuern, und zwar sofort!"},
    {854, "Abmarsch!"},
    {860, "Seht Euch diese Barrikaden an. Ich habe ihren Bau selbst beaufsichtigt, wisst Ihr."},
    {861, "Oh ja... sehr beeindruckend. Die Orks müssen jetzt ja große Angst haben."},
    {862, "Seht, da winkt jemand von der Zitadelle..."},
    {863,
     "Das Winken ist das vereinbarte Signal: Es bedeutet, dass das Katapult wieder schussbereit ist. Na "
     "endlich!"},
    {864,
     "Häuptling! Häuptling! Ein roter Goblin mit seltsamen Fläschchen galoppiert direkt auf uns zu, und "
     "er sieht sehr, sehr zufrieden mit sich aus! Das gefällt mir gar nicht."},
    {865,
     "Das ist eine wandelnde Bombe!!! Alle Katapulte, schießt sofort auf ihn, bevor er unsere Barrikaden "
     "erreicht!"},
    {866, "Verstärkung ist unterwegs. Haltet den Feind auf, bis sie hier ist, meine Männer!"},
    {867, "Der Feind hat diesmal keine Mittel gescheut, wie ich sehe. Seht sie Euch alle an!"},
    {868, "Rückzug! Alle zurück in die Zitadelle, sofort! Los gehts, beeilt Euch alle!"},
    {870, "Jetzt ist es so weit..."},
    {871, "Verflucht seien diese alten Eichentore!"},
    {872, "Seltsam, beim ersten Mal waren die Tore noch aus Kiefernholz."},
    {873, "Was meint Ihr mit „beim ersten Mal“?!?"},
    {874, "Verflucht seien diese Orks! Greift sie alle an!"},
    {875, "Tötet zuerst Orak den Heiler, sonst heilt er seine Truppen unermüdlich bis zum Schluss."},
    {876,
     "Mein Herr, mein Herr! Ich komme mit schlechten Nachrichten aus der Zitadelle! Die Orks erklimmen "
     "die Süd- und die Westmauer, und unsere Männer können sie nicht mehr lange aufhalten. Sie brauchen "
     "dringend Verstärkung!"},
    {877, "Also gut... kümmern wir uns um Orak."},
    {878, "...und dann schnell den Rückzug antreten."},
    {879, "Das feindliche Katapult ist fast bereit! Wir haben nur eine Chance, es zu zerstören."},
    {880, "Zuerst müssen wir all ihre Holzvorräte in Brand stecken."},
    {881, "Und jetzt zum Katapult selbst! Brennt es nieder!"},
    {882, "Zurück zum Boot, schnell!"},
    {883, "Lasst mich meinen Zeitreisezauber noch einmal versuchen... Drückt alle die Daumen."},
    {884,
     "Diese Tore sind narrensicher. Ich habe sie selbst gebaut, wisst Ihr, jedes einzelne Stück, ganz "
     "persönlich."},
    {885,
     "So wie Eure bewegliche Brücke, die genauso narrensicher ist, nehme ich an? Wir wissen alle noch, "
     "wie das ausging."},
    {886,
     "Wartet, wir haben auf der anderen Seite der Brücke etwas zurückgelassen?!? Etwas wirklich Kostbares!"},
    {888,
     "Priesterin, wir stecken mitten im ersten Krieg seit Jahrhunderten, und wir müssen den Feind um "
     "jeden Preis davon abhalten, Norvane einzunehmen. Dies ist nicht der Moment für Spielereien!"},
    {889, "Schon gut, schon gut! Nur die Ruhe..."},
    {890, "Nur noch eine Schlacht... und danach können wir uns ausruhen."},
    {891, "Eine Schlacht? Wie meint Ihr das... eine?"},

    // Story-battle titles and introductions.
    {901, "Die Schwarzen Berge"},
    {902,
     "In den Schwarzen Bergen stellt sich Cendor endlich dem blinden Azuk zur letzten Konfrontation "
     "dieses schrecklichen Krieges, nach unzähligen Schlachten."},
    {906, "Der Wald"},
    {907,
     "Die Flut hat die Orks in die Flucht geschlagen, und sie fliehen in den Wald, Cendor dicht auf den "
     "Fersen.\n"
     "Unterdessen bereitet die Hohepriesterin ihren bisher größten Zauber vor: Sie will alle an den "
     "Anfang des Krieges zurückschicken, damit er beendet werden kann, bevor er überhaupt beginnt."},
    {912, "Die Flut"},
    {913,
     "Ein Überraschungsmanöver – die Orks sind schlechte Schwimmer, also plant Cendor, die Unterstadt zu "
     "fluten und das Wasser die ganze Arbeit einer Armee erledigen zu lassen... Nasse Stiefel für alle "
     "garantiert."},
    {917, "Die Gefangenen"},
    {918,
     "Cendors Männer wurden in der Kaserne des Dorfes gefangen genommen. Sie müssen befreit werden, bevor "
     "der Feind entscheidet, was er mit ihnen anstellt... Die Zeit drängt."},
    {922, "Die Alten Götter"},
    {923,
     "Ohne sein Blitzschwert folgt Cendor einem seiner Späher durch einen geheimen Gang, der tief in die "
     "von den Goblins gegrabenen Tunnel führt, wo etwas Uraltes schlummert..."},
    {927, "Die Goblin-Mineure"},
    {928,
     "Die Armee hat sich in die letzte Festung des Königreichs zurückgezogen.\n"
     "Doch seltsame Explosionen grollen unter der Erde – die Goblins graben Tunnel in Richtung Zitadelle, "
     "und bald werden sie mitten unter den Verteidigern auftauchen, wenn niemand sie aufhält. Die Zeit "
     "drängt, es gibt kein Zurück."},
    {935, "Die Mauern"},
    {936,
     "Den Verteidigern der Zitadelle ist die Munition für ihre Katapulte ausgegangen, und die Orks "
     "erklimmen bereits die Mauern. Die Vorräte müssen um jeden Preis aufgefüllt werden, sonst fällt "
     "Norvane noch vor Ende der Nacht, und der ganze Krieg ist verloren."},
    {941, "Die Zitadelle"},
    {942,
     "Die Orks sind in den Straßen Norvanes! Die letzten Verteidiger errichten vor der Zitadelle "
     "Barrikaden und bereiten sich darauf vor, sie so lange wie möglich zu halten. Jeder Mann zählt."},
    {947, "Die Tore von Norvane"},
    {948,
     "Die Nacht ist hereingebrochen. Die Orks haben die Lücke der Brücke gefüllt und greifen nun die Tore "
     "von Norvane an – sie hoffen, vor der Morgendämmerung durchzubrechen... Die Nacht wird lang und hart "
     "für die Männer."},
    {953, "Das Katapult"},
    {954,
     "Die Orks haben ein riesiges Katapult gebaut, groß genug, um die Mauern Norvanes zu zertrümmern. Es "
     "muss zerstört werden, bevor der Feind es benutzt und die Stadt stürmt."},
    {959, "Die Brücke"},
    {960,
     "Die ersten feindlichen Soldaten sind schon in Sicht! Cendor inspiziert ein letztes Mal alle "
     "Verteidigungsanlagen von Norvane, bevor die wahren Kämpfe beginnen. Die Mauern müssen unbedingt "
     "halten, für alle."},
    {965, "Der Hinterhalt"},
    {966,
     "Der Krieg ist ausgebrochen. Mit nur einer Handvoll Soldaten versucht Cendor, den Marsch der "
     "feindlichen Armee auf Norvane zu verzögern – so bleibt der Stadt Zeit, ihre Verteidigung vor der "
     "Belagerung vorzubereiten... Jeder gewonnene Tag zählt."},
    {971, "Der Ursprung"},
    {972,
     "Jedes Jahr veranstaltet das Königreich sein großes Bankett. Dieses Jahr hat die Hohepriesterin eine "
     "Zaubershow für die Gäste vorbereitet, aber sie hat sie kaum geprobt. Was könnte da schon "
     "schiefgehen? Natürlich nichts."},

    // Story-battle objectives.
    {1000, "Tötet Azuk den Blinden!"},
    {1001, "Teleportiert Euch auf die andere Seite und zerstört die Balliste"},
    {1002, "Teleportiert Euch auf die andere Seite und zerstört die 2 Ballisten"},
    {1003, "Helft Euren Truppen bei der Flucht aus dem Gefängnis"},
    {1004, "Helft Euren Truppen bei der Flucht aus dem zweiten Gefängnis"},
    {1005, "Versperrt den ersten Zugang"},
    {1006, "Versperrt den zweiten Zugang"},
    {1007, "Versperrt den dritten Zugang"},
    {1008, "Schließt die beiden Tore, um die Stadt zu fluten"},
    {1009, "Haltet durch, bis die Katapulte nachgeladen sind"},
    {1010, "Letzter Zug!"},
    {1011, "Schaltet den Explosiven Goblin aus"},
    {1012, "Zieht Euch in die Zitadelle zurück"},
    {1013, "Haltet die Feinde auf"},
    {1014, "Vernichtet die Feinde"},
    {1015, "Weckt den schlafenden Soldaten"},
    {1016, "Findet und vernichtet die Goblins"},
    {1017, "Öffnet die Tore mit einem Späher"},
    {1018, "Vernichtet die letzten Feinde"},
    {1019, "Vernichtet alle Feinde"},
    {1020, "Tötet den Alten Gott"},
    {1021, "Vernichtet die allerletzten Feinde"},
    {1022, "Hindert die Feinde daran, die Zitadelle zu betreten."},
    {1023, "Vertreibt die Orks aus Norvane"},
    {1024, "Schaltet Orak aus"},
    {1025, "Zerstört die Holzvorräte"},
    {1026, "Zerstört das Katapult"},
    {1027, "Kehrt zum Boot zurück"},
    {1028, "Lasst den Ingenieur die Verbindungen der Brücke festziehen"},

    // Options screen.
    {1050, "Optionsmenü"},
    {1051, "Musiklautstärke"},
    {1052, "Geräuschlautstärke"},
    {1053, "Kamera folgt der KI"},
    {1054, "Ton"},
    {1055, "Shortcuts"},
    {1056, "TAB: Nächste Einheit auswählen."},
    {1057, "LEERTASTE: Kamera auf die gewählte Einheit zentrieren."},
    {1058, "EINGABE: Aktuellen Zug beenden."},
    {1059, "Wackeln"},
    {1060, "Unschärfe"},
    {1061, "KI"},
    {1062, "Gegnerische Bewegungen beschleunigen"},
    {1063, "Spieloptionen, Spielfortschritt, Statistiken und Sterne zurücksetzen."},
    {1064, "Wollt Ihr Euren Spielfortschritt wirklich zurücksetzen?"},
    {1065, "Zurücksetzen"},
    {1066, "Rote Hervorhebung für KI-Einheiten"},
    {1067, "Bildrate"},

    // Opening story.
    {1070,
     "Seit uralten Zeiten besitzen der König und die Hohepriesterin von Norvane Macht über die Zeit "
     "selbst. Diese Gabe wurde ausnahmslos von Generation zu Generation weitergegeben."},
    {1071,
     "Die Macht des Königs reicht nur bis zu den letzten Augenblicken zurück, die der Priesterin dagegen "
     "Stunden, Tage, ja sogar Jahreszeiten zurück."},
    {1072,
     "Dank dieser Kräfte hat Norvane ein langes, glückliches Zeitalter des Friedens und des Überflusses "
     "erlebt..."},
    {1073,
     "Magie lässt sich niemals beherrschen.\n"
     "Ein kleiner Funke kann Königreiche stürzen..."},

    // Skirmish modes.
    {1100, "Modus"},
    {1101, "Klassisch"},
    {1102, "Verteidigung"},
    {1103, "Klassischer Modus"},
    {1104, "Verteidigungsmodus"},
    {1105, "Verdienstzeichen"},
    {1106, "Spielmodi"},
    {1110, "Volk"},
    {1111, "Anzahl der Schlachten"},
    {1112, "Schwierigkeit"},
    {1113, "Budget"},
    {1114, "Landschaft"},
    {1115, "Sichtweite"},
    {1116, "Feindliches Volk"},
    {1117, "Einheitenstufe"},
    {1118,
     "Eine Schlachtenreihe im Klassischen Modus läuft bereits. Wollt Ihr sie abbrechen oder fortsetzen?"},
    {1119, "zufällig"},
    {1120, "leicht"},
    {1121, "mittel"},
    {1122, "schwer"},
    {1123, "niedrig"},
    {1124, "mittel"},
    {1125, "hoch"},
    {1126,
     "kein\n"
     "Verdienstzeichen"},
    {1127,
     "Kauft Einheiten und Kriegsmaschinen, um Eure Armee aufzubauen, und führt sie in die Schlacht. "
     "Schlagt den Feind schnell und mit möglichst wenigen Verlusten, um zum Helden zu werden. Spielt eine "
     "ganze Schlachtenreihe und behaltet Eure Überlebenden von einer Schlacht zur nächsten. Für echte "
     "Strategen."},
    {1128,
     "Kauft Einheiten, um Eure Armee zusammenzustellen, und führt sie in die Schlacht. Ihr trefft auf "
     "eine endlose feindliche Armee, die nicht besiegt werden kann. Überlebt so lange wie möglich und "
     "tötet so viele Feinde wie möglich, bevor Ihr fallt. Jeder Zug zählt."},
    {1129, "G"},
    {1130, "Statistik & Verdienstzeichen"},
    {1131, "VERDIENSTZEICHEN"},
    {1132, "Held"},
    {1133, "Hauptmann"},
    {1134, "Soldat"},
    {1135,
     "Gewinnt im klassischen Spielmodus\n"
     "\n"
     "– Schwierigkeit: Schwer\n"
     "– Budget: Hoch\n"
     "– Reihe von 3 Schlachten"},
    {1136,
     "Gewinnt im klassischen Spielmodus\n"
     "\n"
     "– Schwierigkeit: Mittel\n"
     "– Budget: Hoch\n"
     "– Reihe von 3 Schlachten"},
    {1137,
     "Gewinnt im klassischen Spielmodus\n"
     "\n"
     "– Schwierigkeit: Leicht\n"
     "– Budget: Hoch\n"
     "– Reihe von 3 Schlachten"},
    {1138,
     "Überlebt 8 Züge im Verteidigungsmodus\n"
     "\n"
     "– Schwierigkeit: Schwer\n"
     "– Budget: Hoch"},
    {1139,
     "Überlebt 8 Züge im Verteidigungsmodus\n"
     "\n"
     "– Schwierigkeit: Mittel\n"
     "– Budget: Hoch"},
    {1140,
     "Überlebt 8 Züge im Verteidigungsmodus\n"
     "\n"
     "– Schwierigkeit: Leicht\n"
     "– Budget: Hoch"},
    {1141, "STATISTIK"},
    {1142, "volles Budget"},
    {1143, "halbes Budget"},
    {1144, "kein Budget"},
    {1145, "Einheiten"},
    {1146, "Kriegsmaschinen"},
    {1147, "Doppelklick zum Kaufen"},
    {1148, "* Einzigartig"},
    {1149, "Doppelklick zum Verkaufen"},
    {1150, "Nächste Schlacht"},
    {1151, "Verdienstzeichen freigeschaltet"},
    {1152, "Mehr Optionen"},
    {1153, "Weniger Optionen"},
    {1154,
     "Getöt.\n"
     "Einh."},
    {1155,
     "Verl.\n"
     "Einh."},

    // Daily challenge, seasons, connection and sharing.
    {1200, "Saison"},
    {1201, "Saison $param ist beendet"},
    {1202, "Die nächste Saison beginnt am $param"},
    {1203, "Neue Herausforderung!"},
    {1205, "Heute"},
    {1206, "Tägliche Herausforderung"},
    {1207, "Saison $param hat gerade begonnen"},
    {1208, "Bonus-Punkte"},
    {1209, "Letzter Tag der Saison $param"},
    {1210, "Überlebt $param Züge, um zu siegen"},
    {1211, "Ihr habt $param Züge, um Euer Ziel zu erreichen"},
    {1212, "Die Dauer jedes Zuges ist auf $param Sekunden begrenzt"},
    {1213, "Nachtschlacht – deine Sichtweite ist auf 6 Felder verringert"},
    {1214, "Auf diesem Schlachtfeld gibt es reichlich Smaragde!"},
    {1215, "Auf diesem Schlachtfeld gibt es Smaragde"},
    {1216, "Deine Armee enthält eine besondere Einheit:"},
    {1217, "Zugdauer +$param Sek."},
    {1218, "Bonus-Einheit in der nächsten Saison"},
    {1219, "Menschen"},
    {1220, "Orks"},
    {1221, "Untote"},
    {1222, "Alte Götter"},
    {1223, "Boss"},
    {1224, "Haltet Eure Stellung"},
    {1225,
     "Erobert die gegn. Flagge\n"
     "(oder vernichtet die feindliche Armee)"},
    {1226, "Vernichtet die feindliche Armee"},
    {1227, "Ermordet den feindlichen Ingenieur"},
    {1228,
     "Haltet Euren Ingenieur am Leben\n"
     "(oder vernichtet die gegn. Armee)"},
    {1229, "Wertung"},
    {1230, "Saisonende"},
    {1231, "Ansehen"},
    {1233, "Bonus"},
    {1234,
     "Heute kein\n"
     "Bonus"},
    {1235,
     "Sammelt Ansehen, indem ihr feindliche Einheiten tötet und auf dem Schlachtfeld Smaragde aufsammelt. "
     "Ihr könnt die Herausforderung so oft wiederholen, wie Ihr wollt, aber die Tageskrone lässt sich nur "
     "einmal am Tag gewinnen. Viel Erfolg dabei!"},
    {1236, "Rang"},
    {1237, "Kein Rang"},
    {1238, "Nächster Rang"},
    {1241, "Budget"},
    {1242, "Smaragde"},
    {1243, "Bestenliste"},
    {1244, "Milizionär"},
    {1245, "Gefreiter"},
    {1246, "Söldner"},
    {1247, "Ritter"},
    {1248, "König"},
    {1249, "Kaiser"},
    {1250, "Krone"},
    {1251, "Multiplikator"},
    {1252, "Summe"},
    {1253,
     "Letzter\n"
     "Zug"},
    {1254, "Top 10"},
    {1255, "Eure Wertung"},
    {1256, "Plattform"},
    {1257, "Spitzname"},
    {1258, "Herausforderung $param ausgewählt"},
    {1259, "Herausforderung"},
    {1260, "Anonym"},
    {1261, "Verbindung wird hergestellt..."},
    {1262, "Ihr seid verbunden"},
    {1263, "Ihr seid nicht verbunden"},
    {1264, "Verbindung"},
    {1265, "Verbindung trennen"},
    {1266, "Eure Armee"},
    {1267, "Kalender"},
    {1268, "Gewinnt und erhaltet"},
    {1269, "Nicht geschaffte Herausforderungen:"},
    {1270, "Wählt eine Herausforderung"},
    {1271, "Jeden Tag wird eine neue Herausforderung freigeschaltet"},
    {1272, "Wechseln"},
    {1273,
     "Gegn.\n"
     "Armee"},
    {1274, "Ansehen für feindliche Einheiten"},
    {1275, "Ansehen für Smaragde"},
    {1276, "Kronen könnt Ihr nur in der Täglichen Herausforderung verdienen."},
    {1277,
     "Bonus nur in der\n"
     "Täglichen\n"
     "Herausforderung"},
    {1278, "Highscore"},
    {1279, "Neuer Rang!"},
    {1280, "Für jede Herausforderung"},
    {1281, "Verbindung zu Brenwic-Servern wird hergestellt..."},
    {1282, "Verbindung nicht möglich"},
    {1283, "Ansehen +$param1, wenn Ihr $param2 Einheiten verliert"},
    {1284, "Ansehen +$param1, wenn Ihr in $param2 Zügen gewinnt"},
    {1285, "$param1 Niederlage(n)"},
    {1286, "Sieg in $param1 Zg."},
    {1287, "Sieg"},
    {1296, "Schreiben Sie ein Review zu Norvane"},
    {1297,
     "Ich habe $param1 Ansehenspkt. in Norvanes täglicher Herausforderung verdient! Könnt Ihr das "
     "übertreffen?"},
    {1298,
     "Ich habe gerade die Schlacht $param1. der Norvane-Kampagne in $param2 Zg. gewonnen, $param3 Feinde "
     "getötet und $param4 Soldaten verloren!"},
    {1299,
     "In Saison $param3 des Norvane-Herausforderungsmodus bin ich auf Platz $param1. mit $param2 "
     "Ansehenspkt.!"},
};

}  // namespace

// The span covers the whole array and takes its length from it, so a pair added or removed above
// changes what the load writes with no count to update. Treat the result as a sequence to walk,
// not as a lookup by slot: because of the gaps, position and slot soon differ. Index 6 holds slot
// 6, but index 7 holds slot 8 and index 10 holds slot 12. Since the load goes front to back and
// each write replaces the slot's text, a slot entered twice would end up with the later of its two
// texts.
std::span<const TextSlot> GermanTable() {
    // The array converts to a span implicitly, which stores only a pointer and a length, so no
    // text is copied and a call costs the same however long the table grows. This relies on
    // kGerman being at namespace scope: it has static storage, so the span is still valid after
    // the return, whereas an ordinary array local to this function would leave it dangling. Being
    // constexpr, the table is also ready before any dynamic initialisation runs. Its name is
    // confined to this source file, so other files reach the pairs through this function, and the
    // const element type lets them read but not modify the entries.
    return kGerman;
}

}  // namespace norvane
