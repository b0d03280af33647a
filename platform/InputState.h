// Internal state shared by Input (the queries) and InputFeed (the events); not for game code.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "platform/KeyCode.h"
#include "platform/Touch.h"
#include "platform/Vector2.h"

namespace engine::detail {

struct InputEvent {
    enum class Kind { KeyDown, KeyUp, MouseMove, Scroll, TouchBegin, TouchMove, TouchEnd, TouchCancel, Text };
    Kind kind = Kind::KeyDown;
    int code = 0;
    Vector2 position;
    std::string text;
};

struct InputState {
    static constexpr std::size_t kKeys = static_cast<std::size_t>(KeyCode::Count);
    std::deque<InputEvent> pending;
    std::array<bool, kKeys> held{};
    std::array<bool, kKeys> down{};
    std::array<bool, kKeys> up{};
    Vector2 mouse;
    Vector2 mouseAtFrameStart;
    bool mousePresent = false;
    Vector2 scroll;
    std::string text;
    // Real fingers, those that ended this frame included.
    std::vector<Touch> fingers;
    std::vector<Vector2> fingersAtFrameStart;
    // What touches() reports.
    std::vector<Touch> view;
    int mouseTapCount = 1;
    float smoothHorizontal = 0.0f;
    float smoothVertical = 0.0f;
    int64_t lastFrame = -1;
    double lastTapTime = -1.0;
    Vector2 lastTapPosition;
    int lastTapCount = 0;
    std::set<std::string, std::less<>> warnedAxes;

    void ClearHeld() {
        held.fill(false);
        down.fill(false);
        up.fill(false);
        fingers.clear();
        fingersAtFrameStart.clear();
        view.clear();
        scroll = Vector2();
        text.clear();
        mouseAtFrameStart = mouse;
        smoothHorizontal = smoothVertical = 0.0f;
        lastTapTime = -1.0;
        lastTapCount = 0;
    }
};

InputState& InputStateRef();
// Applies queued events until one must wait for the next frame, then rebuilds the touch view.
void ApplyPendingInput();

}  // namespace engine::detail
