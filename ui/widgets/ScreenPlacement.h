// Placing interface objects: on a screen point (pixels from the bottom left), or at a local position that
// the rect and the transform both carry.
#pragma once

#include "platform/SceneObject.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"

namespace norvane {

// Moves the object's rect; an object without one is moved by its transform.
void MoveToScreenPoint(engine::SceneObject& object, const engine::Vector3& screen);

// The rect places an interface object; its transform follows so that both read the same.
void SetInterfaceLocal(engine::SceneObject& object, const engine::Vector2& local);
engine::Vector2 InterfaceLocal(engine::SceneObject& object);

}  // namespace norvane
