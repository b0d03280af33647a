/*
 * Ties the string names used in scene files to the C++ classes, members and handlers of the game
 * modes. RegisterModesComponents is the single entry point: it runs the two local helpers for the
 * battle scripts, then the Register functions of classes that list their own members, and finally
 * describes the campaign unit screens in place. Each entry pairs a string with a member pointer.
 * The compiler checks the pointer but not the string, so a renamed C++ member must keep its old
 * string for existing scenes to go on loading.
 */
#include "modes/ModesComponents.h"

#include "battle/board/Tile.h"
#include "modes/Campaign.h"
#include "modes/Dailyrun_GestionBoutique.h"
#include "modes/GestionBoutique.h"
#include "modes/Script_ParametresModeFree.h"
#include "modes/StatsModes.h"
#include "modes/UICampaign.h"
#include "modes/UICampaignUnit.h"
#include "modes/UICampaignUnitStats.h"
#include "modes/daily/DailyComponents.h"
#include "modes/daily/Dailyrun_GameOver.h"
#include "modes/daily/Dailyrun_script.h"
#include "modes/skirmish/Mode_Death_script.h"
#include "modes/skirmish/Mode_Free_script.h"
#include "modes/skirmish/SupportModes.h"
#include "modes/skirmish/Victoire_Mode_Free.h"
#include "platform/ComponentRegistry.h"
#include "ui/panels/UICompteurTour.h"
#include "units/Machines_De_Guerre.h"

