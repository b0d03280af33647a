/*
 * Turns mouse and touch input into handler calls on scene objects. Each frame the current event
 * system samples the pointers, takes the canvas draw list once, finds the topmost graphic under
 * each pointer and passes it through Hover, Press, drag and Release. Execute makes the calls and
 * counts them, and that count with the list's version decides whether a pointer's last hit may be
 * reused. Handlers can destroy objects or disable the event system itself, so targets are held in
 * references and read again after calls, and dropping all pointers waits until processing ends.
 */
#include "platform/ui/EventSystem.h"

#include "platform/ui/Overlay.h"

#include <algorithm>
#include <cstring>

#include "platform/ComponentRegistry.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Overlay.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDeselectHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IDropHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/ui/IScrollHandler.h"
#include "platform/ui/ISelectHandler.h"

namespace engine {
namespace {

// Counts handler calls: after one, the next frame tests the pointer again, whatever the list says.
std::uint64_t g_handlerCalls = 0;

template <class H>
bool HasHandler(const SceneObject& o) {
    for (auto& c : o.components())
        if (ComponentCast<H>(c.get()) && c->isActiveAndEnabled()) return true;
    return false;
}

// The nearest object from `start` up that has an active, enabled handler of the kind.
template <class H>
SceneObject* HandlerUp(SceneObject* start) {
    // The start object itself counts. Climbing is what lets a press on a label reach the button
    // that holds it.
    for (SceneObject* o = start; o;
         o = o->transform().parent() ? &o->transform().parent()->object() : nullptr)
        if (o->IsAlive() && HasHandler<H>(*o)) return o;
    return nullptr;
}

// Calls every active, enabled handler of the kind on the object; handlers may destroy things.
template <class H, class F>
void Execute(SceneObject* o, F&& call) {
    if (!o || !o->IsAlive()) return;
    // The calls run over a copy of references, because a handler may add or remove components and
    // upset a loop over the object's own list. Each one is checked again just before its call, so
    // a component destroyed or disabled by an earlier handler is passed over.
    std::vector<Ref<Component>> snapshot;
    for (auto& c : o->components())
        if (ComponentCast<H>(c.get())) snapshot.emplace_back(c.get());
    for (auto& ref : snapshot) {
        Component* c = ref.get();
        if (c && c->isActiveAndEnabled()) {
            ++g_handlerCalls;
            call(*ComponentCast<H>(c));
        }
    }
}

std::vector<SceneObject*> ChainUp(SceneObject* o) {
    std::vector<SceneObject*> chain;
    for (; o; o = o->transform().parent() ? &o->transform().parent()->object() : nullptr) chain.push_back(o);
    return chain;
}

// True when an active drag handler on this very object wants its drag to start on the press,
// without waiting for the threshold.
bool DragsAtOnce(SceneObject* o) {
    if (!o) return false;
    for (auto& c : o->components())
        if (auto* d = ComponentCast<IDragHandler>(c.get());
            d && c->isActiveAndEnabled() && d->DragsWithoutThreshold())
            return true;
    return false;
}

}  // namespace

EventSystem* EventSystem::current() {
    return current_.get();
}

EventSystem* EventSystem::Ensure() {
    if (EventSystem* es = current_.get()) return es;
    Scene* scene = Scene::Current();
    if (!scene) return nullptr;
    if (EventSystem* es = scene->FindObjectOfType<EventSystem>()) {
        current_ = es;
        return es;
    }
    // One that exists but is switched off stays off.
    if (scene->FindObjectOfType<EventSystem>(true)) return nullptr;
    // current_ is not set here: OnEnable claims it for the new component.
    SceneObject* o = scene->CreateObject("EventSystem");
    return o->AddComponent<EventSystem>();
}

void EventSystem::OnEnable() {
    // The first to be enabled keeps the role; later ones stay idle, since Update returns for those
    // that are not current.
    if (!current_) current_ = this;
}

void EventSystem::OnDisable() {
    if (current_.get() == this) current_.reset();
    // A handler may switch this off in the middle of processing: let go of the pointers afterwards.
    if (processing_) {
        // ReleaseAll clears pointers_, which would pull the entry from under the loop or the
        // Pointer reference in use. Process runs it once that work is done.
        releasePending_ = true;
        return;
    }
    ReleaseAll();
}

void EventSystem::ReleaseAll() {
    // Hovering nothing sends the pending exits before the pointers are forgotten.
    for (auto& entry : pointers_) Hover(entry.second, nullptr);
    pointers_.clear();
    releasePending_ = false;
}

float EventSystem::dragThresholdPixels() const {
    // Scales the threshold with pixel density: a threshold of 10 is 10 pixels at 96 dpi and 20 at
    // 192.
    return pixelDragThreshold * Screen::dpi() / 96.0f;
}

SceneObject* EventSystem::hovered(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : it->second.data.pointerEnter.get();
}

void EventSystem::SetSelected(SceneObject* o) {
    if (selected_.get() == o) return;
    PointerEventData e;
    SceneObject* old = selected_.get();
    // Stored before the handlers run, so one that asks for the selection sees the new one. If
    // OnDeselect selects something else, the check below drops the select call for the outdated
    // object. Passing null just deselects.
    selected_ = o;
    Execute<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.OnDeselect(e); });
    if (selected_.get() == o) Execute<ISelectHandler>(o, [&](ISelectHandler& h) { h.OnSelect(e); });
}

