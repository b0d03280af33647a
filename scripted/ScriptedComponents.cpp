
/*
 * Builds the registry entries through which scene data refers to the game's scripts, their fields
 * and their methods by name. RegisterScriptedComponents runs a builder chain for each component:
 * Register opens the entry, Inherit names a parent entry, Field ties a string to a data member and
 * Method ties one to a function. Three templates hold what several scripts have in common and turn
 * pointers to members of a shared base into pointers to members of the registered class. The entry
 * Campagne1_Bataille_vierge_script has to come before the scripts that inherit it by name.
 */
#include "scripted/ScriptedComponents.h"

#include "battle/board/Tile.h"
#include "battle/camera/CameraControl.h"
#include "campaign/COUNTER_script.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/ComponentRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "scripted/BattleTestScript.h"
#include "scripted/SupportBatailles.h"
#include "scripted/battles/Bataille_test_script.h"
#include "scripted/battles/Campagne1_Bataille_10_script.h"
#include "scripted/battles/Campagne1_Bataille_11_script.h"
#include "scripted/battles/Campagne1_Bataille_12_script.h"
#include "scripted/battles/Campagne1_Bataille_13_script.h"
#include "scripted/battles/Campagne1_Bataille_1_script.h"
#include "scripted/battles/Campagne1_Bataille_2_script.h"
#include "scripted/battles/Campagne1_Bataille_3_script.h"
#include "scripted/battles/Campagne1_Bataille_4_script.h"
#include "scripted/battles/Campagne1_Bataille_5_script.h"
#include "scripted/battles/Campagne1_Bataille_6_script.h"
#include "scripted/battles/Campagne1_Bataille_7_script.h"
#include "scripted/battles/Campagne1_Bataille_8_script.h"
#include "scripted/battles/Campagne1_Bataille_9_script.h"
#include "scripted/battles/Campagne1_Bataille_Bonus_script.h"
#include "scripted/cinematics/Campagne1_Cinematique.h"
#include "scripted/cinematics/Chargement.h"
#include "scripted/cinematics/Cinematiques.h"
#include "scripted/cinematics/Dialogues.h"
#include "scripted/cinematics/Tutorial_Cinematique_script.h"
#include "scripted/props/AccostageBateau.h"
#include "scripted/props/CameraHelpers.h"
#include "scripted/props/ScenicProps.h"
#include "scripted/props/ScriptPorteB9.h"
#include "scripted/props/audio.h"
#include "scripted/props/exampleSceneScript.h"
#include "scripted/props/lookyHere.h"
#include "scripted/toolbox/Campagne1_Bataille_vierge_script.h"
#include "scripted/toolbox/DepartPath.h"
#include "scripted/tutorial/Tutorial_script.h"
#include "units/Machines_De_Guerre.h"
#include "units/Unit.h"

