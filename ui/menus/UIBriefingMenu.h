// The briefing panel of the stand-alone chooser, opened and closed by its buttons.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

namespace norvane {

class UIBriefingMenu : public engine::Component {
  public:
    engine::Ref<engine::SceneObject> thisObj;

    void OnBriefingButton();
    void OnBriefingBackButton();

    void Awake() override;
    void Start() override;
};

}  // namespace norvane