SceneObject* EventSystem::RaycastAt(const std::vector<UiDrawItem>& items, const Vector2& screen) {
    // Walks the list backwards because later items draw on top, and the first match wins. The
    // item's interactable flag is not tested, so a graphic in a non-interactable group still
    // catches the pointer and covers what lies behind it.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        const UiDrawItem& item = *it;
        // A handler earlier in the frame may have switched the graphic off.
        if (!item.graphic->isActiveAndEnabled()) continue;
        if (!item.graphic->raycastTarget || !item.blocksRaycasts || !item.canvas->interactive) continue;
        if (!item.screenRect.Contains(screen)) continue;
        if (item.clipped && !item.clipRect.Contains(screen)) continue;
        return item.graphic->object();
    }
    return nullptr;
}

SceneObject* EventSystem::RaycastAt(const Vector2& screen) {
    return RaycastAt(Canvas::DrawList(), screen);
}

bool EventSystem::IsPointerOverUI() {
    if (Overlay::IsPointerOver()) return true;
    bool finger = false;
    for (const Touch& t : Input::touches())
        if (t.type == TouchType::Direct) finger = true;
    // With no pointer there is nothing to test, and no list to look at.
    if (!finger && !Input::mousePresent() && Input::touchCount() == 0) return false;
    const auto& items = Canvas::DrawList();
    if (items.empty()) return false;
    // Direct touches take precedence: while one exists, the mouse position is not consulted.
    if (finger) {
        for (const Touch& t : Input::touches())
            if (t.type == TouchType::Direct && RaycastAt(items, t.position)) return true;
        return false;
    }
    return RaycastAt(items, Input::mousePosition().xy()) != nullptr;
}

void EventSystem::Update() {
    if (current_.get() != this) return;
    Process();
}

void EventSystem::Process() {
    processing_ = true;
    ProcessPointers();
    processing_ = false;
    if (releasePending_) ReleaseAll();
}

