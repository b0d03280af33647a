/*
 * Moves a content rect inside a viewport and expresses its place as a 0..1 position per axis.
 * Drags, wheel steps, scrollbar listeners and the position setters shift the content and then call
 * Changed, which refreshes the bars and raises onValueChanged if the position differs from the
 * last one. The position is derived from the two canvas rects each time; lastPosition_ serves just
 * for comparison. LateUpdate repeats the hook, clamp and notify steps in that order, so outside
 * changes to size or bars are picked up.
 */
#include "platform/ui/ScrollRect.h"

#include "platform/ComponentRegistry.h"

namespace engine {

RectTransform* ScrollRect::view() const {
    if (RectTransform* v = viewport.get()) return v;
    return GetComponent<RectTransform>();
}

// The share of the overflow that lies before the viewport's min edge. With a viewport from 0 to
// 100 and content 300 wide starting at -50, x is 50 / 200 = 0.25. Content that fits skips the
// division, whose divisor would be zero or negative.
Vector2 ScrollRect::normalizedPosition() const {
    RectTransform* c = content.get();
    RectTransform* v = view();
    if (!c || !v) return Vector2();
    const Rect cr = c->canvasRect(), vr = v->canvasRect();
    Vector2 n;
    n.x = cr.width > vr.width ? (vr.xMin() - cr.xMin()) / (cr.width - vr.width) : 0.0f;
    n.y = cr.height > vr.height ? (vr.yMin() - cr.yMin()) / (cr.height - vr.height) : 1.0f;
    return n;
}

// Inverse of normalizedPosition: 0.25 with the same rects wants the content's xMin at 0 - 0.25 *
// 200 = -50. Content that fits ignores the value and is aligned left or top. The caller must
// follow up with Changed.
void ScrollRect::SetAxis(int axis, float value) {
    RectTransform* c = content.get();
    RectTransform* v = view();
    if (!c || !v) return;
    const Rect cr = c->canvasRect(), vr = v->canvasRect();
    Vector2 delta;
    if (axis == 0) {
        const float want = cr.width > vr.width ? vr.xMin() - value * (cr.width - vr.width) : vr.xMin();
        delta.x = want - cr.xMin();
    } else {
        const float want =
            cr.height > vr.height ? vr.yMin() - value * (cr.height - vr.height) : vr.yMax() - cr.height;
        delta.y = want - cr.yMin();
    }
    c->MoveInCanvas(delta);
}

// Both axes move before the single Changed, so listeners don't see a half-applied position. The
// input isn't clamped here.
void ScrollRect::SetNormalizedPosition(const Vector2& position) {
    SetAxis(0, position.x);
    SetAxis(1, position.y);
    Changed();
}
void ScrollRect::SetHorizontalNormalizedPosition(float x) {
    SetAxis(0, x);
    Changed();
}
void ScrollRect::SetVerticalNormalizedPosition(float y) {
    SetAxis(1, y);
    Changed();
}

void ScrollRect::ClampContent() {
    if (movementType != MovementType::Clamped) return;
    // Fitting content reads as 0 or 1, so writing the position back also snaps it to the left or
    // top.
    const Vector2 n = normalizedPosition();
    if (horizontal) SetAxis(0, Mathf::Clamp01(n.x));
    if (vertical) SetAxis(1, Mathf::Clamp01(n.y));
}

void ScrollRect::SyncScrollbars() {
    RectTransform* c = content.get();
    RectTransform* v = view();
    if (!c || !v) return;
    const Rect cr = c->canvasRect(), vr = v->canvasRect();
    const Vector2 n = normalizedPosition();
    if (Scrollbar* h = horizontalScrollbar.get()) {
        h->SetSize(cr.width > 0.0f ? Mathf::Clamp01(vr.width / cr.width) : 1.0f);
        // Without notify, since the bar's listener would call back into this object and move the
        // content.
        h->SetValueWithoutNotify(n.x);
    }
    if (Scrollbar* s = verticalScrollbar.get()) {
        s->SetSize(cr.height > 0.0f ? Mathf::Clamp01(vr.height / cr.height) : 1.0f);
        s->SetValueWithoutNotify(n.y);
    }
}

void ScrollRect::Changed() {
    // Runs even when the position is unchanged, because the handle sizes may still differ.
    SyncScrollbars();
    const Vector2 n = normalizedPosition();
    if (n == lastPosition_) return;
    // Stored before the event, so a listener that scrolls again is compared with the position it
    // was just given.
    lastPosition_ = n;
    onValueChanged.Invoke(n);
}

void ScrollRect::HookScrollbars() {
    const Ref<ScrollRect> self(this);
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* bar = (axis == 0 ? horizontalScrollbar : verticalScrollbar).get();
        Hook& hook = hooks_[axis];
        // This runs on every LateUpdate; skipping an unchanged bar keeps listeners from piling up.
        if (hook.bar.get() == bar) continue;
        if (Scrollbar* old = hook.bar.get()) old->onValueChanged.RemoveListener(hook.id);
        hook.bar = bar;
        // The bar holds this listener, so it checks a Ref to the scroll rect before using it.
        hook.id = bar ? bar->onValueChanged.AddListener([self, axis](float v) {
            if (!self) return;
            axis == 0 ? self->SetHorizontalNormalizedPosition(v) : self->SetVerticalNormalizedPosition(v);
        })
                      : 0;
    }
}

void ScrollRect::Awake() {
    HookScrollbars();
    // Seeded here so that the starting position alone doesn't raise onValueChanged.
    lastPosition_ = normalizedPosition();
    SyncScrollbars();
}

// Content may change size, and scrollbars may be assigned, at any time.
void ScrollRect::LateUpdate() {
    HookScrollbars();
    if (!dragging_) ClampContent();
    Changed();
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    RectTransform* c = content.get();
    if (!c) return;
    dragging_ = true;
    dragStartContent = c->anchoredPosition;
    // From the press: the content follows the pointer from where it went down.
    dragStartPointer = e.pressPosition;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    RectTransform* c = content.get();
    if (!c || !dragging_) return;
    Vector2 moved = (e.position - dragStartPointer) / c->canvasScale();
    if (!horizontal) moved.x = 0.0f;
    if (!vertical) moved.y = 0.0f;
    // Each event restarts from the content's place at the press and applies the whole movement, so
    // distance cut off by clamping doesn't build up. At a canvas scale of 2, a pointer movement of
    // 40 shifts the content by 20.
    c->anchoredPosition = dragStartContent;
    c->MoveInCanvas(moved);
    ClampContent();
    Changed();
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    RectTransform* c = content.get();
    if (!c) return;
    // Turning the wheel up brings the content above into view.
    Vector2 step(e.scrollDelta.x, -e.scrollDelta.y);
    // With a single scroll axis enabled, a wheel delta on the other axis drives it instead.
    if (vertical && !horizontal && step.y == 0.0f) step = Vector2(0.0f, -e.scrollDelta.x);
    if (horizontal && !vertical && step.x == 0.0f) step = Vector2(-e.scrollDelta.y, 0.0f);
    if (!horizontal) step.x = 0.0f;
    if (!vertical) step.y = 0.0f;
    c->MoveInCanvas(step * scrollSensitivity);
    ClampContent();
    Changed();
}

void ScrollRect::Register() {
    ComponentRegistry::Register<ScrollRect>("ScrollRect")
        .Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity)
        .Field("horizontalScrollbar", &ScrollRect::horizontalScrollbar)
        .Field("verticalScrollbar", &ScrollRect::verticalScrollbar)
        .Field("onValueChanged", &ScrollRect::onValueChanged);
}

}  // namespace engine
