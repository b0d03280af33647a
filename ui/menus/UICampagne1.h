// The campaign sub-menu of the earlier main menu: its battles, the second locked until the first is won.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"

namespace norvane {

class UICampagne1 : public engine::Component {
  public:
    engine::Ref<engine::SceneObject> MainMenu;
    engine::Ref<engine::Button> Bataille2;

    void CacheCampagne1Menu();

    void Awake() override;
};

}  // namespace norvane