void EventSystem::ProcessPointers() {
    std::vector<Sample>& samples = samples_;
    samples.clear();
    int fingers = 0;
    for (const Touch& t : Input::touches()) {
        if (t.type != TouchType::Direct) continue;
        ++fingers;
        Sample s;
        s.id = t.fingerId;
        s.position = t.position;
        s.began = t.phase == TouchPhase::Began;
        s.ended = t.phase == TouchPhase::Ended;
        s.canceled = t.phase == TouchPhase::Canceled;
        s.tapCount = t.tapCount;
        samples.push_back(s);
    }
    // The mouse is sampled only while no finger touches directly, and uses the id -1. Touches that
    // are not direct also lead here, and the first one lends its tap count.
    if (fingers == 0 && (Input::mousePresent() || Input::touchCount() > 0)) {
        Sample s;
        s.id = -1;
        s.isMouse = true;
        s.position = Input::mousePosition().xy();
        s.began = Input::GetMouseButtonDown(0);
        s.ended = Input::GetMouseButtonUp(0);
        if (Input::touchCount() > 0) s.tapCount = Input::GetTouch(0).tapCount;
        samples.push_back(s);
    }
    // No pointer now and none before: nothing to test or tell.
    if (samples.empty() && pointers_.empty()) return;

    // The list as it is now serves the whole frame; handlers that change things are seen from the next.
    items_ = &Canvas::DrawList();
    // Taken right after DrawList, so it protects the very buffer items_ points to. Without it, a
    // handler that asks for the list could rebuild it in the middle of this pass.
    const Canvas::DrawListPin pin;
    listVersion_ = Canvas::DrawListVersion();
    callsAtList_ = g_handlerCalls;

    // Pointers gone without a release (a finger lifted under a reset, the mouse while fingers are down).
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        const bool present =
            std::any_of(samples.begin(), samples.end(), [&](const Sample& s) { return s.id == it->first; });
        if (present) {
            ++it;
            continue;
        }
        // No click is allowed here: handlers get the pointer up and the end of a drag, but neither
        // a click nor a drop.
        if (it->second.pressed) Release(it->second, nullptr, false);
        Hover(it->second, nullptr);
        it = pointers_.erase(it);
    }

    for (const Sample& s : samples) ProcessPointer(s, fingers >= 2);
    items_ = nullptr;

    const Vector2 wheel = Input::mouseScrollDelta();
    if (wheel != Vector2() && fingers == 0) {
        auto it = pointers_.find(-1);
        SceneObject* over = it == pointers_.end() ? nullptr : it->second.data.pointerEnter.get();
        // With no mouse entry, over is null and so is the target, which keeps the end iterator
        // from being used below.
        if (SceneObject* target = HandlerUp<IScrollHandler>(over)) {
            PointerEventData& e = it->second.data;
            e.scrollDelta = wheel;
            Execute<IScrollHandler>(target, [&](IScrollHandler& h) { h.OnScroll(e); });
            // The same event data serves the pointer's later events, which must not carry an old
            // wheel movement.
            e.scrollDelta = Vector2();
        }
    }
}

void EventSystem::ProcessPointer(const Sample& s, bool multiTouch) {
    // fresh marks the pointer's first frame. It has no earlier position then, so its delta is zero
    // and its hit is always tested.
    auto [it, fresh] = pointers_.try_emplace(s.id);
    Pointer& p = it->second;
    p.isMouse = s.isMouse;
    p.data.pointerId = s.id;
    // Bit for bit: only a pointer that did not move at all may keep its last hit.
    const bool still = !fresh && std::memcmp(&s.position, &p.data.position, sizeof(Vector2)) == 0;
    p.data.delta = fresh ? Vector2() : s.position - p.data.position;
    p.data.position = s.position;
    // Same place, same list, and no handler since the list was taken, then or now: a test would find the
    // same again.
    SceneObject* hit;
    if (still && p.hitClean && p.hitListVersion == listVersion_ && g_handlerCalls == callsAtList_) {
        hit = p.lastHit.get();
    } else {
        hit = RaycastAt(*items_, s.position);
        p.lastHit = hit;
        p.hitListVersion = listVersion_;
        // A test made after a handler ran this frame may mix the older list with newer object
        // states. Its result serves now but is not reused in the next frame; with two fingers,
        // this can happen to the second.
        p.hitClean = g_handlerCalls == callsAtList_;
    }

    // The mouse hovers; a finger is only over things while it touches.
    Hover(p, hit);
    if (s.began && !p.pressed) Press(p, hit);
    if (!p.pressed) return;
    // Only Press sets eligibility again, so a second finger, or one move past the threshold, rules
    // out the click for the rest of this press.
    if (multiTouch) p.data.eligibleForClick = false;

    // Strictly greater: with a threshold of 10, moving from (100, 100) to (106, 108) is exactly 10
    // away and still counts as a click.
    const bool beyondSlop = Vector2::Distance(s.position, p.data.pressPosition) > dragThresholdPixels();
    if (beyondSlop) p.data.eligibleForClick = false;
    SceneObject* drag = p.data.pointerDrag.get();
    if (drag && !p.data.dragging && beyondSlop) {
        p.data.dragging = true;
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(p.data); });
    }
    // In the frame of the press the delta is movement from before it, so no drag is sent. The
    // target is read again because OnBeginDrag may have destroyed it.
    if (p.data.dragging && !s.began && p.data.delta != Vector2())
        if (SceneObject* d = p.data.pointerDrag.get())
            Execute<IDragHandler>(d, [&](IDragHandler& h) { h.OnDrag(p.data); });

    if (s.ended || s.canceled) {
        p.data.clickCount = s.tapCount;
        // A cancelled touch passes false and so gives no click or drop. A touch that began and
        // ended in the same frame was pressed above and can still click here.
        Release(p, hit, s.ended);
        if (!s.isMouse) {
            Hover(p, nullptr);
            // The reference p is invalid after this, so nothing may use it below. The mouse keeps
            // its entry and goes on hovering.
            pointers_.erase(s.id);
        }
    }
}

