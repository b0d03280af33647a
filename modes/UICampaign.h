// The menu of the challenge army pick: the unit tab and the banner tab, the points to spend on banners,
// and the level-select panel.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/ui/Text.h"
#include "ui/panels/UIPerkMenu.h"
#include "ui/widgets/WidgetButton.h"

namespace norvane {

class Campaign;

class UICampaign : public engine::Component {
  public:
    enum class _Tab { Unit = 0, Perk = 1 };

    engine::Ref<Campaign> campaign;
    engine::Ref<engine::Text> lbPoints;
    WidgetButton switchButton;
    _Tab tab = _Tab::Unit;
    engine::Ref<engine::SceneObject> unitMenuObj;
    engine::Ref<UIPerkMenu> perkMenu;
    engine::Ref<engine::SceneObject> mainObj;
    engine::Ref<engine::SceneObject> SceneMenuObj;

    void OnSwitchButton();
    void OnNextButton();
    void BackFromLevel();
    void OnMenuButton();

    void Start() override;
    void Update() override;

  private:
    void Montre(const engine::Ref<engine::SceneObject>& o, bool on);
    int shownPoints_ = -1;
};

}  // namespace norvane
