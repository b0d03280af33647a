/*
 * Ties the campaign's component classes to the names scene files use. Registering a class is
 * followed by a list that pairs strings with pointers to its public members: fields for the values
 * and references a scene supplies, methods for the handlers it can call by name. In these lists
 * the strings repeat the C++ names exactly. Members left out stay reachable from C++ alone, which
 * is how the components call one another through their Refs. The registration has to run before a
 * scene that uses these types is loaded.
 */
#include "campaign/CampaignComponents.h"

#include "campaign/COUNTER_script.h"
#include "campaign/Campagne1Menu_Bataille.h"
#include "campaign/Campagne1_Script.h"
#include "campaign/CampagneMenu_ResetCampagne.h"
#include "campaign/Campagne1_Victoire_Script.h"
#include "campaign/Deblocage.h"
#include "campaign/Fiche_Personnage.h"
#include "campaign/Gestion_Personnage.h"
#include "campaign/MainMenu_NouvelleCampagne.h"
#include "campaign/MainMenu_PoursuivreCampagne.h"
#include "campaign/MainMenu_Tutorial.h"
#include "campaign/Personnage1Menu_ChangeCarac.h"
#include "campaign/Personnage1Menu_ChangeComp.h"
#include "campaign/Personnage1Menu_Sortie.h"
#include "campaign/UICampagne1_TableauBataille.h"
#include "platform/Animator.h"
#include "platform/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/ModalPanel.h"
#include "ui/widgets/UIsons.h"
#include "units/Unit.h"

