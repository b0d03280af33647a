/*
 * Keeps one callback per component and runs them once a frame, collecting their labels and sliders
 * into a list of items to draw. RunFrame drops entries whose owner is gone, reads the pointer,
 * then raises the running flag around the callbacks; outside that window Label adds nothing and
 * HorizontalSlider returns its value unchanged. All of them share one State. A slider is known
 * only by its place in the frame's call order, so that order must hold steady while a drag lasts.
 */
#include "platform/ui/Overlay.h"

#include <algorithm>

#include "platform/Component.h"
#include "platform/Input.h"
#include "platform/Ref.h"
#include "platform/Screen.h"

namespace engine {

namespace {

using Item = Overlay::Item;

struct Entry {
    Ref<Component> owner;
    // Only compared, never dereferenced, so Remove can match an entry even after its owner is
    // destroyed.
    const Component* key = nullptr;
    std::function<void()> draw;
};

struct State {
    std::vector<Entry> entries;
    std::vector<Entry> snapshot;
    std::vector<Item> items;
    // The pointer this frame, in top-left pixels.
    Vector2 pointer;
    bool held = false;
    bool pressed = false;
    // The slider, by its order in the frame, that the pointer drags; -1 for none.
    int dragged = -1;
    int sliders = 0;
    bool over = false;
    bool running = false;
};

State& S() {
    static State s;
    return s;
}

// Top-left pixels of the screen point.
Vector2 TopLeft(const Vector3& bottomLeft) {
    return Vector2(bottomLeft.x, static_cast<float>(Screen::height()) - bottomLeft.y);
}

void ReadPointer(State& s) {
    // While a finger is down the mouse is ignored. On the frame it lifts, held is already false,
    // so that last position no longer moves a slider.
    if (Input::touchCount() > 0) {
        const Touch t = Input::GetTouch(0);
        s.pointer = TopLeft(Vector3(t.position.x, t.position.y, 0));
        s.pressed = t.phase == TouchPhase::Began;
        s.held = t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
        return;
    }
    s.pointer = TopLeft(Input::mousePosition());
    s.pressed = Input::GetMouseButtonDown(0);
    s.held = Input::GetMouseButton(0);
}

}  // namespace

void Overlay::Add(Component* owner, std::function<void()> draw) {
    if (!owner || !draw) return;
    // Replaces an earlier callback of the same component, which also moves it to the end of the
    // drawing order.
    Remove(owner);
    S().entries.push_back({Ref<Component>(owner), owner, std::move(draw)});
}

void Overlay::Remove(const Component* owner) {
    std::erase_if(S().entries, [owner](const Entry& e) { return e.key == owner; });
}

void Overlay::Label(const Rect& r, std::string_view text) {
    State& s = S();
    if (!s.running) return;
    s.items.push_back({Item::Kind::Label, r, std::string(text), 0.0f});
}

float Overlay::HorizontalSlider(const Rect& r, float value, float min, float max) {
    State& s = S();
    if (!s.running) return value;
    // Each slider uses up an id, touched or not, so the numbering does not depend on the pointer.
    const int id = s.sliders++;
    const bool inside = s.pointer.x >= r.x && s.pointer.x < r.x + r.width && s.pointer.y >= r.y &&
                        s.pointer.y < r.y + r.height;
    if (inside) s.over = true;
    if (s.pressed && inside) s.dragged = id;
    if (s.dragged == id && s.held && r.width > 0 && max != min) {
        // For a slider at x 100, 200 wide, running from 0 to 10, a pointer at 150 gives 0.25 and
        // so 2.5. Past either end the value stays at that end.
        const float f = std::clamp((s.pointer.x - r.x) / r.width, 0.0f, 1.0f);
        value = min + (max - min) * f;
        s.over = true;
    }
    // An empty range puts the thumb at the start instead of dividing by zero.
    const float fraction = max != min ? std::clamp((value - min) / (max - min), 0.0f, 1.0f) : 0.0f;
    s.items.push_back({Item::Kind::Slider, r, std::string(), fraction});
    return value;
}

const std::vector<Item>& Overlay::Items() {
    return S().items;
}

bool Overlay::IsPointerOver() {
    return S().over;
}

void Overlay::RunFrame() {
    State& s = S();
    s.items.clear();
    s.over = false;
    std::erase_if(s.entries, [](const Entry& e) { return !e.owner; });
    if (s.entries.empty()) {
        s.dragged = -1;
        return;
    }
    ReadPointer(s);
    s.sliders = 0;
    s.running = true;
    // A callback may add or remove entries: they run from a copy, kept between frames.
    s.snapshot.assign(s.entries.begin(), s.entries.end());
    // The owner is checked again because an earlier callback may have destroyed or disabled it. A
    // disabled owner keeps its entry and draws again once enabled. An entry removed during this
    // loop can still draw this frame.
    for (const Entry& e : s.snapshot)
        if (Component* c = e.owner.get(); c && c->isActiveAndEnabled()) e.draw();
    s.running = false;
    s.snapshot.clear();
    // Only releasing the press ends a drag, so the pointer may leave the slider's rect and still
    // move it.
    if (!s.held) s.dragged = -1;
}

void Overlay::Clear() {
    State& s = S();
    s.entries.clear();
    s.snapshot.clear();
    s.items.clear();
    s.dragged = -1;
    s.over = false;
}

}  // namespace engine
