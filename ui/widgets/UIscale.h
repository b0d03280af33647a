// Enlarges its object once, so touch targets are easier to hit.
#pragma once

#include "platform/Component.h"

namespace norvane {

class UIscale : public engine::Component {
  public:
    // Percent added to the scale.
    float GainMobile = 30.0f;

    void Awake() override;
};

}  // namespace norvane
