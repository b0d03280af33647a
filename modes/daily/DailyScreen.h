// What the daily screens do alike with their scene objects: empty a container, fill it with template copies.
#pragma once

#include <string>
#include <vector>

#include "platform/ObjectCopy.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"

namespace norvane {

// Destroyed at once, so a rebuild in the same frame never counts the old children.
inline void ViderConteneur(engine::SceneObject* container) {
    if (!container) return;
    std::vector<engine::SceneObject*> children;
    for (engine::Transform* c : container->transform().children()) children.push_back(&c->object());
    for (engine::SceneObject* c : children) engine::DestroyImmediate(c);
}

// A shown copy of the template under the container, at local scale 1; null without either.
inline engine::SceneObject* CopieDans(engine::SceneObject* templ, engine::SceneObject* container, std::string name) {
    if (!templ || !container) return nullptr;
    engine::SceneObject* copy = engine::ObjectCopy::Copy(*templ, &container->transform(), std::move(name));
    copy->transform().SetLocalScale(engine::Vector3(1, 1, 1));
    copy->SetActive(true);
    return copy;
}

}  // namespace norvane
