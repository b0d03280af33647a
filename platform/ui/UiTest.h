// Headless helpers that drive the interface like a player: hover, press, click, drag, tap, type.
#pragma once

#include <optional>
#include <string_view>

#include "platform/Engine.h"
#include "platform/KeyCode.h"
#include "platform/Vector2.h"

namespace engine {

// Every helper feeds input and steps the engine one frame per step (kFrame seconds), so callbacks have
// run when it returns. Mouse helpers press the left button; Tap and TouchDrag use real fingers.
class UiTest {
  public:
    static constexpr double kFrame = 1.0 / 60.0;

    // The centre of the object's rect on screen, or nothing (with an error line) when there is no
    // active object with a RectTransform at that path.
    static std::optional<Vector2> CenterOf(std::string_view path);

    // Hover, press and release at the centre of the object at the path: three frames.
    static bool ClickPath(Engine& engine, std::string_view path);
    static void ClickAt(Engine& engine, const Vector2& screen);
    static void MoveTo(Engine& engine, const Vector2& screen);
    static void PressAt(Engine& engine, const Vector2& screen);
    static void ReleaseAt(Engine& engine, const Vector2& screen);
    // Press at `from`, `steps` frames of movement ending at `to`, release there.
    static void DragFromTo(Engine& engine, const Vector2& from, const Vector2& to, int steps = 5);

    static void TapAt(Engine& engine, const Vector2& screen, int fingerId = 1);
    static void TouchDragFromTo(Engine& engine, const Vector2& from, const Vector2& to, int steps = 5,
                                int fingerId = 1);
    // Two fingers go down together and lift together.
    static void TwoFingerTapAt(Engine& engine, const Vector2& first, const Vector2& second);

    static void PressKey(Engine& engine, KeyCode key);
    static void Type(Engine& engine, std::string_view text);
    static void Frames(Engine& engine, int count = 1);
};

}  // namespace engine
