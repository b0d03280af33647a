#include "modes/ModesComponents.h"

#include "modes/Campaign.h"
#include "modes/Dailyrun_GestionBoutique.h"
#include "modes/GestionBoutique.h"
#include "modes/Script_ParametresModeFree.h"
#include "modes/StatsModes.h"
#include "modes/UICampaign.h"
#include "modes/UICampaignUnit.h"
#include "modes/UICampaignUnitStats.h"
#include "platform/ComponentRegistry.h"

namespace norvane {

void RegisterModesComponents() {
    Script_ParametresModeFree::Register();
    StatsModes::Register();
    GestionBoutique::Register();
    Dailyrun_GestionBoutique::Register();
    Campaign::Register();
    using U = UICampaignUnit;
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
    engine::ComponentRegistry::Register<M>("UICampaign")
        .Field("campaign", &M::campaign)
        .Field("lbPoints", &M::lbPoints)
        .Custom("switchButton",
                [](M& m, const nlohmann::json& v, engine::LoadContext& ctx) {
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