void EventSystem::Hover(Pointer& p, SceneObject* hit) {
    p.data.pointerEnter = hit;
    // The chain starts at the hit: nothing to do when the hit is the same (the usual frame).
    if (!p.hoverChain.empty() && hit && p.hoverChain.front().get() == hit) return;
    if (p.hoverChain.empty() && !hit) return;
    const std::vector<SceneObject*> next = ChainUp(hit);
    auto shared = [&](SceneObject* o) { return std::find(next.begin(), next.end(), o) != next.end(); };
    // The chain runs from the hit up to its root. Exits go outwards until the first object shared
    // with the new chain, whose parents are then shared too. Moving from Label in Button in Panel
    // to Icon in Panel exits Label and Button and enters Icon, while Panel hears nothing.
    const auto old = p.hoverChain;
    for (const Ref<SceneObject>& ref : old) {
        SceneObject* o = ref.get();
        if (!o) continue;
        if (shared(o)) break;
        Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(p.data); });
    }
    // Collected after the exit handlers, so only objects that outlived them count as already
    // entered.
    std::vector<SceneObject*> stillThere;
    for (const Ref<SceneObject>& ref : old)
        if (ref) stillThere.push_back(ref.get());
    p.hoverChain.clear();
    for (SceneObject* o : next) p.hoverChain.emplace_back(o);
    for (SceneObject* o : next) {
        if (std::find(stillThere.begin(), stillThere.end(), o) != stillThere.end()) break;
        Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(p.data); });
    }
}

void EventSystem::Press(Pointer& p, SceneObject* hit) {
    PointerEventData& e = p.data;
    e.pressPosition = e.position;
    e.eligibleForClick = true;
    e.dragging = false;
    e.rawPointerPress = hit;
    p.pressed = true;
    SceneObject* down = HandlerUp<IPointerDownHandler>(hit);
    SceneObject* click = HandlerUp<IPointerClickHandler>(hit);
    // The object that gets the pointer up. The click target is kept apart, since the nearest
    // handler for down and the nearest for click may sit on different objects.
    e.pointerPress = down ? down : click;
    p.clickTarget = click;
    e.pointerDrag = HandlerUp<IDragHandler>(hit);

    // Selection changes before the down handlers run. With nothing selectable under the pointer
    // this passes null, so pressing empty space deselects.
    SetSelected(HandlerUp<ISelectHandler>(hit));
    Execute<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
    if (SceneObject* drag = e.pointerDrag.get(); drag && DragsAtOnce(drag)) {
        e.dragging = true;
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
    }
}

void EventSystem::Release(Pointer& p, SceneObject* hit, bool allowClick) {
    PointerEventData& e = p.data;
    Execute<IPointerUpHandler>(e.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    SceneObject* click = p.clickTarget.get();
    // The release must lead to the same click handler as the press, not to the same graphic:
    // pressing a button's label and letting go on its background still clicks.
    if (allowClick && e.eligibleForClick && click && HandlerUp<IPointerClickHandler>(hit) == click)
        Execute<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
    if (e.dragging) {
        // The drop comes before the end of the drag, so OnDrop still runs while the dragged object
        // considers itself dragged.
        if (allowClick)
            if (SceneObject* drop = HandlerUp<IDropHandler>(hit))
                Execute<IDropHandler>(drop, [&](IDropHandler& h) { h.OnDrop(e); });
        if (SceneObject* drag = e.pointerDrag.get())
            Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(e); });
    }
    // The press state is cleared only now because the handlers above receive e and may read its
    // drag and press targets.
    p.pressed = false;
    e.dragging = false;
    e.eligibleForClick = false;
    e.pointerPress.reset();
    e.rawPointerPress.reset();
    e.pointerDrag.reset();
    p.clickTarget.reset();
}

void EventSystem::Register() {
    ComponentRegistry::Register<EventSystem>("EventSystem")
        .Field("pixelDragThreshold", &EventSystem::pixelDragThreshold);
}

}  // namespace engine
