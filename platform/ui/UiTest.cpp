/*
 * Feeds input into InputFeed and steps the engine so that a frame sees each stage of a gesture.
 * Longer gestures are built from shorter ones: ClickPath gets a point from CenterOf and passes it
 * to ClickAt, which runs MoveTo, PressAt and ReleaseAt in turn. The helpers keep no state between
 * calls, so after PressAt the button stays down until a release is fed.
 */
#include "platform/ui/UiTest.h"

#include <string>

#include "platform/InputFeed.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace engine {

std::optional<Vector2> UiTest::CenterOf(std::string_view path) {
    SceneObject* o = SceneObject::Find(path);
    RectTransform* rt = o ? o->GetComponent<RectTransform>() : nullptr;
    if (!rt) {
        Log::Error("UiTest: no active interface object at '" + std::string(path) + "'");
        return std::nullopt;
    }
    return rt->screenRect().center();
}

void UiTest::Frames(Engine& engine, int count) {
    for (int i = 0; i < count; ++i) engine.Step(kFrame);
}

bool UiTest::ClickPath(Engine& engine, std::string_view path) {
    const auto at = CenterOf(path);
    if (!at) return false;
    // Comes after the lookup, so a path that is not found returns false without stepping a frame.
    EventSystem::Ensure();
    ClickAt(engine, *at);
    return true;
}

void UiTest::ClickAt(Engine& engine, const Vector2& screen) {
    MoveTo(engine, screen);
    PressAt(engine, screen);
    ReleaseAt(engine, screen);
}

void UiTest::MoveTo(Engine& engine, const Vector2& screen) {
    InputFeed::MouseMove(screen);
    Frames(engine);
}

void UiTest::PressAt(Engine& engine, const Vector2& screen) {
    // Moved first, within the same frame, so the button goes down at the given point and not at
    // the pointer's last place.
    InputFeed::MouseMove(screen);
    InputFeed::MouseButton(0, true);
    Frames(engine);
}

void UiTest::ReleaseAt(Engine& engine, const Vector2& screen) {
    InputFeed::MouseMove(screen);
    InputFeed::MouseButton(0, false);
    Frames(engine);
}

void UiTest::DragFromTo(Engine& engine, const Vector2& from, const Vector2& to, int steps) {
    PressAt(engine, from);
    // Zero or a negative count becomes 1, so at least one movement frame reaches the end point.
    steps = steps < 1 ? 1 : steps;
    // Starts at 1 because the press already stood at the start: 0 to 100 in 5 steps visits 20, 40,
    // 60, 80 and 100. Press and release bring that to 7 frames.
    for (int i = 1; i <= steps; ++i) {
        InputFeed::MouseMove(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
        Frames(engine);
    }
    ReleaseAt(engine, to);
}

void UiTest::TapAt(Engine& engine, const Vector2& screen, int fingerId) {
    InputFeed::TouchBegin(fingerId, screen);
    Frames(engine);
    InputFeed::TouchEnd(fingerId, screen);
    Frames(engine);
}

void UiTest::TouchDragFromTo(Engine& engine, const Vector2& from, const Vector2& to, int steps,
                             int fingerId) {
    InputFeed::TouchBegin(fingerId, from);
    Frames(engine);
    steps = steps < 1 ? 1 : steps;
    for (int i = 1; i <= steps; ++i) {
        InputFeed::TouchMove(fingerId,
                             Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
        Frames(engine);
    }
    InputFeed::TouchEnd(fingerId, to);
    Frames(engine);
}

void UiTest::TwoFingerTapAt(Engine& engine, const Vector2& first, const Vector2& second) {
    InputFeed::TouchBegin(1, first);
    // Fed before the same step as the first finger, so one frame sees both begin.
    InputFeed::TouchBegin(2, second);
    Frames(engine);
    InputFeed::TouchEnd(1, first);
    InputFeed::TouchEnd(2, second);
    Frames(engine);
}

void UiTest::PressKey(Engine& engine, KeyCode key) {
    InputFeed::PressKey(key);
    Frames(engine);
    InputFeed::ReleaseKey(key);
    Frames(engine);
}

void UiTest::Type(Engine& engine, std::string_view text) {
    InputFeed::Text(text);
    Frames(engine);
}

}  // namespace engine