namespace norvane {

namespace {

// The daily battle and its result panel; the challenge screen's classes register with the daily folder.
void RegisterDailyBattleComponents() {
    using D = Dailyrun_script;
    // The parent is given by its registered string, not by the C++ base class, so a misspelt name
    // would still compile. Only what the daily battle adds to that parent is listed here. A new
    // member that a scene must fill needs its own line, otherwise the scene has no name to reach
    // it by.
    engine::ComponentRegistry::Register<D>("Dailyrun_script")
        .Inherit("Campagne1_Bataille_vierge_script")
        .Field("NumeroBataille", &D::NumeroBataille)
        .Field("MaxPrestige", &D::MaxPrestige)
        .Field("Text_Dailyrun_Point", &D::Text_Dailyrun_Point)
        .Field("MonDailyrun_GameOver", &D::MonDailyrun_GameOver)
        .Field("travees", &D::travees)
        .Field("Obstacles", &D::Obstacles)
        .Field("TilesRenforts", &D::TilesRenforts)
        .Field("UnitesRenforts", &D::UnitesRenforts)
        .Field("TourRenforts", &D::TourRenforts)
        .Field("MaMachines_De_Guerre", &D::MaMachines_De_Guerre)
        .Field("Object_Points_1", &D::Object_Points_1)
        .Field("Object_Points_3", &D::Object_Points_3)
        .Field("Object_Points_10", &D::Object_Points_10)
        .Field("Object_Drapeau", &D::Object_Drapeau)
        .Field("TilesDeployAI", &D::TilesDeployAI)
        .Field("meteo", &D::meteo)
        .Field("MonUICompteurTour", &D::MonUICompteurTour)
        .Field("SonEmmeraude", &D::SonEmmeraude)
        .Field("Fenetre_Annonce", &D::Fenetre_Annonce)
        .Field("Text_Annonce", &D::Text_Annonce)
        .Field("Icon_Jour", &D::Icon_Jour)
        .Field("Icon_Nuit", &D::Icon_Nuit)
        .Field("SonResurection", &D::SonResurection)
        .Field("EspritCC", &D::EspritCC)
        .Field("EspritDeathEffect", &D::EspritDeathEffect);
    using G = Dailyrun_GameOver;
    // No parent is named for this panel, so the chain below is all that this entry offers to a
    // scene. All nine entries are Text_ fields and there is no Method, so no handler is exposed
    // through it.
    engine::ComponentRegistry::Register<G>("Dailyrun_GameOver")
        .Field("Text_valeur_prestige_kills", &G::Text_valeur_prestige_kills)
        .Field("Text_valeur_prestige_emeraudes", &G::Text_valeur_prestige_emeraudes)
        .Field("Text_valeur_prestige_Objectif_Label", &G::Text_valeur_prestige_Objectif_Label)
        .Field("Text_valeur_prestige_Objectif", &G::Text_valeur_prestige_Objectif)
        .Field("Text_valeur_multiplicateur_rubis", &G::Text_valeur_multiplicateur_rubis)
        .Field("Text_valeur_total_rubis", &G::Text_valeur_total_rubis)
        .Field("Text_valeur_medaille", &G::Text_valeur_medaille)
        .Field("Text_valeur_multiplicateur_medaille", &G::Text_valeur_multiplicateur_medaille)
        .Field("Text_valeur_total_medaille", &G::Text_valeur_total_medaille);
    // Registered by name alone: a scene can place this component, but this entry gives it no field
    // to fill and no handler to call.
    engine::ComponentRegistry::Register<GameOverPanelVictoireScript>("GameOverPanelVictoireScript");
}

// The Classic battle, and the Defence battle with its return tiles besides.
void RegisterSkirmishBattleComponents() {
    using S = Mode_Free_script;
    // The entry is held in a variable, unlike the others here, because BatailleGeneree has to add
    // to the same registration before the chain goes on.
    auto classic = engine::ComponentRegistry::Register<S>("Mode_Free_script");
    classic.Inherit("Campagne1_Bataille_vierge_script");
    // Adds the fields that BatailleGeneree lists for itself, so they are not repeated below. A
    // field added there reaches this entry without a change here.
    BatailleGeneree::RegisterFields(classic);
    classic.Field("MaMachines_De_Guerre", &S::MaMachines_De_Guerre)
        .Field("TilesDeployAI", &S::TilesDeployAI)
        .Field("meteo", &S::meteo);
    // The parent string must match the name registered just above, since Defence builds on the
    // Classic entry and adds a single field of its own. Keeping Classic first means the parent's
    // name is already known when this line runs.
    engine::ComponentRegistry::Register<Mode_Death_script>("Mode_Death_script")
        .Inherit("Mode_Free_script")
        .Field("TilesDeployRenfortsAI", &Mode_Death_script::TilesDeployRenfortsAI);
}

}  // namespace

// Has to run before a scene that uses these components is loaded, because the scene finds them by
// the names recorded here. The battle scripts come first, then the self-registering classes, then
// the three campaign entries written out below.
void RegisterModesComponents() {
    RegisterDailyBattleComponents();
    RegisterSkirmishBattleComponents();
    // Brings in more than the settings: the same call also registers ModeFreeKeeper,
    // Chargement_Mode_Free and Mode_Free_BoutonCancel.
    Script_ParametresModeFree::Register();
    StatsModes::Register();
    GestionBoutique::Register();
    Dailyrun_GestionBoutique::Register();
    SupportModes::Register();
    Victoire_Mode_Free::Register();
    Campaign::Register();
    RegisterDailyComponents();
    using U = UICampaignUnit;
    // The two button lists go through Custom with ReadButtons, which takes the class and the
    // member pointer as template arguments, while the plain members use Field. The Method names
    // are the ones a scene's buttons call, so they are as fixed as the field names.
    engine::ComponentRegistry::Register<U>("UICampaignUnit")
        .Field("Budget", &U::Budget)
        .Field("AffBudget", &U::AffBudget)
        .Field("campaign", &U::campaign)
        .Field("unitStats", &U::unitStats)
        .Custom("unitItemList", ReadButtons<U, &U::unitItemList>)
        .Custom("selectedItemList", ReadButtons<U, &U::selectedItemList>)
        .Field("selectHighlightAllUnitT", &U::selectHighlightAllUnitT)
        .Field("selectHighlightSelectedT", &U::selectHighlightSelectedT)
        .Field("buttonAdd", &U::buttonAdd)
        .Field("buttonRemove", &U::buttonRemove)
        .Method("OnAllItemButton", &U::OnAllItemButton)
        .Method("OnSelectedItemButton", &U::OnSelectedItemButton)
        .Method("OnAddButton", &U::OnAddButton)
        .Method("OnRemoveButton", &U::OnRemoveButton);
    using S = UICampaignUnitStats;
    // Only abilityButtonList needs a reader of its own. The hover handlers come as a pair, one for
    // entering an ability button and one for leaving it, and a scene has to name both.
    engine::ComponentRegistry::Register<S>("UICampaignUnitStats")
        .Field("lbName", &S::lbName)
        .Field("lbLevel", &S::lbLevel)
        .Field("lbDesp", &S::lbDesp)
        .Field("TTvignette", &S::TTvignette)
        .Field("TTpv", &S::TTpv)
        .Field("TTmvt", &S::TTmvt)
        .Field("TTarmure", &S::TTarmure)
        .Field("TTforceCC", &S::TTforceCC)
        .Field("TTportee", &S::TTportee)
        .Field("TTatt", &S::TTatt)
        .Field("TTcontreAtt", &S::TTcontreAtt)
        .Field("TTregeneration", &S::TTregeneration)
        .Field("Fondportee", &S::Fondportee)
        .Field("Fondatt", &S::Fondatt)
        .Field("FondcontreAtt", &S::FondcontreAtt)
        .Field("Fondregeneration", &S::Fondregeneration)
        .Field("FondArmeMagique", &S::FondArmeMagique)
        .Field("FondArmureMagique", &S::FondArmureMagique)
        .Field("TTcompetence", &S::TTcompetence)
        .Field("TTcompetenceNom", &S::TTcompetenceNom)
        .Field("TTcompetenceDesc", &S::TTcompetenceDesc)
        .Field("TTcompetenceIcone", &S::TTcompetenceIcone)
        .Field("TTcompetencePortee", &S::TTcompetencePortee)
        .Field("TTcompetenceDuree", &S::TTcompetenceDuree)
        .Field("TTcompetenceCooldown", &S::TTcompetenceCooldown)
        .Custom("abilityButtonList", ReadButtons<S, &S::abilityButtonList>)
        .Method("OnHoverAbilityButton", &S::OnHoverAbilityButton)
        .Method("OnExitHoverAbilityButton", &S::OnExitHoverAbilityButton);
    using M = UICampaign;
    // switchButton is a structure in C++ but a single object reference in the scene, which is why
    // it alone has a hand-written reader.
    engine::ComponentRegistry::Register<M>("UICampaign")
        .Field("campaign", &M::campaign)
        .Field("lbPoints", &M::lbPoints)
        .Custom("switchButton",
                [](M& m, const nlohmann::json& v, engine::LoadContext& ctx) {
                    // Reads the reference straight into rootObj and passes on the codec's result.
                    // Nothing else in switchButton is touched by this reader.
                    return engine::FieldCodec<engine::Ref<engine::SceneObject>>::Read(v, m.switchButton.rootObj, ctx);
                })
        .Field("unitMenuObj", &M::unitMenuObj)
        .Field("perkMenu", &M::perkMenu)
        .Field("mainObj", &M::mainObj)
        .Field("SceneMenuObj", &M::SceneMenuObj)
        .Method("OnSwitchButton", &M::OnSwitchButton)
        .Method("OnNextButton", &M::OnNextButton)
        .Method("BackFromLevel", &M::BackFromLevel)
        .Method("OnMenuButton", &M::OnMenuButton);
}

}  // namespace norvane
