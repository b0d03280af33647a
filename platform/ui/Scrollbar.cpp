/*
 * Keeps a 0..1 value and a handle size, shows them through the handle's anchors and reads them
 * back from the pointer. Value changes pass through Set, which clamps, redraws and optionally
 * notifies; a press or drag reaches it by way of SetFromPointer.
 */
#include "platform/ui/Scrollbar.h"

#include <cmath>

#include "platform/ComponentRegistry.h"

namespace engine {

float Scrollbar::Clamp(float v) const {
    // NaN is replaced first, as it would compare unequal to value_ on each call to Set.
    if (std::isnan(v)) v = 0.0f;
    v = Mathf::Clamp01(v);
    // Five steps give four intervals: 0.3 becomes Round(1.2) / 4 = 0.25. With 0 or 1 steps the
    // value stays continuous, which also avoids dividing by zero.
    if (steps_ > 1) v = Mathf::Round(v * static_cast<float>(steps_ - 1)) / static_cast<float>(steps_ - 1);
    return v;
}

void Scrollbar::Set(float v, bool notify) {
    v = Clamp(v);
    // Compared after snapping, so pointer movement within one step neither redraws nor notifies.
    if (v == value_) return;
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Scrollbar::SetValue(float v) {
    Set(v, true);
}
void Scrollbar::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Scrollbar::SetSize(float s) {
    size_ = std::isnan(s) ? 0.0f : Mathf::Clamp01(s);
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int steps) {
    steps_ = steps < 0 ? 0 : steps;
    Set(value_, true);
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect.get();
    if (!handle) return;
    // The handle travels over the part of the track it doesn't cover. Value 0.5 with size 0.2
    // starts at 0.4 and ends at 0.6.
    const float start = (reversed() ? 1.0f - value_ : value_) * (1.0f - size_);
    Vector2 lo = Vector2::zero, hi = Vector2::one;
    (axis() == 0 ? lo.x : lo.y) = start;
    (axis() == 0 ? hi.x : hi.y) = start + size_;
    handle->anchorMin = lo;
    handle->anchorMax = hi;
}

void Scrollbar::SetFromPointer(const Vector2& screen) {
    RectTransform* track = nullptr;
    if (RectTransform* h = handleRect.get()) track = h->parentRect();
    if (!track) track = GetComponent<RectTransform>();
    if (!track) return;
    const Rect r = track->rect();
    const Vector2 local = track->ScreenToLocal(screen);
    const int a = axis();
    const float extent = a == 0 ? r.width : r.height;
    if (extent <= 0.0f) return;
    float t = ((a == 0 ? local.x : local.y) - (a == 0 ? r.x : r.y)) / extent;
    if (reversed()) t = 1.0f - t;
    // The pointer holds the handle by its middle.
    SetValue(size_ >= 1.0f ? 0.0f : (t - size_ * 0.5f) / (1.0f - size_));
}

void Scrollbar::Awake() {
    Selectable::Awake();
    // The registered fields name the members themselves, not the setters, so their values are
    // brought into range here, without notifying.
    size_ = Mathf::Clamp01(size_);
    value_ = Clamp(value_);
    UpdateVisuals();
}

void Scrollbar::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) SetFromPointer(e.position);
}

void Scrollbar::OnDrag(PointerEventData& e) {
    if (IsInteractable()) SetFromPointer(e.position);
}

void Scrollbar::Register() {
    ComponentRegistry::Register<Scrollbar>("Scrollbar")
        .Inherit("Selectable")
        .Field("value", &Scrollbar::value_)
        .Field("size", &Scrollbar::size_)
        .Field("numberOfSteps", &Scrollbar::steps_)
        .Field("direction", &Scrollbar::direction)
        .Field("handleRect", &Scrollbar::handleRect)
        .Field("onValueChanged", &Scrollbar::onValueChanged)
        .Method("SetValue", &Scrollbar::SetValue);
}

}  // namespace engine
