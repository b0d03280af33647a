// An immediate-mode overlay above the interface: components register a callback that runs each frame after
// the interface is laid out and asks for labels and horizontal sliders. Rectangles are screen pixels from
// the top-left corner, unscaled. The mouse (or the first finger) moves a slider by a press or a drag.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Color.h"
#include "platform/Rect.h"

namespace engine {

class Component;

class Overlay {
  public:
    struct Item {
        enum class Kind { Label, Slider };
        Kind kind = Kind::Label;
        // Top-left pixels.
        Rect rect;
        std::string text;
        // Where the slider's thumb sits, 0 to 1.
        float fraction = 0.0f;
    };

    // One callback per component; it stops with the component.
    static void Add(Component* owner, std::function<void()> draw);
    static void Remove(const Component* owner);

    // Only inside a callback.
    static void Label(const Rect& topLeftPixels, std::string_view text);
    // The value after this frame's pointer: a press on the slider or a drag that began on it sets it.
    static float HorizontalSlider(const Rect& topLeftPixels, float value, float min, float max);

    // What this frame's callbacks asked for, in order, for the front end to draw above the interface.
    static const std::vector<Item>& Items();
    // The pointer is over an overlay control or drags a slider.
    static bool IsPointerOver();

    // The engine runs the callbacks once a frame.
    static void RunFrame();
    static void Clear();
};

}  // namespace engine
