/*
 * Adds gravity to the velocity before moving, so speed gained in a step already counts in it.
 */
#include "platform/Rigidbody.h"

#include "platform/SceneObject.h"
#include "platform/Time.h"

namespace engine {

void Rigidbody::FixedUpdate() {
    const float dt = Time::deltaTime();
    if (useGravity) velocity.y += kGravity * dt;
    Transform& t = transform();
    t.SetPosition(t.position() + velocity * dt);
}

}  // namespace engine