namespace norvane {

namespace {

// The fields and the button of both slide shows.
template <class T>
void RegisterDiaporama(const char* name) {
    // The fields live on the shared base; the registry takes them as members of T.
    auto champ = []<class F>(F Diaporama::*member) { return static_cast<F T::*>(member); };
    // Campagne1_Cinematique and Cinematiques both come through here, so a field added to this
    // chain reaches both. The type of &Diaporama::Pointeur names Diaporama even where T inherits
    // the member; with T = Cinematiques, champ turns F Diaporama::* into F Cinematiques::*. F is
    // deduced afresh at each call, which lets one lambda serve fields of different types. The cast
    // compiles only while Diaporama is an accessible, unambiguous, non-virtual base of T. The cast
    // on IncrementePointeur spells out its signature, so it would also pick the version without
    // parameters if the name were overloaded.
    engine::ComponentRegistry::Register<T>(name)
        .Field("Pointeur", champ(&Diaporama::Pointeur))
        .Field("MonTexte", champ(&Diaporama::MonTexte))
        .Field("RefTexteInitial", champ(&Diaporama::RefTexteInitial))
        .Field("RefTexteFinal", champ(&Diaporama::RefTexteFinal))
        .Field("MonImage", champ(&Diaporama::MonImage))
        .Field("Images", champ(&Diaporama::Images))
        .Field("NextScene", champ(&Diaporama::NextScene))
        .Field("MonTexteLoading", champ(&Diaporama::MonTexteLoading))
        .Field("MonEcranNoir", champ(&Diaporama::MonEcranNoir))
        .Method("IncrementePointeur", static_cast<void (T::*)()>(&Diaporama::IncrementePointeur));
}

// A story-battle script: the skeleton's fields, and the priestess beside the hero.
template <class S>
engine::ComponentRegistry::Builder<S> RegisterHistoire(const char* name) {
    // The finished entry has up to three layers. For Campagne1_Bataille_2_script, Cendor comes
    // from the parent entry, Pretresse from this chain and MonEclaireur from the Field call that
    // the caller adds. The cast names Ref<Unit> outright, so a change to the type of Pretresse
    // stops this line from compiling until the cast follows. The builder is returned by value,
    // which lets a caller either go on chaining at once or keep it in a local.
    return engine::ComponentRegistry::Register<S>(name)
        .Inherit("Campagne1_Bataille_vierge_script")
        .Field("Pretresse", static_cast<engine::Ref<Unit> S::*>(&BatailleHistoire::Pretresse));
}

// The catapult barrage's scene fields on a script that carries it.
template <class S>
engine::ComponentRegistry::Builder<S>& ChampsBarrage(engine::ComponentRegistry::Builder<S>& b) {
    using C = BarrageCatapultes;
    // Does for BarrageCatapultes what the lambda of the same name does for Diaporama: S inherits
    // the members, but their pointers name the base, and the builder is one for S. A script that
    // does not derive from BarrageCatapultes fails to compile here, so the helper cannot be used
    // on the wrong class by mistake.
    auto champ = []<class F>(F C::*member) { return static_cast<F S::*>(member); };
    // The result refers to the caller's own builder, not to a copy, so fields chained after
    // ChampsBarrage(b4) land in the same entry as these five. The builder therefore has to outlive
    // the chain, which a local in the caller does.
    return b.Field("NbrCatapultes", champ(&C::NbrCatapultes))
        .Field("ObjetCible", champ(&C::ObjetCible))
        .Field("ObjetImpact", champ(&C::ObjetImpact))
        .Field("Son_Catapulte_Installation", champ(&C::Son_Catapulte_Installation))
        .Field("Son_Catapulte_Impact", champ(&C::Son_Catapulte_Impact));
}

}  // namespace

// A parent entry goes ahead of the entries that inherit it. Among the battle scripts the order is
// free, since none of them inherits from another, and they do not stand in numeric order. The
// local aliases shorten the chains and have no effect on the registered strings. Renaming a C++
// member without touching its chain is caught by the compiler; changing a string is not, and scene
// data that still uses the old key would no longer match it. A new battle script belongs below the
// skeleton entry.
void RegisterScriptedComponents() {
    using engine::ComponentRegistry;
    using S = SupportBatailles;
    // Registered as a component of its own: the battle entries below do not inherit it, so these
    // keys belong to an object that carries SupportBatailles and not to the battle script beside
    // it. MonGrosMonstre and FXTransforme appear again under Campagne1_Bataille_13_script, where
    // they are separate members with separate values. The six Method entries make those functions
    // reachable by name, so their strings need the same care as the field keys.
    ComponentRegistry::Register<S>("SupportBatailles")
        .Field("MonCOUNTER_script", &S::MonCOUNTER_script)
        .Field("MonEcranNoir", &S::MonEcranNoir)
        .Field("BandeCine", &S::BandeCine)
        .Field("Selectron", &S::Selectron)
        .Field("MonAudioSource", &S::MonAudioSource)
        .Field("EffetVoyage", &S::EffetVoyage)
        .Field("TextStoryTelling", &S::TextStoryTelling)
        .Field("VignettesStoryTelling", &S::VignettesStoryTelling)
        .Field("TileStoryTelling", &S::TileStoryTelling)
        .Field("SelectronStoryTelling", &S::SelectronStoryTelling)
        .Field("PanelStoryTelling", &S::PanelStoryTelling)
        .Field("ChampsTexte", &S::ChampsTexte)
        .Field("Vignette", &S::Vignette)
        .Field("BipDialogue", &S::BipDialogue)
        .Field("PanelAdvisorGlobal", &S::PanelAdvisorGlobal)
        .Field("PanelAdvisor", &S::PanelAdvisor)
        .Field("ChampsTexteAdvisor", &S::ChampsTexteAdvisor)
        .Field("ChampsTexteCompteurAdvisor", &S::ChampsTexteCompteurAdvisor)
        .Field("ImageAdvisor", &S::ImageAdvisor)
        .Field("TextAdvisor", &S::TextAdvisor)
        .Field("SpritesAdvisor", &S::SpritesAdvisor)
        .Field("OuvertureAdvisorDemarrage", &S::OuvertureAdvisorDemarrage)
        .Field("MaPhase", &S::MaPhase)
        .Field("NoSommeil", &S::NoSommeil)
        .Field("ParticulesReveil", &S::ParticulesReveil)
        .Field("SonFeuPapaisant", &S::SonFeuPapaisant)
        .Field("FXTransforme", &S::FXTransforme)
        .Field("MonGrosMonstre", &S::MonGrosMonstre)
        .Field("GobExploEffet", &S::GobExploEffet)
        .Field("GobExploSon", &S::GobExploSon)
        .Method("FinPhraseStoryTelling", &S::FinPhraseStoryTelling)
        .Method("ChangeTextAdvisor", &S::ChangeTextAdvisor)
        .Method("SwitchAdvisorPref", &S::SwitchAdvisorPref)
        .Method("AffichePanelAdvisor", &S::AffichePanelAdvisor)
        .Method("MasquePanelAdvisor", &S::MasquePanelAdvisor)
        .Method("LancementPanelAdvisor", &S::LancementPanelAdvisor);
    // The parent that the story battles, the bonus battle, Bataille_test_script and the tutorial
    // name in Inherit. Cendor is its single field, and a field added here becomes part of what all
    // of them inherit. It names no parent itself.
    ComponentRegistry::Register<Campagne1_Bataille_vierge_script>("Campagne1_Bataille_vierge_script")
        .Field("Cendor", &Campagne1_Bataille_vierge_script::Cendor);
    // Adds nothing to the common part, so its scene fields are Cendor from the parent and
    // Pretresse from the helper. The returned builder is dropped at once.
    RegisterHistoire<Campagne1_Bataille_12_script>("Campagne1_Bataille_12_script");
    // Has no fields and no parent: the script takes its input from the events it subscribes to in
    // OnEnable, so the name is enough.
    ComponentRegistry::Register<BattleTestScript>("BattleTestScript");
    // Kept in a local because the entry is filled in separate statements, the last of which hands
    // the builder to another class. Register is called directly, not through RegisterHistoire, so
    // this code adds no Pretresse key itself.
    auto bonus = ComponentRegistry::Register<Campagne1_Bataille_Bonus_script>("Campagne1_Bataille_Bonus_script");
    bonus.Inherit("Campagne1_Bataille_vierge_script");
    // The field list is left to BatailleGeneree, so a change to the keys of that part is made
    // there and not in this function.
    BatailleGeneree::RegisterFields(bonus);
    ComponentRegistry::Register<DepartPath>("DepartPath")
        .Field("NomPath", &DepartPath::NomPath)
        .Field("Delai", &DepartPath::Delai)
        .Field("Duree", &DepartPath::Duree);
    // Inherits the skeleton directly, which gives it Cendor but not Pretresse. TasNeigeGros is
    // also a key of Campagne1_Bataille_13_script; the two are registered apart, so renaming one
    // leaves the other as it is.
    ComponentRegistry::Register<Bataille_test_script>("Bataille_test_script")
        .Inherit("Campagne1_Bataille_vierge_script")
        .Field("TasNeigeGros", &Bataille_test_script::TasNeigeGros);
    // The template argument chooses the class and the string chooses the registered name. The
    // compiler does not compare the two, so a copied line needs both changed.
    RegisterDiaporama<Campagne1_Cinematique>("Campagne1_Cinematique");
    RegisterDiaporama<Cinematiques>("Cinematiques");
    // Does not go through RegisterDiaporama and lists no fields, so this entry offers scene data
    // nothing to set beyond the component itself.
    ComponentRegistry::Register<Tutorial_Cinematique_script>("Tutorial_Cinematique_script");
    // Shares the key NextScene with the two slide shows but not their helper, so a change to that
    // key in RegisterDiaporama does not carry over to this entry.
    ComponentRegistry::Register<Chargement>("Chargement").Field("NextScene", &Chargement::NextScene);
    using D = Dialogues;
    // Twelve of the keys form three sets, Intro, 1 and Fin, each with a Unit, Tile, Vignette and
    // Text member. A further set would need all four. The set keys are spelled with "Dialoque"
    // while DialogueBox and the methods have "Dialogue"; the strings follow the members exactly,
    // and a key respelled on its own would stop matching the scene data that uses it.
    ComponentRegistry::Register<D>("Dialogues")
        .Field("Selectron", &D::Selectron)
        .Field("DialogueBox", &D::DialogueBox)
        .Field("VignettePersonnage", &D::VignettePersonnage)
        .Field("NomPersonnage", &D::NomPersonnage)
        .Field("DialoguePersonnage", &D::DialoguePersonnage)
        .Field("UnitDialoqueIntro", &D::UnitDialoqueIntro)
        .Field("TileDialoqueIntro", &D::TileDialoqueIntro)
        .Field("VignetteDialoqueIntro", &D::VignetteDialoqueIntro)
        .Field("TextDialoqueIntro", &D::TextDialoqueIntro)
        .Field("UnitDialoque1", &D::UnitDialoque1)
        .Field("TileDialoque1", &D::TileDialoque1)
        .Field("VignetteDialoque1", &D::VignetteDialoque1)
        .Field("TextDialoque1", &D::TextDialoque1)
        .Field("UnitDialoqueFin", &D::UnitDialoqueFin)
        .Field("TileDialoqueFin", &D::TileDialoqueFin)
        .Field("VignetteDialoqueFin", &D::VignetteDialoqueFin)
        .Field("TextDialoqueFin", &D::TextDialoqueFin)
        .Method("LancementDialogue", &D::LancementDialogue)
        .Method("BoutonFinDialogue", &D::BoutonFinDialogue);
    // The class name is lower case and so is the string. Strings that differ in case are different
    // strings, so the name has to be written this way wherever it is referred to.
    ComponentRegistry::Register<audio>("audio")
        .Field("bpm", &audio::bpm)
        .Field("beatsPerMeasure", &audio::beatsPerMeasure)
        .Field("clips_A", &audio::clips_A)
        .Field("clips_B", &audio::clips_B)
        .Field("clips_trans", &audio::clips_trans);
    using E = exampleSceneScript;
    // Because pow is qualified with E, the key binds the class's own member and not the maths
    // function of that name.
    ComponentRegistry::Register<E>("exampleSceneScript")
        .Field("scale", &E::scale)
        .Field("intensity", &E::intensity)
        .Field("alpha", &E::alpha)
        .Field("alphasub", &E::alphasub)
        .Field("pow", &E::pow)
        .Field("color", &E::color)
        .Field("fogMaterial", &E::fogMaterial);
    // Registered by name alone; it has no values to set from here.
    ComponentRegistry::Register<lookyHere>("lookyHere");
    using B1 = Campagne1_Bataille_1_script;
    // AnimationNomBoss, MaBossMusique and SonFin are also listed for battles 5, 9 and 13, and
    // MonShake and MonBossExplo for 9 and 13. No helper gathers them as ChampsBarrage does for the
    // barrage, so a change meant for all the boss battles has to be repeated in each chain.
    RegisterHistoire<B1>("Campagne1_Bataille_1_script")
        .Field("Orc_Boss", &B1::Orc_Boss)
        .Field("Troll_PorteBaliste", &B1::Troll_PorteBaliste)
        .Field("TileInitiale", &B1::TileInitiale)
        .Field("TileBoss", &B1::TileBoss)
        .Field("TileAltBoss1", &B1::TileAltBoss1)
        .Field("TileAltBoss2", &B1::TileAltBoss2)
        .Field("AnimationNomBoss", &B1::AnimationNomBoss)
        .Field("Encourageurs", &B1::Encourageurs)
        .Field("MonBossExplo", &B1::MonBossExplo)
        .Field("MonShake", &B1::MonShake)
        .Field("MaBossMusique", &B1::MaBossMusique)
        .Field("SonFin", &B1::SonFin);
    using B2 = Campagne1_Bataille_2_script;
    // One field is chained straight onto the temporary builder, which lives until the end of the
    // statement, so no local is needed.
    RegisterHistoire<B2>("Campagne1_Bataille_2_script").Field("MonEclaireur", &B2::MonEclaireur);
    using B3 = Campagne1_Bataille_3_script;
    // Many keys differ by a single digit or letter, such as Batant1Porte2 and Batant2Porte1, or
    // TileClapets, TileClapetG and TileClapetD. Where two members have the same type, a key tied
    // to the wrong one still compiles, so string and member have to be compared by eye.
    // Porte1_Trigger and TriggerPorte1 are two different members, not two spellings of one.
    RegisterHistoire<B3>("Campagne1_Bataille_3_script")
        .Field("SonDeclencheur", &B3::SonDeclencheur)
        .Field("SonPorteBois", &B3::SonPorteBois)
        .Field("SonPorteMetal", &B3::SonPorteMetal)
        .Field("SonCaisse", &B3::SonCaisse)
        .Field("SonDeclencheurReussite", &B3::SonDeclencheurReussite)
        .Field("SonInnondation", &B3::SonInnondation)
        .Field("SonPshit", &B3::SonPshit)
        .Field("MaMusiqueDeFin", &B3::MaMusiqueDeFin)
        .Field("TriggerPorte1", &B3::TriggerPorte1)
        .Field("TriggerClapetGauche", &B3::TriggerClapetGauche)
        .Field("TriggerClapetDroit", &B3::TriggerClapetDroit)
        .Field("Porte1_Trigger", &B3::Porte1_Trigger)
        .Field("Porte1TileA", &B3::Porte1TileA)
        .Field("Porte1TileB", &B3::Porte1TileB)
        .Field("HexClignoPorte1", &B3::HexClignoPorte1)
        .Field("HexClignoClapetG", &B3::HexClignoClapetG)
        .Field("HexClignoClapetD", &B3::HexClignoClapetD)
        .Field("Batant1Porte1", &B3::Batant1Porte1)
        .Field("Batant2Porte1", &B3::Batant2Porte1)
        .Field("Batant1Porte2", &B3::Batant1Porte2)
        .Field("Batant2Porte2", &B3::Batant2Porte2)
        .Field("MaPremiereBalliste", &B3::MaPremiereBalliste)
        .Field("SelectronMaPremiereBalliste", &B3::SelectronMaPremiereBalliste)
        .Field("UniteBaliste", &B3::UniteBaliste)
        .Field("TileBaliste1", &B3::TileBaliste1)
        .Field("TileBaliste2", &B3::TileBaliste2)
        .Field("Caisse1", &B3::Caisse1)
        .Field("Caisse2", &B3::Caisse2)
        .Field("EffetCaisse1", &B3::EffetCaisse1)
        .Field("EffetCaisse2", &B3::EffetCaisse2)
        .Field("TileClapets", &B3::TileClapets)
        .Field("TileClapetG", &B3::TileClapetG)
        .Field("TileClapetD", &B3::TileClapetD)
        .Field("PlaqueGauche", &B3::PlaqueGauche)
        .Field("PlaqueDroit", &B3::PlaqueDroit)
        .Field("TrollPorteBaliste", &B3::TrollPorteBaliste)
        .Field("TileEquipeCachee1", &B3::TileEquipeCachee1)
        .Field("TileEquipeCachee2", &B3::TileEquipeCachee2)
        .Field("TileObservationEquipeCachee", &B3::TileObservationEquipeCachee)
        .Field("Eau", &B3::Eau)
        .Field("Feux", &B3::Feux)
        .Field("Fumees", &B3::Fumees)
        .Field("MonOrcMarteau", &B3::MonOrcMarteau)
        .Field("NbrRenforts", &B3::NbrRenforts);
    using B5 = Campagne1_Bataille_5_script;
    // The keys around Borne come in Gauche and Droite pairs, one pair for Tile and one for Objet,
    // while TypeBorne stands once for the script. Unlike the chains of battles 1, 9 and 13, this
    // one has no MonShake or MonBossExplo, so scene data cannot set those names on it.
    RegisterHistoire<B5>("Campagne1_Bataille_5_script")
        .Field("MonPretreSacrifie", &B5::MonPretreSacrifie)
        .Field("MonAgresseur1", &B5::MonAgresseur1)
        .Field("EffetAttack", &B5::EffetAttack)
        .Field("EspritCC", &B5::EspritCC)
        .Field("EspritDist", &B5::EspritDist)
        .Field("NbrEspritsVague", &B5::NbrEspritsVague)
        .Field("EspritBoss", &B5::EspritBoss)
        .Field("MaBossTile", &B5::MaBossTile)
        .Field("MaBossMusique", &B5::MaBossMusique)
        .Field("SonFin", &B5::SonFin)
        .Field("MonMur", &B5::MonMur)
        .Field("MonEffetDestructionMur", &B5::MonEffetDestructionMur)
        .Field("MonMurCasse", &B5::MonMurCasse)
        .Field("AnimationNomBoss", &B5::AnimationNomBoss)
        .Field("TypeBorne", &B5::TypeBorne)
        .Field("TileBorneGauche", &B5::TileBorneGauche)
        .Field("TileBorneDroite", &B5::TileBorneDroite)
        .Field("ObjetBorneGauche", &B5::ObjetBorneGauche)
        .Field("ObjetBorneDroite", &B5::ObjetBorneDroite)
        .Field("EffetBonusArmure1", &B5::EffetBonusArmure1)
        .Field("EffetBonusArmure2", &B5::EffetBonusArmure2)
        .Field("BonusArmure", &B5::BonusArmure)
        .Field("MalusArmure", &B5::MalusArmure)
        .Field("AllumagePylone", &B5::AllumagePylone)
        .Field("Eboulement", &B5::Eboulement)
        .Field("SonResurection", &B5::SonResurection);
    using B8 = Campagne1_Bataille_8_script;
    // Each barricade from 1 to 3 has five numbered keys: for barricade 2 they are
    // DensiteEnnemisBarricade2, barricade2, Explobarricade2, barricade2Detruite and
    // SpawnTilesBarricade2. The Tour and Tile keys use words instead of digits, as in
    // TourExplosionSecondeBarricade and TileSecondeBarricade, so a search for the number does not
    // find them. The b of barricade2 and Explobarricade2 is lower case in member and string alike.
    RegisterHistoire<B8>("Campagne1_Bataille_8_script")
        .Field("TourPremierGobExplosif", &B8::TourPremierGobExplosif)
        .Field("TourExplosionSecondeBarricade", &B8::TourExplosionSecondeBarricade)
        .Field("TourExplosionTroisiemeBarricade", &B8::TourExplosionTroisiemeBarricade)
        .Field("DensiteEnnemisBarricade1", &B8::DensiteEnnemisBarricade1)
        .Field("DensiteEnnemisBarricade2", &B8::DensiteEnnemisBarricade2)
        .Field("DensiteEnnemisBarricade3", &B8::DensiteEnnemisBarricade3)
        .Field("barricade1", &B8::barricade1)
        .Field("barricade2", &B8::barricade2)
        .Field("barricade3", &B8::barricade3)
        .Field("Explobarricade1", &B8::Explobarricade1)
        .Field("Explobarricade2", &B8::Explobarricade2)
        .Field("Explobarricade3", &B8::Explobarricade3)
        .Field("barricade1Detruite", &B8::barricade1Detruite)
        .Field("barricade2Detruite", &B8::barricade2Detruite)
        .Field("barricade3Detruite", &B8::barricade3Detruite)
        .Field("SonExploGob", &B8::SonExploGob)
        .Field("TileIntro", &B8::TileIntro)
        .Field("TileSecondeBarricade", &B8::TileSecondeBarricade)
        .Field("TileTroisiemeBarricade", &B8::TileTroisiemeBarricade)
        .Field("SpawnTilesBarricade1", &B8::SpawnTilesBarricade1)
        .Field("SpawnTilesBarricade2", &B8::SpawnTilesBarricade2)
        .Field("SpawnTilesBarricade3", &B8::SpawnTilesBarricade3)
        .Field("SpawnTilesCitadelle", &B8::SpawnTilesCitadelle)
        .Field("OrcCC", &B8::OrcCC)
        .Field("OrcDist", &B8::OrcDist)
        .Field("Gob", &B8::Gob)
        .Field("GobExplo", &B8::GobExplo)
        .Field("Patrouilleur", &B8::Patrouilleur)
        .Field("Guarde", &B8::Guarde)
        .Field("MaMachine", &B8::MaMachine)
        .Field("HexSortie", &B8::HexSortie)
        .Field("TilesSortie", &B8::TilesSortie)
        .Field("SonSortie", &B8::SonSortie);
    using B9 = Campagne1_Bataille_9_script;
    // MonSoigneurOrc and MonSoigneurBoss are separate members, as are DestinationGauche and
    // DestinationCentre; there is no third destination key. ScriptPorteB9 below is a component of
    // its own, and its values are not reached through this entry.
    RegisterHistoire<B9>("Campagne1_Bataille_9_script")
        .Field("MaPorteAnimee", &B9::MaPorteAnimee)
        .Field("Vague1", &B9::Vague1)
        .Field("MonSoigneurOrc", &B9::MonSoigneurOrc)
        .Field("MonLancierOrc", &B9::MonLancierOrc)
        .Field("MonJavelinierOrc", &B9::MonJavelinierOrc)
        .Field("MonSoigneurBoss", &B9::MonSoigneurBoss)
        .Field("DestinationGauche", &B9::DestinationGauche)
        .Field("DestinationCentre", &B9::DestinationCentre)
        .Field("AnimationNomBoss", &B9::AnimationNomBoss)
        .Field("MaBossMusique", &B9::MaBossMusique)
        .Field("SonFin", &B9::SonFin)
        .Field("MonPatrouilleur", &B9::MonPatrouilleur)
        .Field("TilePatrouilleur", &B9::TilePatrouilleur)
        .Field("MonShake", &B9::MonShake)
        .Field("MonBossExplo", &B9::MonBossExplo);
    // FactionManager is a data member here, although a class in the battle code has the same name;
    // qualifying it with ScriptPorteB9 selects the member. Choc and Ouverture are registered as
    // methods, so they can be called by name without this code knowing the caller.
    ComponentRegistry::Register<ScriptPorteB9>("ScriptPorteB9")
        .Field("FumeeChoc", &ScriptPorteB9::FumeeChoc)
        .Field("SonChoc", &ScriptPorteB9::SonChoc)
        .Field("FumeeOuverture", &ScriptPorteB9::FumeeOuverture)
        .Field("SonOuverture", &ScriptPorteB9::SonOuverture)
        .Field("FactionManager", &ScriptPorteB9::FactionManager)
        .Method("Choc", &ScriptPorteB9::Choc)
        .Method("Ouverture", &ScriptPorteB9::Ouverture);
    using B10 = Campagne1_Bataille_10_script;
    // The three TileStep keys are separate members and not a list, so a fourth step would need a
    // member and a line here.
    RegisterHistoire<B10>("Campagne1_Bataille_10_script")
        .Field("TileStep1", &B10::TileStep1)
        .Field("TileStep2", &B10::TileStep2)
        .Field("TileStep3", &B10::TileStep3)
        .Field("FeuReserve", &B10::FeuReserve)
        .Field("FeuCatapulte", &B10::FeuCatapulte)
        .Field("Bateau", &B10::Bateau);
    // Cendor and Pretresse are members of this component, not inherited ones: the chain has no
    // Inherit. Setting them on a battle script does not set them here, so scene data gives them
    // again.
    ComponentRegistry::Register<AccostageBateau>("AccostageBateau")
        .Field("Cendor", &AccostageBateau::Cendor)
        .Field("Mage", &AccostageBateau::Mage)
        .Field("Pretresse", &AccostageBateau::Pretresse)
        .Field("FactionM", &AccostageBateau::FactionM)
        .Method("SortieduBateau", &AccostageBateau::SortieduBateau);
    // Has two values and no method, while ShakeCamera, next, has a method and no values. They are
    // separate entries, and neither inherits the other.
    ComponentRegistry::Register<AutoShakeCamera>("AutoShakeCamera")
        .Field("Duree", &AutoShakeCamera::Duree)
        .Field("Delay", &AutoShakeCamera::Delay);
    ComponentRegistry::Register<ShakeCamera>("ShakeCamera").Method("TremblementCamera", &ShakeCamera::TremblementCamera);
    // The keys min and max are bound one by one, and registration does not compare them, so
    // keeping them in order is up to the scene data.
    ComponentRegistry::Register<RandomRotate_Turret>("RandomRotate_Turret")
        .Field("rotateAxis", &RandomRotate_Turret::rotateAxis)
        .Field("min", &RandomRotate_Turret::min)
        .Field("max", &RandomRotate_Turret::max);
    ComponentRegistry::Register<Rotate>("Rotate").Field("speed", &Rotate::speed);
    // Limits are offered for Y alone; there is no minimumX or maximumX key. The doubled k belongs
    // to the registered name as well as to the class.
    ComponentRegistry::Register<MouseLookk>("MouseLookk")
        .Field("axes", &MouseLookk::axes)
        .Field("sensitivityX", &MouseLookk::sensitivityX)
        .Field("sensitivityY", &MouseLookk::sensitivityY)
        .Field("minimumY", &MouseLookk::minimumY)
        .Field("maximumY", &MouseLookk::maximumY);
    ComponentRegistry::Register<CameraController>("CameraController")
        .Field("moveSpeed", &CameraController::moveSpeed)
        .Field("zoomSpeed", &CameraController::zoomSpeed);
    // Like CaisseDestructible after it, needs just its name here, as neither has a field or method
    // in the registry.
    ComponentRegistry::Register<CombineMesh>("CombineMesh");
    ComponentRegistry::Register<CaisseDestructible>("CaisseDestructible");
    using CPD = ClasseProjectileDecors;
    // Besides MonProjectileDecors, the keys are five Min and Max pairs: MaFrequence, X, Y, Z and
    // Angle. Each bound is a field of its own, so scene data that changes one end of a range
    // leaves the other as it was.
    ComponentRegistry::Register<CPD>("ClasseProjectileDecors")
        .Field("MonProjectileDecors", &CPD::MonProjectileDecors)
        .Field("MaFrequenceMin", &CPD::MaFrequenceMin)
        .Field("MaFrequenceMax", &CPD::MaFrequenceMax)
        .Field("XMin", &CPD::XMin)
        .Field("XMax", &CPD::XMax)
        .Field("YMin", &CPD::YMin)
        .Field("YMax", &CPD::YMax)
        .Field("ZMin", &CPD::ZMin)
        .Field("ZMax", &CPD::ZMax)
        .Field("AngleMin", &CPD::AngleMin)
        .Field("AngleMax", &CPD::AngleMax);
    ComponentRegistry::Register<GenerateurVent>("GenerateurVent")
        .Field("MaHauteurMoyenne", &GenerateurVent::MaHauteurMoyenne)
        .Field("FrequenceMax", &GenerateurVent::FrequenceMax)
        .Field("ventBoucle", &GenerateurVent::ventBoucle)
        .Field("ventDroit", &GenerateurVent::ventDroit);
    ComponentRegistry::Register<GoblinEffetExplosion>("GoblinEffetExplosion")
        .Field("MonEffet", &GoblinEffetExplosion::MonEffet)
        .Field("MonProjector", &GoblinEffetExplosion::MonProjector)
        .Field("MonSon", &GoblinEffetExplosion::MonSon);
    using T = Tutorial_script;
    // Takes Cendor from the skeleton and, not being registered through RegisterHistoire, gets no
    // Pretresse key. UniteCendor and TileCendor are further members and do not replace the
    // inherited Cendor. The arrows fleche1 to fleche9 and the types UniteType1 to UniteType4 are
    // single members, so each has its own line, and a new one has to be added in the class and
    // here. ClickMoi is the one function of the script reachable by name.
    ComponentRegistry::Register<T>("Tutorial_script")
        .Inherit("Campagne1_Bataille_vierge_script")
        .Field("ListeTilesAutorisees", &T::ListeTilesAutorisees)
        .Field("Allie1", &T::Allie1)
        .Field("UniteType1", &T::UniteType1)
        .Field("UniteType2", &T::UniteType2)
        .Field("UniteType3", &T::UniteType3)
        .Field("UniteType4", &T::UniteType4)
        .Field("UniteCendor", &T::UniteCendor)
        .Field("TileChevalier", &T::TileChevalier)
        .Field("TileLancier", &T::TileLancier)
        .Field("TileCharge", &T::TileCharge)
        .Field("TileChevalierFin", &T::TileChevalierFin)
        .Field("TileCendor", &T::TileCendor)
        .Field("FenetreTuto", &T::FenetreTuto)
        .Field("TitreTuto", &T::TitreTuto)
        .Field("TexteTuto", &T::TexteTuto)
        .Field("BoutonTutoObj", &T::BoutonTutoObj)
        .Field("BlocClick", &T::BlocClick)
        .Field("Cache_ButtonEnd", &T::Cache_ButtonEnd)
        .Field("Cache_ButtonsCompetences", &T::Cache_ButtonsCompetences)
        .Field("HexsChargeTuto", &T::HexsChargeTuto)
        .Field("fleche1", &T::fleche1)
        .Field("fleche2", &T::fleche2)
        .Field("fleche3", &T::fleche3)
        .Field("fleche4", &T::fleche4)
        .Field("fleche5", &T::fleche5)
        .Field("fleche6", &T::fleche6)
        .Field("fleche7", &T::fleche7)
        .Field("fleche8", &T::fleche8)
        .Field("fleche9", &T::fleche9)
        .Field("SonReussite", &T::SonReussite)
        .Field("SonVictoire", &T::SonVictoire)
        .Method("ClickMoi", &T::ClickMoi);
    using B6 = Campagne1_Bataille_6_script;
    // Six series run from 1 to 3: TileEgout, SpawnTilesEgout, TagEgout, LumiereEgout,
    // EboulementEgout and RocherEgout. TileVisualEgout2 stands outside that pattern, with no
    // counterpart for 1 or 3, so it should not be taken for part of a series when the lines are
    // copied or reordered.
    RegisterHistoire<B6>("Campagne1_Bataille_6_script")
        .Field("TileEgout1", &B6::TileEgout1)
        .Field("TileEgout2", &B6::TileEgout2)
        .Field("TileEgout3", &B6::TileEgout3)
        .Field("TileVisualEgout2", &B6::TileVisualEgout2)
        .Field("SpawnTilesEgout1", &B6::SpawnTilesEgout1)
        .Field("SpawnTilesEgout2", &B6::SpawnTilesEgout2)
        .Field("SpawnTilesEgout3", &B6::SpawnTilesEgout3)
        .Field("TagEgout1", &B6::TagEgout1)
        .Field("TagEgout2", &B6::TagEgout2)
        .Field("TagEgout3", &B6::TagEgout3)
        .Field("LumiereEgout1", &B6::LumiereEgout1)
        .Field("LumiereEgout2", &B6::LumiereEgout2)
        .Field("LumiereEgout3", &B6::LumiereEgout3)
        .Field("EboulementEgout1", &B6::EboulementEgout1)
        .Field("EboulementEgout2", &B6::EboulementEgout2)
        .Field("EboulementEgout3", &B6::EboulementEgout3)
        .Field("RocherEgout1", &B6::RocherEgout1)
        .Field("RocherEgout2", &B6::RocherEgout2)
        .Field("RocherEgout3", &B6::RocherEgout3)
        .Field("SonEboulementPetit", &B6::SonEboulementPetit)
        .Field("SonReussite", &B6::SonReussite)
        .Field("GobelinCC", &B6::GobelinCC)
        .Field("GobelinDist", &B6::GobelinDist)
        .Field("GobelinMonteTroll", &B6::GobelinMonteTroll);
    using B7 = Campagne1_Bataille_7_script;
    // Vagues and SpawnSpots go through Custom, which is given LireVagues and LireSpawnSpots in
    // place of plain data members, so changing how those keys are read means changing these
    // functions. The other keys use Field and bind a member directly. Son_Catapulte_Impact is also
    // one of the barrage keys, but this script lists it itself and does not call ChampsBarrage, so
    // NbrCatapultes, ObjetCible and the rest of that set are not added here.
    RegisterHistoire<B7>("Campagne1_Bataille_7_script")
        .Custom("Vagues", &B7::LireVagues)
        .Custom("SpawnSpots", &B7::LireSpawnSpots)
        .Field("ListeEscaliers", &B7::ListeEscaliers)
        .Field("TourMax", &B7::TourMax)
        .Field("NbrOrcsDefaite", &B7::NbrOrcsDefaite)
        .Field("UIDecompteOrcs", &B7::UIDecompteOrcs)
        .Field("TextNbrOrcsPasses", &B7::TextNbrOrcsPasses)
        .Field("TextNbrOrcsDefaite", &B7::TextNbrOrcsDefaite)
        .Field("SonOrcPlus", &B7::SonOrcPlus)
        .Field("MaCatapulte", &B7::MaCatapulte)
        .Field("LocCatapultes", &B7::LocCatapultes)
        .Field("Son_Catapulte_Impact", &B7::Son_Catapulte_Impact);
    using B13 = Campagne1_Bataille_13_script;
    // MonPetitMonstre and MonGrosMonstre are two members, and the second, like FXTransforme,
    // repeats a key of SupportBatailles without sharing its value. The boss keys are listed again
    // here for the same reason as in battle 1: no common base entry supplies them. MaTileMonstre,
    // MaTileOrcs, TileCendorFin and TilePretresseFin are four separate members too.
    RegisterHistoire<B13>("Campagne1_Bataille_13_script")
        .Field("MonPetitMonstre", &B13::MonPetitMonstre)
        .Field("MonGrosMonstre", &B13::MonGrosMonstre)
        .Field("MaTileMonstre", &B13::MaTileMonstre)
        .Field("FXTransforme", &B13::FXTransforme)
        .Field("MaTileOrcs", &B13::MaTileOrcs)
        .Field("OrcNecro", &B13::OrcNecro)
        .Field("OrcSquelette", &B13::OrcSquelette)
        .Field("OrcSoigneur", &B13::OrcSoigneur)
        .Field("OrcEclaireur", &B13::OrcEclaireur)
        .Field("OrcLanceur", &B13::OrcLanceur)
        .Field("TasNeige", &B13::TasNeige)
        .Field("TasNeigeGros", &B13::TasNeigeGros)
        .Field("MaBossMusique", &B13::MaBossMusique)
        .Field("AnimationNomBoss", &B13::AnimationNomBoss)
        .Field("SonFin", &B13::SonFin)
        .Field("MonShake", &B13::MonShake)
        .Field("MonBossExplo", &B13::MonBossExplo)
        .Field("MusiqueDeFete", &B13::MusiqueDeFete)
        .Field("MonTexte", &B13::MonTexte)
        .Field("DecorsDebut", &B13::DecorsDebut)
        .Field("DecorsFin", &B13::DecorsFin)
        .Field("TileCendorFin", &B13::TileCendorFin)
        .Field("TilePretresseFin", &B13::TilePretresseFin)
        .Field("MonMaskNoir", &B13::MonMaskNoir);
    using B4 = Campagne1_Bataille_4_script;
    // Held in a local because ChampsBarrage takes a non-const reference, to which the temporary
    // returned by RegisterHistoire cannot bind. Writing both calls as one nested expression would
    // not compile.
    auto b4 = RegisterHistoire<B4>("Campagne1_Bataille_4_script");
    // The barrage keys come first, then the script's own. Near twins need care: Porte1TileA and
    // Porte1PrisonTileA are different members, as are MonPrisonnier1, TileMonPrisonnier1 and
    // UnitPrisonnier1. The series are not all equally long: Porte1Prison has tiles A to C but
    // Porte2Prison only A and B, Prison1 has three PorteCellule keys and Prison2 two, and
    // TileEcurieDroite stops at 2 where Centre and Gauche reach 3.
    ChampsBarrage(b4)
        .Field("SonPorte", &B4::SonPorte)
        .Field("SonDeclencheur", &B4::SonDeclencheur)
        .Field("SonDeclencheurReussite", &B4::SonDeclencheurReussite)
        .Field("SonFin", &B4::SonFin)
        .Field("CibleCatapulteTour1", &B4::CibleCatapulteTour1)
        .Field("Geolier1", &B4::Geolier1)
        .Field("MonGeolier", &B4::MonGeolier)
        .Field("TilePrison2_1", &B4::TilePrison2_1)
        .Field("TilePrison2_2", &B4::TilePrison2_2)
        .Field("TilePrison2_3", &B4::TilePrison2_3)
        .Field("TilePrison2_4", &B4::TilePrison2_4)
        .Field("TilePrison2_5", &B4::TilePrison2_5)
        .Field("Porte1TileA", &B4::Porte1TileA)
        .Field("Porte1TileB", &B4::Porte1TileB)
        .Field("Porte2TileA", &B4::Porte2TileA)
        .Field("Porte2TileB", &B4::Porte2TileB)
        .Field("PortePrison1_Trigger", &B4::PortePrison1_Trigger)
        .Field("PortePrison2_Trigger", &B4::PortePrison2_Trigger)
        .Field("HexClignoPortePrison1", &B4::HexClignoPortePrison1)
        .Field("HexClignoPortePrison2", &B4::HexClignoPortePrison2)
        .Field("Porte1PrisonTileA", &B4::Porte1PrisonTileA)
        .Field("Porte1PrisonTileB", &B4::Porte1PrisonTileB)
        .Field("Porte1PrisonTileC", &B4::Porte1PrisonTileC)
        .Field("Porte2PrisonTileA", &B4::Porte2PrisonTileA)
        .Field("Porte2PrisonTileB", &B4::Porte2PrisonTileB)
        .Field("MonPrisonnier1", &B4::MonPrisonnier1)
        .Field("MonPrisonnier2", &B4::MonPrisonnier2)
        .Field("MonPrisonnier3", &B4::MonPrisonnier3)
        .Field("MonPrisonnier4", &B4::MonPrisonnier4)
        .Field("TileMonPrisonnier1", &B4::TileMonPrisonnier1)
        .Field("TileMonPrisonnier2", &B4::TileMonPrisonnier2)
        .Field("TileMonPrisonnier3", &B4::TileMonPrisonnier3)
        .Field("TileMonPrisonnier4", &B4::TileMonPrisonnier4)
        .Field("UnitPrisonnier1", &B4::UnitPrisonnier1)
        .Field("UnitPrisonnier2", &B4::UnitPrisonnier2)
        .Field("UnitPrisonnier3", &B4::UnitPrisonnier3)
        .Field("UnitPrisonnier4", &B4::UnitPrisonnier4)
        .Field("TileEcurieDroite1", &B4::TileEcurieDroite1)
        .Field("TileEcurieDroite2", &B4::TileEcurieDroite2)
        .Field("TileEcurieCentre1", &B4::TileEcurieCentre1)
        .Field("TileEcurieCentre2", &B4::TileEcurieCentre2)
        .Field("TileEcurieCentre3", &B4::TileEcurieCentre3)
        .Field("TileEcurieGauche1", &B4::TileEcurieGauche1)
        .Field("TileEcurieGauche2", &B4::TileEcurieGauche2)
        .Field("TileEcurieGauche3", &B4::TileEcurieGauche3)
        .Field("MonOrcMarteau", &B4::MonOrcMarteau)
        .Field("MonGoblinChamane", &B4::MonGoblinChamane)
        .Field("cheval", &B4::cheval)
        .Field("ToitPrison1", &B4::ToitPrison1)
        .Field("ToitPrison2", &B4::ToitPrison2)
        .Field("TriggerPrison1", &B4::TriggerPrison1)
        .Field("TriggerPrison2", &B4::TriggerPrison2)
        .Field("PortePrison1BatantG", &B4::PortePrison1BatantG)
        .Field("PortePrison1BatantD", &B4::PortePrison1BatantD)
        .Field("PortePrison2BatantG", &B4::PortePrison2BatantG)
        .Field("PortePrison2BatantD", &B4::PortePrison2BatantD)
        .Field("PorteCellule1Prison1", &B4::PorteCellule1Prison1)
        .Field("PorteCellule2Prison1", &B4::PorteCellule2Prison1)
        .Field("PorteCellule3Prison1", &B4::PorteCellule3Prison1)
        .Field("PorteCellule1Prison2", &B4::PorteCellule1Prison2)
        .Field("PorteCellule2Prison2", &B4::PorteCellule2Prison2)
        .Field("PorteEcurie1", &B4::PorteEcurie1)
        .Field("PorteEcurie2", &B4::PorteEcurie2)
        .Field("PorteEcurie3", &B4::PorteEcurie3);
    using B11 = Campagne1_Bataille_11_script;
    // Same two steps as for battle 4: a named builder first, then the barrage fields added to it
    // by reference.
    auto b11 = RegisterHistoire<B11>("Campagne1_Bataille_11_script");
    // TileSysteme, Declencheur and FumeeTrigger each run from 1 to 4, so one system takes three
    // keys with the same digit. Catapulte1 to Catapulte3 are this script's own members, whereas
    // NbrCatapultes comes from the barrage base; registration ties no value of one to the other.
    // Ennemis and TilesEnnemis are likewise bound separately.
    ChampsBarrage(b11)
        .Field("TileSysteme1", &B11::TileSysteme1)
        .Field("TileSysteme2", &B11::TileSysteme2)
        .Field("TileSysteme3", &B11::TileSysteme3)
        .Field("TileSysteme4", &B11::TileSysteme4)
        .Field("Declencheur1", &B11::Declencheur1)
        .Field("Declencheur2", &B11::Declencheur2)
        .Field("Declencheur3", &B11::Declencheur3)
        .Field("Declencheur4", &B11::Declencheur4)
        .Field("FumeeTrigger1", &B11::FumeeTrigger1)
        .Field("FumeeTrigger2", &B11::FumeeTrigger2)
        .Field("FumeeTrigger3", &B11::FumeeTrigger3)
        .Field("FumeeTrigger4", &B11::FumeeTrigger4)
        .Field("SonDeclencheur", &B11::SonDeclencheur)
        .Field("SonChoc", &B11::SonChoc)
        .Field("PortePont", &B11::PortePont)
        .Field("PortePontCassee", &B11::PortePontCassee)
        .Field("Catapulte1", &B11::Catapulte1)
        .Field("Catapulte2", &B11::Catapulte2)
        .Field("Catapulte3", &B11::Catapulte3)
        .Field("Ennemis", &B11::Ennemis)
        .Field("MatileTop", &B11::MatileTop)
        .Field("MatileBottom", &B11::MatileBottom)
        .Field("TilesEnnemis", &B11::TilesEnnemis)
        .Field("EnnemiTroll", &B11::EnnemiTroll)
        .Field("EnnemiSoigneur", &B11::EnnemiSoigneur)
        .Field("EnnemiLanceur", &B11::EnnemiLanceur)
        .Field("EnnemiGobMonte", &B11::EnnemiGobMonte)
        .Field("Aha", &B11::Aha)
        .Field("AhaAnime", &B11::AhaAnime)
        .Field("FumeeAha", &B11::FumeeAha);
}

}  // namespace norvane
