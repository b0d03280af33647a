/*
 * Turns queued key, mouse, touch and text events into a per-frame snapshot that the queries read.
 * NewFrame ends the one-frame flags, records the start positions that deltas are measured from,
 * and lets ApplyPendingInput pass events through Apply until one has to wait. RebuildView then
 * derives the reported touches, and the two eased axes advance one step. Everything lives in the
 * one InputState behind InputStateRef, which takes no lock, so feeding, NewFrame and queries must
 * not overlap across threads.
 */
#include "platform/Input.h"

#include <algorithm>

#include "platform/InputState.h"
#include "platform/Log.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/ui/EventSystem.h"

namespace engine {
namespace detail {

InputState& InputStateRef() {
    static InputState s;
    return s;
}

namespace {

// A tap continues a series when it starts within this time of the previous release and within this
// distance, given at 96 dpi.
constexpr double kMultiTapSeconds = 0.5;
constexpr float kMultiTapPixels = 40.0f;

std::size_t Index(KeyCode k) {
    return static_cast<std::size_t>(k);
}

// Also finds fingers that ended this frame. The pointer goes stale as soon as the fingers vector
// grows or is replaced.
Touch* FindFinger(InputState& s, int id) {
    for (auto& t : s.fingers)
        if (t.fingerId == id) return &t;
    return nullptr;
}

int NextTapCount(InputState& s, const Vector2& at) {
    // Scales the reach with the screen density: at 192 dpi it is 40 * 192 / 96 = 80 pixels.
    const float reach = kMultiTapPixels * Screen::dpi() / 96.0f;
    // A negative lastTapTime means there is no earlier tap to continue.
    if (s.lastTapTime >= 0 && Time::unscaledTime() - s.lastTapTime <= kMultiTapSeconds &&
        Vector2::Distance(at, s.lastTapPosition) <= reach)
        return s.lastTapCount + 1;
    return 1;
}

// Called on release, so the multi-tap window runs from one release to the next press. Mouse and
// fingers share this one record.
void RememberTap(InputState& s, const Vector2& at, int count) {
    s.lastTapTime = Time::unscaledTime();
    s.lastTapPosition = at;
    s.lastTapCount = count;
}

// The primary finger is the earliest one still down, and it alone drives the mouse position. With
// fingers 1 and 2 down, moves of 2 leave the mouse alone until 1 ends.
bool PrimaryFinger(InputState& s, int id) {
    for (auto& t : s.fingers)
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return t.fingerId == id;
    return false;
}

// False when the event must wait for the next frame.
bool Apply(InputState& s, const InputEvent& e) {
    using K = InputEvent::Kind;
    // True means the event is used up, even if it was ignored. The code indexes the key arrays
    // unchecked, so it must be in range before it is queued; InputFeed sees to that.
    switch (e.kind) {
        case K::KeyDown: {
            const auto i = static_cast<std::size_t>(e.code);
            // A press, release and press fed together spread over three frames: down in the first,
            // up in the second, down again in the third.
            if (s.up[i]) return false;
            // A repeated press of a held key is dropped, so it gives no second down, tap or text
            // character.
            if (s.held[i]) return true;
            if (i == Index(KeyCode::Mouse0)) s.mouseTapCount = NextTapCount(s, s.mouse);
            s.held[i] = s.down[i] = true;
            if (i == Index(KeyCode::Backspace)) s.text += '\b';
            if (i == Index(KeyCode::Return)) s.text += '\n';
            return true;
        }
        case K::KeyUp: {
            const auto i = static_cast<std::size_t>(e.code);
            // The release waits so that the press is visible for its own frame.
            if (s.down[i]) return false;
            // Nothing to release, for instance after ClearHeld forgot the key.
            if (!s.held[i]) return true;
            s.held[i] = false;
            s.up[i] = true;
            if (i == Index(KeyCode::Mouse0)) RememberTap(s, s.mouse, s.mouseTapCount);
            return true;
        }
        case K::MouseMove:
            // The frame a button changes sees the pointer where it changed.
            if (s.down[Index(KeyCode::Mouse0)] || s.up[Index(KeyCode::Mouse0)]) return false;
            s.mouse = e.position;
            return true;
        case K::Scroll:
            // Several scroll events in one frame add up.
            s.scroll += e.position;
            return true;
        case K::Text:
            s.text += e.text;
            return true;
        case K::TouchBegin: {
            // A reused id whose old touch ended this frame waits until NewFrame has removed that
            // touch, so an id is listed at most once.
            if (Touch* t = FindFinger(s, e.code)) {
                if (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return false;
                Log::Warning("Touch " + std::to_string(e.code) + " began twice; the second is ignored");
                return true;
            }
            Touch t;
            t.fingerId = e.code;
            t.position = e.position;
            t.phase = TouchPhase::Began;
            t.tapCount = NextTapCount(s, e.position);
            // Both vectors must grow together, because RebuildView pairs them by index. Starting
            // at its own position gives the new finger a delta of zero.
            s.fingers.push_back(t);
            s.fingersAtFrameStart.push_back(e.position);
            if (PrimaryFinger(s, e.code)) s.mouse = e.position;
            return true;
        }
        case K::TouchMove: {
            Touch* t = FindFinger(s, e.code);
            // An event for an unknown finger is consumed, otherwise it would block the queue for
            // good.
            if (!t) return true;
            // Began must stay visible for its frame. A move after the finger ended waits as well,
            // and is dropped next frame when the finger is no longer found.
            if (t->phase == TouchPhase::Began || t->phase == TouchPhase::Ended ||
                t->phase == TouchPhase::Canceled)
                return false;
            // The phase stays Stationary here; RebuildView reports Moved when the position differs
            // from the frame start.
            t->position = e.position;
            if (PrimaryFinger(s, e.code)) s.mouse = e.position;
            return true;
        }
        case K::TouchEnd:
        case K::TouchCancel: {
            Touch* t = FindFinger(s, e.code);
            if (!t) return true;
            if (t->phase == TouchPhase::Began || t->phase == TouchPhase::Ended ||
                t->phase == TouchPhase::Canceled)
                return false;
            // Only a real end counts as a tap; a cancelled touch keeps its last position and
            // leaves the tap record alone.
            if (e.kind == K::TouchEnd) {
                t->position = e.position;
                t->phase = TouchPhase::Ended;
                RememberTap(s, e.position, t->tapCount);
            } else {
                t->phase = TouchPhase::Canceled;
            }
            return true;
        }
    }
    return true;
}

// Works on copies, so the stored phases stay untouched and the view can be rebuilt several times
// in a frame.
void RebuildView(InputState& s) {
    s.view.clear();
    for (std::size_t i = 0; i < s.fingers.size(); ++i) {
        Touch t = s.fingers[i];
        // With a frame start of (10, 10) and a position of (13, 10) the delta is (3, 0), and a
        // Stationary touch is reported as Moved.
        t.deltaPosition = t.position - s.fingersAtFrameStart[i];
        if (t.phase == TouchPhase::Stationary && t.deltaPosition != Vector2()) t.phase = TouchPhase::Moved;
        s.view.push_back(t);
    }
    if (!s.view.empty()) return;
    const auto m0 = Index(KeyCode::Mouse0);
    // The release frame still counts, so the Ended phase gets reported.
    if (!s.held[m0] && !s.up[m0]) return;
    Touch t;
    t.fingerId = 0;
    t.type = TouchType::Mouse;
    t.position = s.mouse;
    t.deltaPosition = s.mouse - s.mouseAtFrameStart;
    t.tapCount = s.mouseTapCount;
    // Movement before the press in the same frame is not part of the drag, so the delta is zeroed.
    if (s.down[m0]) {
        t.phase = TouchPhase::Began;
        t.deltaPosition = Vector2();
    } else if (s.up[m0])
        t.phase = TouchPhase::Ended;
    else
        t.phase = t.deltaPosition != Vector2() ? TouchPhase::Moved : TouchPhase::Stationary;
    s.view.push_back(t);
}

}  // namespace

void ApplyPendingInput() {
    InputState& s = InputStateRef();
    while (!s.pending.empty()) {
        // The refused event stays at the front and holds back all later ones, even unrelated ones,
        // which keeps the order of the feed.
        if (!Apply(s, s.pending.front())) break;
        s.pending.pop_front();
    }
    RebuildView(s);
}

}  // namespace detail

namespace {

using detail::InputState;
using detail::InputStateRef;

enum class AxisKind { Keys, MouseX, MouseY, Wheel };
// The key lists matter only for AxisKind::Keys; the other kinds read the pointer or the wheel.
struct Axis {
    const char* name;
    AxisKind kind;
    std::vector<KeyCode> negative;
    std::vector<KeyCode> positive;
};

const std::vector<Axis>& Axes() {
    using enum KeyCode;
    // NewFrame eases entries 0 and 1 by position, so Horizontal and Vertical must stay first. The
    // table is never changed, which keeps the pointers from FindAxis valid.
    static const std::vector<Axis> axes = {
        {"Horizontal", AxisKind::Keys, {LeftArrow, A}, {RightArrow, D}},
        {"Vertical", AxisKind::Keys, {DownArrow, S}, {UpArrow, W}},
        {"Mouse X", AxisKind::MouseX, {}, {}},
        {"Mouse Y", AxisKind::MouseY, {}, {}},
        {"Mouse ScrollWheel", AxisKind::Wheel, {}, {}},
        {"Fire1", AxisKind::Keys, {}, {LeftControl, RightControl, Mouse0}},
        {"Fire2", AxisKind::Keys, {}, {LeftAlt, RightAlt, Mouse1}},
        {"Fire3", AxisKind::Keys, {}, {LeftShift, Mouse2}},
        {"Jump", AxisKind::Keys, {}, {Space}},
        {"Submit", AxisKind::Keys, {}, {Return, Space}},
        {"Cancel", AxisKind::Keys, {}, {Escape}},
    };
    return axes;
}

// Mouse axes are pixels of movement scaled to the usual feel.
constexpr float kMouseAxisScale = 0.1f;
// Units per second at which the eased key axes follow their keys.
constexpr float kAxisSensitivity = 3.0f;

const Axis* FindAxis(std::string_view name) {
    for (const Axis& a : Axes())
        if (name == a.name) return &a;
    InputState& s = InputStateRef();
    // insert reports true only for a new name, which limits the error to one line per name instead
    // of one per query.
    if (s.warnedAxes.insert(std::string(name)).second)
        Log::Error("Input axis '" + std::string(name) + "' is not set up");
    return nullptr;
}

bool AnyOf(const std::array<bool, InputState::kKeys>& flags, const std::vector<KeyCode>& keys) {
    for (KeyCode k : keys)
        if (flags[static_cast<std::size_t>(k)]) return true;
    return false;
}

float Raw(const Axis& a) {
    const InputState& s = InputStateRef();
    switch (a.kind) {
        case AxisKind::Keys:
            // Opposite keys held together cancel to 0, while two keys of the same side still give
            // 1.
            return (AnyOf(s.held, a.positive) ? 1.0f : 0.0f) - (AnyOf(s.held, a.negative) ? 1.0f : 0.0f);
        case AxisKind::MouseX:
            // 20 pixels of movement since the frame start read as 2.0.
            return (s.mouse.x - s.mouseAtFrameStart.x) * kMouseAxisScale;
        case AxisKind::MouseY:
            return (s.mouse.y - s.mouseAtFrameStart.y) * kMouseAxisScale;
        case AxisKind::Wheel:
            return s.scroll.y * kMouseAxisScale;
    }
    return 0.0f;
}

void Ease(float& value, float target) {
    // On a change of direction the value restarts from 0 rather than travelling back. With a frame
    // of 1/60 s the step is 0.05, so 0.8 with a target of -1 becomes -0.05.
    if (target != 0.0f && value != 0.0f && Mathf::Sign(target) != Mathf::Sign(value)) value = 0.0f;
    value = Mathf::MoveTowards(value, target, kAxisSensitivity * Time::unscaledDeltaTime());
}

// Excludes both end markers, so a key that passes can index the flag arrays.
bool ValidKey(KeyCode k) {
    return k > KeyCode::None && k < KeyCode::Count;
}
bool ValidButton(int b) {
    return b >= 0 && b <= 2;
}
// Relies on the mouse buttons being consecutive key codes from Mouse0 on.
std::size_t MouseKey(int b) {
    return static_cast<std::size_t>(KeyCode::Mouse0) + static_cast<std::size_t>(b);
}

}  // namespace

bool Input::GetKey(KeyCode key) {
    return ValidKey(key) && InputStateRef().held[static_cast<std::size_t>(key)];
}
bool Input::GetKeyDown(KeyCode key) {
    return ValidKey(key) && InputStateRef().down[static_cast<std::size_t>(key)];
}
bool Input::GetKeyUp(KeyCode key) {
    return ValidKey(key) && InputStateRef().up[static_cast<std::size_t>(key)];
}
bool Input::GetMouseButton(int b) {
    return ValidButton(b) && InputStateRef().held[MouseKey(b)];
}
bool Input::GetMouseButtonDown(int b) {
    return ValidButton(b) && InputStateRef().down[MouseKey(b)];
}
bool Input::GetMouseButtonUp(int b) {
    return ValidButton(b) && InputStateRef().up[MouseKey(b)];
}

// Mouse buttons share the array with the keys and count too.
bool Input::anyKey() {
    const auto& h = InputStateRef().held;
    return std::any_of(h.begin(), h.end(), [](bool b) { return b; });
}
bool Input::anyKeyDown() {
    const auto& d = InputStateRef().down;
    return std::any_of(d.begin(), d.end(), [](bool b) { return b; });
}

Vector3 Input::mousePosition() {
    return Vector3::FromXY(InputStateRef().mouse);
}
Vector2 Input::mouseScrollDelta() {
    return InputStateRef().scroll;
}
bool Input::mousePresent() {
    return InputStateRef().mousePresent;
}

int Input::touchCount() {
    return static_cast<int>(InputStateRef().view.size());
}
// Refers to the live view, whose contents change at the next NewFrame or Flush.
const std::vector<Touch>& Input::touches() {
    return InputStateRef().view;
}
Touch Input::GetTouch(int index) {
    const auto& v = InputStateRef().view;
    if (index < 0 || index >= static_cast<int>(v.size())) {
        Log::Error("Input::GetTouch(" + std::to_string(index) + ") with " + std::to_string(v.size()) +
                   " touches");
        return Touch{};
    }
    return v[static_cast<std::size_t>(index)];
}

float Input::GetAxisRaw(std::string_view axis) {
    const Axis* a = FindAxis(axis);
    return a ? Raw(*a) : 0.0f;
}
float Input::GetAxis(std::string_view axis) {
    const Axis* a = FindAxis(axis);
    // The lookup comes first so that an unknown name is logged; only the two names below have an
    // eased value.
    if (!a) return 0.0f;
    if (axis == "Horizontal") return InputStateRef().smoothHorizontal;
    if (axis == "Vertical") return InputStateRef().smoothVertical;
    return Raw(*a);
}
bool Input::GetButton(std::string_view axis) {
    const Axis* a = FindAxis(axis);
    // Either direction counts as pressed, and an axis without keys always reads false.
    return a && (AnyOf(InputStateRef().held, a->positive) || AnyOf(InputStateRef().held, a->negative));
}
bool Input::GetButtonDown(std::string_view axis) {
    const Axis* a = FindAxis(axis);
    return a && (AnyOf(InputStateRef().down, a->positive) || AnyOf(InputStateRef().down, a->negative));
}
bool Input::GetButtonUp(std::string_view axis) {
    const Axis* a = FindAxis(axis);
    return a && (AnyOf(InputStateRef().up, a->positive) || AnyOf(InputStateRef().up, a->negative));
}

const std::string& Input::inputString() {
    return InputStateRef().text;
}

bool Input::IsPointerOverUI() {
    return EventSystem::IsPointerOverUI();
}

// The frame count must have advanced since the last call, because an equal or lower one is taken
// as a restart and clears the held state.
void Input::NewFrame() {
    InputState& s = InputStateRef();
    // A new engine restarts the frame count: nothing stays held from the previous run.
    if (Time::frameCount() <= s.lastFrame) s.ClearHeld();
    s.lastFrame = Time::frameCount();

    // The flags must be cleared before the queue is applied, since they are what made events wait.
    s.down.fill(false);
    s.up.fill(false);
    s.scroll = Vector2();
    s.text.clear();
    s.mouseAtFrameStart = s.mouse;
    std::vector<Touch> kept;
    std::vector<Vector2> starts;
    for (Touch& t : s.fingers) {
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) continue;
        // Leaving Began lets the waiting moves and ends of this finger through.
        t.phase = TouchPhase::Stationary;
        kept.push_back(t);
        starts.push_back(t.position);
    }
    s.fingers = std::move(kept);
    s.fingersAtFrameStart = std::move(starts);

    detail::ApplyPendingInput();

    // Runs after the events so that this frame's keys count, and only here, so Flush does not ease
    // twice.
    Ease(s.smoothHorizontal, Raw(Axes()[0]));
    Ease(s.smoothVertical, Raw(Axes()[1]));
}

}  // namespace engine
