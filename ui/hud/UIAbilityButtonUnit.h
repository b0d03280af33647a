// The selected unit's ability bar: one button per ability, then its passives, each with a tooltip;
// an ability is used with two taps, or selected at the first tap when it needs a target.
#pragma once

#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/Vector2.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/hud/Competences_Passives.h"
#include "ui/widgets/WidgetButton.h"

namespace norvane {

class Unit;

class UIAbilityButtonUnit : public engine::Component {
  public:
    using AbilityButtonClickHandler = engine::Event<int>;
    // The `prefabID` of the ability the bar is about to select on the selected unit.
    static inline engine::Event<int> onAbilityButtonClickHandlerE;

    static constexpr int kNbrBoutons = 6;
    static constexpr float kEcart = 67.0f;
    static constexpr float kEchelleSelection = 1.15f;
    static constexpr float kHausseSelection = 4.0f;
    static constexpr int kPassiveCritique = 6;

    // Numbered as the unit card's list.
    std::vector<Competences_Passives> Mes_Competences_Passives;
    engine::Ref<engine::SceneObject> anchor;
    // Element 0 is the template from scene data.
    std::vector<WidgetButton> buttonList;
    engine::Ref<engine::SceneObject> tooltipObj;
    engine::Ref<engine::Text> lbTooltipName;
    engine::Ref<engine::Text> lbTooltipDesp;
    engine::Ref<engine::Text> TTabilityPortee;
    engine::Ref<engine::Text> TTabilityDuree;
    engine::Ref<engine::Text> TTabilityCooldown;
    engine::Ref<engine::Image> TTabilityvignette;
    engine::Ref<engine::Text> MaBarreAction;
    engine::Vector2 buttonDefaultPos;
    engine::Color colorNormal{0.76862746f, 0.76862746f, 0.76862746f, 0.76862746f};
    engine::Color colorSelected{1.0f, 0.5882353f, 0.0f, 1.0f};
    std::vector<int> ListeIDCompetencePassive;
    int Previous_SkillButtonID = -1;

    // Bound to the pointer going down on a button (a finger's tap; a mouse passing over uses nothing).
    void OnHoverAbilityButton(engine::SceneObject* button);
    void OnExitHoverAbilityButton();
    void OnAbilityButton(int ID);
    int GetButtonID(const engine::SceneObject* button) const;
    void OnUnitSelected(Unit* unit);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    const Competences_Passives* Passive(int n) const;
    void ShowTooltip(const std::string& name, const std::string& desp, const std::string& portee,
                     const std::string& duree, const std::string& cooldown, const std::string& icone);
    void Barre(const std::string& text);
};

}  // namespace norvane
