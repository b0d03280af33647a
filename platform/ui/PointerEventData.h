// What a pointer handler is told about the pointer: where it is, where it went down, what it is over.
#pragma once

#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/Vector2.h"

namespace engine {

struct PointerEventData {
    // -1 for the mouse, else the finger id.
    int pointerId = -1;
    // Pixels, (0, 0) at the bottom left, y up.
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    int clickCount = 0;
    bool dragging = false;
    bool eligibleForClick = false;
    // The topmost raycast target under the pointer this frame.
    Ref<SceneObject> pointerEnter;
    // The object that took the press, the raw object hit at the press, and the one being dragged.
    Ref<SceneObject> pointerPress;
    Ref<SceneObject> rawPointerPress;
    Ref<SceneObject> pointerDrag;
};

}  // namespace engine
