// The statistics panel of the challenge army pick: a unit's figures, its abilities with their tooltip, and
// a turning copy of the unit as preview.
#pragma once

#include <vector>

#include "battle/flow/DataUnit.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/widgets/WidgetButton.h"
#include "units/UnitAbility.h"

namespace norvane {

class Unit;

class UICampaignUnitStats : public engine::Component {
  public:
    engine::Ref<engine::Text> lbName, lbLevel, lbDesp;
    engine::Ref<engine::Image> TTvignette;
    engine::Ref<engine::Text> TTpv, TTmvt, TTarmure, TTforceCC, TTportee, TTatt, TTcontreAtt, TTregeneration;
    engine::Ref<engine::SceneObject> Fondportee, Fondatt, FondcontreAtt, Fondregeneration, FondArmeMagique,
        FondArmureMagique;
    engine::Ref<engine::SceneObject> TTcompetence;
    engine::Ref<engine::Text> TTcompetenceNom, TTcompetenceDesc, TTcompetencePortee, TTcompetenceDuree,
        TTcompetenceCooldown;
    engine::Ref<engine::Image> TTcompetenceIcone;
    // Element 0 is the scene's template cell; the others are cloned from it.
    std::vector<WidgetButton> abilityButtonList;
    std::vector<UnitAbility> abilityList;
    std::vector<int> currentAbilityIndexList;
    DataUnit currentData;
    engine::Ref<engine::SceneObject> currentPreviewObj;

    static constexpr int kCellules = 6;
    static constexpr float kEcartCellules = 67.0f;
    static constexpr float kEchellePreview = 4.0f;

    void Show(const Unit* unit);
    void Show(const DataUnit& data);
    void OnHoverAbilityButton(engine::SceneObject* cell);
    void OnExitHoverAbilityButton();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void RebuildPreview();
    void DestroyPreview();
    bool built_ = false;
    bool shown_ = false;
};

}  // namespace norvane
