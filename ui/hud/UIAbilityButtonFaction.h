// The banner's faction-ability button: control of the catapults or of the ballistas, with its cooldown,
// its uses left, its selection colour and a tooltip.
#pragma once

#include <vector>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/widgets/WidgetButton.h"
#include "units/FactionAbility.h"

namespace norvane {

class Unit;

class UIAbilityButtonFaction : public engine::Component {
  public:
    // Positions in the faction ability list, so reordering that list means changing these two
    // values as well.
    static constexpr int kRefCatapulte = 3;
    static constexpr int kRefBaliste = 4;

    engine::Ref<engine::SceneObject> anchor;
    engine::Ref<engine::SceneObject> ImageBanniere;
    std::vector<WidgetButton> buttonList;
    engine::Ref<engine::SceneObject> tooltipObj;
    engine::Ref<engine::Text> lbTooltipName;
    engine::Ref<engine::Text> lbTooltipDesp;
    engine::Ref<engine::Text> lbTooltipType;
    engine::Ref<engine::Text> lbTooltipDuree;
    engine::Ref<engine::Text> lbTooltipCooldown;
    engine::Ref<engine::Image> lbTooltipvignette;
    // The normal and selected colours are written into the button's normalColor at each refresh,
    // replacing what the scene set there.
    engine::Color colorNormal{0.76862746f, 0.76862746f, 0.76862746f, 0.76862746f};
    engine::Color colorSelected{1.0f, 0.5882353f, 0.0f, 1.0f};
    engine::Ref<engine::Button> MonBouton;
    engine::Ref<engine::Image> imageIcon;
    engine::Ref<engine::Text> coolDown;
    engine::Ref<engine::Text> label;
    // Filled in Start and indexed by Ref; empty until then, which makes RefValide false.
    std::vector<FactionAbility> currentFacAbilityList;
    // Scene flags read once, in Awake; changing them later does not move Ref.
    bool Catapulte = false;
    bool Baliste = false;
    // Index in the faction ability list; -1 for none.
    int Ref = -1;

    void OnAbilityButton();
    void OnHoverAbilityButton();
    void OnExitHoverAbilityButton();
    void OnRefreshButtons();
    // Ignores the unit: the button shows a faction ability, so a selection only serves as a cue to
    // redraw.
    void OnRefreshButtons(Unit* unit);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    // A name without overloads, so it can be given to the selection event without a cast.
    void OnUnitSelected(Unit* unit) { OnRefreshButtons(unit); }
    // Must hold before Ref is used as an index; the lower bound also rejects -1 ahead of the cast
    // to an unsigned type.
    bool RefValide() const { return Ref >= 0 && Ref < static_cast<int>(currentFacAbilityList.size()); }
};

}  // namespace norvane
