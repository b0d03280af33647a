// The button that brings the battle camera back to the selected unit.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace norvane {

class CameraControl;
class Unit;

class BoutonUniteDispo : public engine::Component {
  public:
    engine::Ref<Unit> MonUniteSelectionnee;
    engine::Ref<CameraControl> MonCameraControl;

    static constexpr float kDuree = 0.5f;

    void Awake() override;
    void ClickMoi();
};

}  // namespace norvane
