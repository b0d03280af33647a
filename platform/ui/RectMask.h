// Clips the graphics under its object to its rect, for drawing and for pointer hits.
#pragma once

#include "platform/Component.h"
#include "platform/Rect.h"

namespace engine {

class SceneObject;

class RectMask : public Component {
  public:
    // The part of the screen left visible by the enabled masks on the object and its parents;
    // false when no mask applies.
    static bool ClipOf(const SceneObject& object, Rect& clip);

    static void Register();
};

}  // namespace engine
