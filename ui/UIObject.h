// Base of the interface wrappers that bind a scene object and its named children (buttons, overlays).
#pragma once

#include "platform/Ref.h"
#include "platform/SceneObject.h"

namespace norvane {

class UIObject {
  public:
    engine::Ref<engine::SceneObject> rootObj;
    // Set by BindRoot; valid only while rootObj lives.
    engine::Transform* rootT = nullptr;

  protected:
    // First step of every wrapper's binding: caches the transform of rootObj.
    void BindRoot();
};

}  // namespace norvane