namespace norvane {

// The compiler checks only half of each pair. Renaming a member stops the build at its line, while
// a changed string still compiles and registers another name, so scene data written with the old
// one no longer matches. A new component also needs its header included above, because a pointer
// to member can only be taken from a complete class.
void RegisterCampaignComponents() {
    // The character sheet starts this type's EventFlouCompteur routine directly from C++, so that
    // routine needs no entry here; UpdateTexteCompteur is the one method offered by name.
    engine::ComponentRegistry::Register<COUNTER_script>("COUNTER_script")
        .Field("Texte_haut", &COUNTER_script::Texte_haut)
        .Field("Texte_bas", &COUNTER_script::Texte_bas)
        .Field("ObjetFlou", &COUNTER_script::ObjetFlou)
        .Method("UpdateTexteCompteur", &COUNTER_script::UpdateTexteCompteur);
    {
        using G = Gestion_Personnage;
        // The value returned by Register is kept in a local so that a long list can be written as
        // separate statements; the short components chain the same calls. The block limits the
        // alias and the local to this one type. No method is listed for the hero, since the reset
        // button, the unlocking step and the sheet call it through their own Refs.
        auto g = engine::ComponentRegistry::Register<G>("Gestion_Personnage");
        g.Field("Personnage", &G::Personnage);
        g.Field("TypeJeu", &G::TypeJeu);
        g.Field("ClassePersonnage", &G::ClassePersonnage);
        g.Field("MeilleurNiveau", &G::MeilleurNiveau);
        g.Field("Pref", &G::Pref);
        g.Field("Personnage_NiveauPersonnage", &G::Personnage_NiveauPersonnage);
        g.Field("Personnage_TypePersonnage", &G::Personnage_TypePersonnage);
        g.Field("Personnage_value", &G::Personnage_value);
        // Eight stats are described by three members each, ending in _ValeurInitiale, _Steps and
        // _Valeurs. Personnage_monture and Personnage_sight stand among them as single members. A
        // further stat of the same kind takes three lines, and one left out would keep whatever
        // value its class gives it.
        g.Field("MaxPV_ValeurInitiale", &G::MaxPV_ValeurInitiale);
        g.Field("MaxPV_Steps", &G::MaxPV_Steps);
        g.Field("MaxPV_Valeurs", &G::MaxPV_Valeurs);
        g.Field("Personnage_monture", &G::Personnage_monture);
        g.Field("MVT_ValeurInitiale", &G::MVT_ValeurInitiale);
        g.Field("MVT_Steps", &G::MVT_Steps);
        g.Field("MVT_Valeurs", &G::MVT_Valeurs);
        g.Field("MaxPortee_ValeurInitiale", &G::MaxPortee_ValeurInitiale);
        g.Field("MaxPortee_Steps", &G::MaxPortee_Steps);
        g.Field("MaxPortee_Valeurs", &G::MaxPortee_Valeurs);
        g.Field("Personnage_sight", &G::Personnage_sight);
        g.Field("AttackPerTurn_ValeurInitiale", &G::AttackPerTurn_ValeurInitiale);
        g.Field("AttackPerTurn_Steps", &G::AttackPerTurn_Steps);
        g.Field("AttackPerTurn_Valeurs", &G::AttackPerTurn_Valeurs);
        g.Field("CounterPerTurn_ValeurInitiale", &G::CounterPerTurn_ValeurInitiale);
        g.Field("CounterPerTurn_Steps", &G::CounterPerTurn_Steps);
        g.Field("CounterPerTurn_Valeurs", &G::CounterPerTurn_Valeurs);
        g.Field("Force_ValeurInitiale", &G::Force_ValeurInitiale);
        g.Field("Force_Steps", &G::Force_Steps);
        g.Field("Force_Valeurs", &G::Force_Valeurs);
        g.Field("Regeneration_ValeurInitiale", &G::Regeneration_ValeurInitiale);
        g.Field("Regeneration_Steps", &G::Regeneration_Steps);
        g.Field("Regeneration_Valeurs", &G::Regeneration_Valeurs);
        g.Field("Armure_ValeurInitiale", &G::Armure_ValeurInitiale);
        g.Field("Armure_Steps", &G::Armure_Steps);
        g.Field("Armure_Valeurs", &G::Armure_Valeurs);
        g.Field("Nbr_Pts_Perso", &G::Nbr_Pts_Perso);
        g.Field("Personnage_ComptencesID", &G::Personnage_ComptencesID);
        // Twelve separate members form a grid of three competences, two steps and an ID with a
        // Valeur for each step. They are not an array, so another step or competence needs its own
        // members and its own lines here.
        g.Field("Competence1_Step1_ID", &G::Competence1_Step1_ID);
        g.Field("Competence1_Step1_Valeur", &G::Competence1_Step1_Valeur);
        g.Field("Competence1_Step2_ID", &G::Competence1_Step2_ID);
        g.Field("Competence1_Step2_Valeur", &G::Competence1_Step2_Valeur);
        g.Field("Competence2_Step1_ID", &G::Competence2_Step1_ID);
        g.Field("Competence2_Step1_Valeur", &G::Competence2_Step1_Valeur);
        g.Field("Competence2_Step2_ID", &G::Competence2_Step2_ID);
        g.Field("Competence2_Step2_Valeur", &G::Competence2_Step2_Valeur);
        g.Field("Competence3_Step1_ID", &G::Competence3_Step1_ID);
        g.Field("Competence3_Step1_Valeur", &G::Competence3_Step1_Valeur);
        g.Field("Competence3_Step2_ID", &G::Competence3_Step2_ID);
        g.Field("Competence3_Step2_Valeur", &G::Competence3_Step2_Valeur);
    }
    // ValidationBataille takes a scene name and returns a level, and is left out of the list: it
    // is meant for C++ callers holding a Ref to this type, as the victory screen does.
    engine::ComponentRegistry::Register<Deblocage>("Deblocage")
        .Field("MaGestion_Personnage", &Deblocage::MaGestion_Personnage);
    // Nothing is supplied by the scene through this entry; the click handler is all it offers.
    engine::ComponentRegistry::Register<MainMenu_Tutorial>("MainMenu_Tutorial")
        .Method("ClickMoi", &MainMenu_Tutorial::ClickMoi);
    {
        using F = Fiche_Personnage;
        auto f = engine::ComponentRegistry::Register<F>("Fiche_Personnage");
        // The sheet cannot work without this reference: when it is unset, Start logs an error and
        // returns, and Affiche_Personnage returns at once. The sheet tests its other references
        // before use, so one left empty only leaves its own part of the screen out.
        f.Field("MaGestion_Personnage", &F::MaGestion_Personnage);
        f.Field("MonCOUNTER_script", &F::MonCOUNTER_script);
        f.Field("Champs_Pts_Dev", &F::Champs_Pts_Dev);
        f.Field("Champs_Niveau", &F::Champs_Niveau);
        f.Field("Champs_Force", &F::Champs_Force);
        f.Field("Champs_Vitalite", &F::Champs_Vitalite);
        f.Field("Champs_Reflexes", &F::Champs_Reflexes);
        f.Field("Champs_Pts_Vie", &F::Champs_Pts_Vie);
        f.Field("Champs_Bonus_Pts_Vie", &F::Champs_Bonus_Pts_Vie);
        f.Field("Champs_Mvt", &F::Champs_Mvt);
        f.Field("Champs_Armure", &F::Champs_Armure);
        f.Field("Champs_Portee", &F::Champs_Portee);
        f.Field("Champs_Nbr_Att", &F::Champs_Nbr_Att);
        f.Field("Champs_Nbr_Contre_Att", &F::Champs_Nbr_Contre_Att);
        f.Field("Champs_Regeneration", &F::Champs_Regeneration);
        // Bound as an Image, but it is the RectTransform on the same object that the sheet
        // resizes. The size set in the scene is therefore replaced at the first refresh.
        f.Field("MesXP", &F::MesXP);
        // Both of these objects are switched off at each refresh of the sheet, whatever state the
        // scene gives them.
        f.Field("TextePtsPersonnagePOS", &F::TextePtsPersonnagePOS);
        f.Field("TextePtsPersonnageNEG", &F::TextePtsPersonnageNEG);
        // The sixteen stat buttons are listed again in the sheet's own tables. A new button needs
        // a line here to be bound, an entry in kBoutons to have its state refreshed, and one in
        // kVerrouilles if a read-only visit must lock it.
        f.Field("BoutonForce_Plus", &F::BoutonForce_Plus);
        f.Field("BoutonForce_Moins", &F::BoutonForce_Moins);
        f.Field("BoutonPV_Plus", &F::BoutonPV_Plus);
        f.Field("BoutonPV_Moins", &F::BoutonPV_Moins);
        f.Field("BoutonPortee_Plus", &F::BoutonPortee_Plus);
        f.Field("BoutonPortee_Moins", &F::BoutonPortee_Moins);
        f.Field("BoutonArmure_Plus", &F::BoutonArmure_Plus);
        f.Field("BoutonArmure_Moins", &F::BoutonArmure_Moins);
        // The spelling with three t's is shared by the string, the member and the sheet's button
        // tables, so it has to change in all of them together, along with the scene data that uses
        // it.
        f.Field("BoutonNbrAttt_Plus", &F::BoutonNbrAttt_Plus);
        f.Field("BoutonNbrAtt_Moins", &F::BoutonNbrAtt_Moins);
        f.Field("BoutonNbrCAtt_Plus", &F::BoutonNbrCAtt_Plus);
        f.Field("BoutonNbrCAtt_Moins", &F::BoutonNbrCAtt_Moins);
        f.Field("BoutonRegen_Plus", &F::BoutonRegen_Plus);
        f.Field("BoutonRegen_Moins", &F::BoutonRegen_Moins);
        f.Field("BoutonMVT_Plus", &F::BoutonMVT_Plus);
        f.Field("BoutonMVT_Moins", &F::BoutonMVT_Moins);
        // The sheet shows and hides the object carrying each of these four pictures, not the
        // picture alone. Anything placed under that object in the scene appears and disappears
        // with it.
        f.Field("ImageEpee", &F::ImageEpee);
        f.Field("ImageBouclier1", &F::ImageBouclier1);
        f.Field("ImageBouclier2", &F::ImageBouclier2);
        f.Field("ImageMonture", &F::ImageMonture);
        // The sprite chosen in the scene serves as a fallback: Start replaces it only when it
        // finds a vignette for the hero's level.
        f.Field("MonCendor", &F::MonCendor);
        // The scene's value is a starting point. Start turns it to false when the hero has no
        // development points left, so a true here does not guarantee an editable sheet, while a
        // false is never turned back to true by the sheet's code.
        f.Field("PersonnageModifiable", &F::PersonnageModifiable);
        f.Field("BoutonSortie", &F::BoutonSortie);
        // This window is opened by Start while the FirstTimeFichePerso preference is 1 and there
        // are points to spend, so it should begin inactive in the scene.
        f.Field("FenetreInfo", &F::FenetreInfo);
        // Listed by name as well as called from Start. It can be called repeatedly, since it
        // rebuilds the sheet from the hero's current values.
        f.Method("Affiche_Personnage", &F::Affiche_Personnage);
    }
    // The plus and minus buttons of the sheet are all instances of this one class, so what sets
    // them apart is their data, such as the two values bound here besides the references. A button
    // copied in a scene needs those values set again.
    engine::ComponentRegistry::Register<Personnage1Menu_ChangeCarac>("Personnage1Menu_ChangeCarac")
        .Field("MaGestion_Personnage", &Personnage1Menu_ChangeCarac::MaGestion_Personnage)
        .Field("MaFiche_Personnage", &Personnage1Menu_ChangeCarac::MaFiche_Personnage)
        .Field("NumeroCaracteristique", &Personnage1Menu_ChangeCarac::NumeroCaracteristique)
        .Field("SensChangment", &Personnage1Menu_ChangeCarac::SensChangment)
        .Method("ClickMoi", &Personnage1Menu_ChangeCarac::ClickMoi);
    // The sheet's button tables hold only the stat buttons' type, so its EtatBoutons neither
    // refreshes nor locks the buttons registered here.
    engine::ComponentRegistry::Register<Personnage1Menu_ChangeComp>("Personnage1Menu_ChangeComp")
        .Field("MaGestion_Personnage", &Personnage1Menu_ChangeComp::MaGestion_Personnage)
        .Field("MaFiche_Personnage", &Personnage1Menu_ChangeComp::MaFiche_Personnage)
        .Field("MaCompetence", &Personnage1Menu_ChangeComp::MaCompetence)
        .Field("MonRangCompetence", &Personnage1Menu_ChangeComp::MonRangCompetence)
        .Field("Personnage_Competences", &Personnage1Menu_ChangeComp::Personnage_Competences)
        .Method("ClickMoi", &Personnage1Menu_ChangeComp::ClickMoi);
    // The sheet calls MonEtat on this button at the end of each refresh, after the stat buttons
    // have been dealt with. That call is made from C++, so only the click needs a name.
    engine::ComponentRegistry::Register<Personnage1Menu_Sortie>("Personnage1Menu_Sortie")
        .Field("MaGestion_Personnage", &Personnage1Menu_Sortie::MaGestion_Personnage)
        .Field("SonApparitionBouton", &Personnage1Menu_Sortie::SonApparitionBouton)
        .Field("SonDisparitionBouton", &Personnage1Menu_Sortie::SonDisparitionBouton)
        .Method("ClickMoi", &Personnage1Menu_Sortie::ClickMoi);
    {
        using V = Campagne1_Victoire_Script;
        // The list runs in the same order as the class declaration, the order its header ties to
        // scene files. A new field belongs at the same place in both. The private histoire_ and
        // nouveauNiveau_ are working state and stay out, so a scene cannot preset them through
        // this list.
        auto v = engine::ComponentRegistry::Register<V>("Campagne1_Victoire_Script");
        v.Field("MonDeblocage", &V::MonDeblocage);
        v.Field("MonUIsons", &V::MonUIsons);
        v.Field("AudioClipVictoire", &V::AudioClipVictoire);
        v.Field("AudioClipPlatine", &V::AudioClipPlatine);
        v.Field("PanelUnitesTuees", &V::PanelUnitesTuees);
        v.Field("PanelUnitesPerdues", &V::PanelUnitesPerdues);
        v.Field("PanelTours", &V::PanelTours);
        // Duration has a panel and, further down, a text, but no record counterpart. The three
        // other figures have both a result and a record.
        v.Field("PanelDuree", &V::PanelDuree);
        v.Field("PanelRecordUnitesTuees", &V::PanelRecordUnitesTuees);
        v.Field("PanelRecordUnitesPerdues", &V::PanelRecordUnitesPerdues);
        v.Field("PanelRecordTours", &V::PanelRecordTours);
        v.Field("PanelNiveau", &V::PanelNiveau);
        v.Field("TexteFelicitations", &V::TexteFelicitations);
        v.Field("TexteLevelDown", &V::TexteLevelDown);
        v.Field("TexteBlabla1", &V::TexteBlabla1);
        v.Field("Estrade", &V::Estrade);
        v.Field("FumeeEstrade", &V::FumeeEstrade);
        v.Field("FumeePersonnage", &V::FumeePersonnage);
        v.Field("FumeePretresse", &V::FumeePretresse);
        v.Field("EffetNiveau", &V::EffetNiveau);
        v.Field("BoutonSortie", &V::BoutonSortie);
        v.Field("MesXP", &V::MesXP);
        v.Field("MesXPcpc", &V::MesXPcpc);
        v.Field("MonTexteBataille", &V::MonTexteBataille);
        v.Field("MonUnitesTuees", &V::MonUnitesTuees);
        v.Field("MonRecordUnitesTuees", &V::MonRecordUnitesTuees);
        v.Field("MonUnitesPerdues", &V::MonUnitesPerdues);
        v.Field("MonRecordUnitesPerdues", &V::MonRecordUnitesPerdues);
        v.Field("MonTours", &V::MonTours);
        v.Field("MonRecordTours", &V::MonRecordTours);
        v.Field("MonDuree", &V::MonDuree);
        v.Field("MonNiveauPesonnage", &V::MonNiveauPesonnage);
        // The class default of 13 agrees with GetNiveau, which gives 14 - 1 = 13 for story battle
        // 1 and also 13 for a scene outside the story.
        v.Field("MonNiveauInitial", &V::MonNiveauInitial);
        v.Field("MeilleurNiveau", &V::MeilleurNiveau);
        v.Field("MaBataille", &V::MaBataille);
        v.Field("MaPretresseNV1", &V::MaPretresseNV1);
        v.Field("MaPretresseNV2", &V::MaPretresseNV2);
        v.Field("MaPretresseNV3", &V::MaPretresseNV3);
        // Position in this list carries meaning: the model for level 13 sits at index 12 and the
        // one for level 1 at index 0. Removing or inserting an entry in the scene shifts the
        // models after it to other levels.
        v.Field("MesCendor", &V::MesCendor);
        v.Field("anim", &V::anim);
        v.Field("Estradeanim", &V::Estradeanim);
        v.Field("Textanim", &V::Textanim);
        v.Field("shake", &V::shake);
        v.Field("decreaseFactor", &V::decreaseFactor);
        v.Field("originalPos", &V::originalPos);
        v.Field("BoisQuiCraque", &V::BoisQuiCraque);
        v.Field("SonNouvelleEtoile", &V::SonNouvelleEtoile);
        // The default of 0 is also what NumeroBataille returns for a name that is not a story
        // battle.
        v.Field("MonNumBataille", &V::MonNumBataille);
        v.Field("EtoileAllumee", &V::EtoileAllumee);
        v.Field("ParticulesEtoileAllumee", &V::ParticulesEtoileAllumee);
        // The three handlers take no arguments and return nothing. TextePartage and the static
        // helpers produce values for C++ callers and are not offered by name.
        v.Method("ClickMoi", &V::ClickMoi);
        v.Method("ClickBoutonFacebook", &V::ClickBoutonFacebook);
        v.Method("ClickBoutonTwitter", &V::ClickBoutonTwitter);
    }
    // The dialog is a field of this button, whereas the reset button asks ModalPanel::Instance()
    // for it at the moment of the click.
    engine::ComponentRegistry::Register<MainMenu_NouvelleCampagne>("MainMenu_NouvelleCampagne")
        .Field("modalPanel", &MainMenu_NouvelleCampagne::modalPanel)
        .Field("MaGestion_Personnage", &MainMenu_NouvelleCampagne::MaGestion_Personnage)
        .Method("ClickMoi", &MainMenu_NouvelleCampagne::ClickMoi);
    engine::ComponentRegistry::Register<MainMenu_PoursuivreCampagne>("MainMenu_PoursuivreCampagne")
        .Field("Verrou", &MainMenu_PoursuivreCampagne::Verrou)
        .Method("ClickMoi", &MainMenu_PoursuivreCampagne::ClickMoi);
    // Reset is public but deliberately absent from the names offered: a scene button bound through
    // this list reaches it by way of ClickMoi and its question. Listing it would let a click wipe
    // the campaign without asking.
    engine::ComponentRegistry::Register<CampagneMenu_ResetCampagne>("CampagneMenu_ResetCampagne")
        .Field("MaGestion_Personnage", &CampagneMenu_ResetCampagne::MaGestion_Personnage)
        .Method("ClickMoi", &CampagneMenu_ResetCampagne::ClickMoi);
    engine::ComponentRegistry::Register<Campagne1_Script>("Campagne1_Script")
        .Field("MaGestion_Personnage", &Campagne1_Script::MaGestion_Personnage)
        .Field("MonTableauBataille", &Campagne1_Script::MonTableauBataille)
        .Field("SelectronBataille", &Campagne1_Script::SelectronBataille)
        .Field("MesBatailles", &Campagne1_Script::MesBatailles)
        .Field("MonCOUNTER_script", &Campagne1_Script::MonCOUNTER_script)
        .Method("BoutonBataille", &Campagne1_Script::BoutonBataille)
        .Method("BoutonBatailleSuivantePrecedente", &Campagne1_Script::BoutonBatailleSuivantePrecedente);
    engine::ComponentRegistry::Register<Campagne1Menu_Bataille>("Campagne1Menu_Bataille")
        .Field("MonNumeroBataille", &Campagne1Menu_Bataille::MonNumeroBataille)
        .Field("MonTableauBataille", &Campagne1Menu_Bataille::MonTableauBataille)
        .Field("MonCampagne1_Script", &Campagne1Menu_Bataille::MonCampagne1_Script)
        .Field("EtoilePleine", &Campagne1Menu_Bataille::EtoilePleine)
        .Field("PanelBatailleBonus", &Campagne1Menu_Bataille::PanelBatailleBonus)
        .Method("ClickMoi", &Campagne1Menu_Bataille::ClickMoi);
    // The bonus entry is a type of its own, not a mode of the one above. It has its own
    // MonNumeroBataille and lists no click handler.
    engine::ComponentRegistry::Register<Campagne1Menu_BatailleBonus>("Campagne1Menu_BatailleBonus")
        .Field("MonNumeroBataille", &Campagne1Menu_BatailleBonus::MonNumeroBataille);
    {
        using T = UICampagne1_TableauBataille;
        // MonNumeroBataille is also a field of the two battle entries above. The three are
        // separate members of separate classes, so binding one does not set the others.
        auto t = engine::ComponentRegistry::Register<T>("UICampagne1_TableauBataille");
        t.Field("MonNumeroBataille", &T::MonNumeroBataille);
        t.Field("TexteNomBataille", &T::TexteNomBataille);
        t.Field("TexteBataille", &T::TexteBataille);
        t.Field("MonCendor", &T::MonCendor);
        t.Field("MonBoutonCendor", &T::MonBoutonCendor);
        t.Field("MonNiveauCendor", &T::MonNiveauCendor);
        t.Field("TypePertes", &T::TypePertes);
        t.Field("TypeTours", &T::TypeTours);
        t.Field("BaseEtoile", &T::BaseEtoile);
        t.Field("Etoile", &T::Etoile);
        t.Field("PanelInfosEtoile", &T::PanelInfosEtoile);
        t.Field("TexteTypeTours", &T::TexteTypeTours);
        t.Field("TexteDescriptionEtoile", &T::TexteDescriptionEtoile);
        t.Field("BackgroundBataille", &T::BackgroundBataille);
        t.Field("BackgroundBatailleBonus", &T::BackgroundBatailleBonus);
        t.Field("CarteBataille", &T::CarteBataille);
        t.Field("MonBackgroundBataille", &T::MonBackgroundBataille);
        t.Field("MaCarteBataille", &T::MaCarteBataille);
        // Nine shields cover three figures, killed, lost and turns, at levels 0 to 2. The nine
        // texts after them cross the same figures with Player, Average and Best.
        t.Field("BouclierTueesNv0", &T::BouclierTueesNv0);
        t.Field("BouclierTueesNv1", &T::BouclierTueesNv1);
        t.Field("BouclierTueesNv2", &T::BouclierTueesNv2);
        t.Field("BouclierPerduesNv0", &T::BouclierPerduesNv0);
        t.Field("BouclierPerduesNv1", &T::BouclierPerduesNv1);
        t.Field("BouclierPerduesNv2", &T::BouclierPerduesNv2);
        t.Field("BouclierToursNv0", &T::BouclierToursNv0);
        t.Field("BouclierToursNv1", &T::BouclierToursNv1);
        t.Field("BouclierToursNv2", &T::BouclierToursNv2);
        t.Field("TexteTueesPlayer", &T::TexteTueesPlayer);
        t.Field("TexteTueesAverage", &T::TexteTueesAverage);
        t.Field("TexteTueesBest", &T::TexteTueesBest);
        t.Field("TextePerduesPlayer", &T::TextePerduesPlayer);
        t.Field("TextePerduesAverage", &T::TextePerduesAverage);
        t.Field("TextePerduesBest", &T::TextePerduesBest);
        t.Field("TexteToursPlayer", &T::TexteToursPlayer);
        t.Field("TexteToursAverage", &T::TexteToursAverage);
        t.Field("TexteToursBest", &T::TexteToursBest);
        // Six numbered members instead of a vector, so another one needs a new member and a new
        // line.
        t.Field("Loading1", &T::Loading1);
        t.Field("Loading2", &T::Loading2);
        t.Field("Loading3", &T::Loading3);
        t.Field("Loading4", &T::Loading4);
        t.Field("Loading5", &T::Loading5);
        t.Field("Loading6", &T::Loading6);
        // One sound exists per shield level and is not tied to a figure, so three clips stand
        // beside nine shields. The ending is NV here and Nv on the shields; C++ names are
        // case-sensitive, so the two must not be mixed.
        t.Field("SonBouclierNV0", &T::SonBouclierNV0);
        t.Field("SonBouclierNV1", &T::SonBouclierNV1);
        t.Field("SonBouclierNV2", &T::SonBouclierNV2);
        t.Field("Nbr_Defaites", &T::Nbr_Defaites);
        t.Field("Nbr_Victoires", &T::Nbr_Victoires);
        t.Field("MonBoutonJouer", &T::MonBoutonJouer);
        t.Field("BadgeJouer", &T::BadgeJouer);
        t.Method("AfficheBataille", &T::AfficheBataille);
        t.Method("ClickMoi", &T::ClickMoi);
    }
}

}  // namespace norvane
