// One finger on the screen as the current frame sees it.
#pragma once

#include "platform/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
// Mouse: the left button standing in for a finger while no real finger is down.
enum class TouchType { Direct, Mouse };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    // Movement since the previous frame, in pixels.
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
    // 2 for the second of two quick taps at the same place, and so on.
    int tapCount = 1;
    TouchType type = TouchType::Direct;
};

}  // namespace engine
