// One graphic of the interface as it is drawn this frame: where, in what colour, clipped by what.
#pragma once

#include "platform/Color.h"
#include "platform/Rect.h"

namespace engine {

class Canvas;
class Graphic;

// Valid for the frame it was built in only.
struct UiDrawItem {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    // Pixels.
    Rect screenRect;
    bool clipped = false;
    Rect clipRect;
    // Colour, state tint and canvas group alpha together.
    Color color;
    bool blocksRaycasts = true;
    bool interactable = true;
};

}  // namespace engine
