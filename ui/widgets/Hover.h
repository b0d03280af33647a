// Bobs its object up from its rest height and back, on a sine with a random phase.
#pragma once

#include "platform/Component.h"
#include "platform/Transform.h"

namespace norvane {

class Hover : public engine::Component {
  public:
    float magnitude = 0.0f;
    // Radians per second.
    float frequency = 0.0f;
    float offset = 0.0f;
    engine::Transform* thisT = nullptr;
    float anchor = 0.0f;

    void Start() override;
    void Update() override;
};

}  // namespace norvane
