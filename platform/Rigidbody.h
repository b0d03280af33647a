// A body moved by its velocity at every fixed step, falling when it uses gravity. It collides with
// nothing; `freezeRotation` keeps the rotation that its owner sets.
#pragma once

#include "platform/Component.h"
#include "platform/Vector3.h"

namespace engine {

class Rigidbody : public Component {
  public:
    static constexpr float kGravity = -9.81f;

    Vector3 velocity;
    bool useGravity = true;
    bool freezeRotation = false;

    void FixedUpdate() override;
};

}  // namespace engine
