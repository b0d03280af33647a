// The zoom button of touch screens: alternates the battle camera between two zoom distances.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/Image.h"

namespace norvane {

class CameraControl;

class BoutonZoomMobile : public engine::Component {
  public:
    engine::Ref<engine::Image> ImageZoomPlus;
    engine::Ref<engine::Image> ImageZoomMoins;
    bool SwitchZoom = false;
    int ZoomFalse = -30;
    int ZoomTrue = -45;
    engine::Ref<CameraControl> MonCameraControl;

    void Awake() override;
    void ClickMe();
};

}  // namespace norvane
