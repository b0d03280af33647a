// Sets the HUD canvas's reference resolution for the screen's shape when the scene is created.
#pragma once

#include "platform/Component.h"
#include "platform/Vector2.h"

namespace norvane {

class CanvasScalerAdjust : public engine::Component {
  public:
    // Kept for scenes; neither changes what the adjuster does.
    bool inGameScene = true;
    bool PcForce1280 = false;

    static constexpr engine::Vector2 kLarge{1500.0f, 900.0f};
    static constexpr engine::Vector2 kStandard{1280.0f, 800.0f};

    void Awake() override;
};

}  // namespace norvane
