#include "scripted/props/lookyHere.h"

#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"

namespace norvane {

void lookyHere::Start() {
    if (engine::Camera* camera = engine::Camera::main())
        target = camera->object();
    else
        engine::Log::Warning("lookyHere on " + object()->name() + ": no main camera to face");
}

void lookyHere::Update() {
    engine::SceneObject* t = target.get();
    if (!t) return;
    const engine::Vector3 here = transform().position();
    const engine::Vector3 there = t->transform().position();
    const engine::Vector3 point(there.x, here.y, there.z);
    // Straight above or below there is no direction to turn to: the rotation stays.
    if ((point - here).sqrMagnitude() < 1e-8f) return;
    transform().LookAt(point);
}

}  // namespace norvane
