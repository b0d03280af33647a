/*
 * Holds a value between two bounds and places a fill and a handle to match. Set is the common path
 * for code, range changes and the pointer: it clamps, compares, redraws and optionally notifies.
 * Pointer positions become a 0..1 fraction along the track and then a value through
 * SetNormalizedValue.
 */
#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/ComponentRegistry.h"

namespace engine {

float Slider::Clamp(float v) const {
    // The bounds are sorted because min_ may be above max_: with min 10 and max 0, an input of 12
    // becomes 10.
    const float lo = Mathf::Min(min_, max_), hi = Mathf::Max(min_, max_);
    if (std::isnan(v)) v = min_;
    v = Mathf::Clamp(v, lo, hi);
    if (whole_) v = Mathf::Round(v);
    return v;
}

void Slider::Set(float v, bool notify) {
    v = Clamp(v);
    if (v == value_) return;
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Slider::SetMinValue(float v) {
    min_ = v;
    Set(value_, true);
    // Set returns early when the value survives the new range, yet its relative place has moved: 5
    // in 0..10 sits at 0.5, but in 0..20 at 0.25. The redraw is therefore needed here as well.
    UpdateVisuals();
}
void Slider::SetMaxValue(float v) {
    max_ = v;
    Set(value_, true);
    UpdateVisuals();
}
void Slider::SetWholeNumbers(bool v) {
    whole_ = v;
    Set(value_, true);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    return Mathf::InverseLerp(min_, max_, value_);
}
// The result still passes through Clamp: with whole numbers in 0..10, 0.34 gives 3.4 and is stored
// as 3.
void Slider::SetNormalizedValue(float t) {
    SetValue(Mathf::Lerp(min_, max_, t));
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    const int a = axis();
    if (RectTransform* fill = fillRect.get()) {
        Vector2 lo = Vector2::zero, hi = Vector2::one;
        // The fill grows from the start edge. At t = 0.3 it spans 0 to 0.3, or 0.7 to 1 when
        // reversed.
        if (reversed())
            (a == 0 ? lo.x : lo.y) = 1.0f - t;
        else
            (a == 0 ? hi.x : hi.y) = t;
        fill->anchorMin = lo;
        fill->anchorMax = hi;
    }
    if (RectTransform* handle = handleRect.get()) {
        // Both anchors share one point along the axis, so the handle marks a position and isn't
        // stretched by the value.
        const float at = reversed() ? 1.0f - t : t;
        Vector2 lo = Vector2::zero, hi = Vector2::one;
        (a == 0 ? lo.x : lo.y) = at;
        (a == 0 ? hi.x : hi.y) = at;
        handle->anchorMin = lo;
        handle->anchorMax = hi;
    }
}

void Slider::SetFromPointer(const Vector2& screen) {
    RectTransform* area = nullptr;
    if (RectTransform* h = handleRect.get()) area = h->parentRect();
    if (!area)
        if (RectTransform* f = fillRect.get()) area = f->parentRect();
    if (!area) area = GetComponent<RectTransform>();
    if (!area) return;
    const Rect r = area->rect();
    const Vector2 local = area->ScreenToLocal(screen);
    const int a = axis();
    const float extent = a == 0 ? r.width : r.height;
    if (extent <= 0.0f) return;
    // Distance from the rect's min edge over its extent: local 10 in a rect starting at -50 and
    // 200 wide gives 60 / 200 = 0.3, or 0.7 once reversed. A pointer beyond the ends holds the
    // nearest end.
    float t = Mathf::Clamp01(((a == 0 ? local.x : local.y) - (a == 0 ? r.x : r.y)) / extent);
    if (reversed()) t = 1.0f - t;
    SetNormalizedValue(t);
}

void Slider::Awake() {
    Selectable::Awake();
    // Brings the registered field value into range before the first redraw, without raising
    // onValueChanged.
    value_ = Clamp(value_);
    UpdateVisuals();
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::Register() {
    ComponentRegistry::Register<Slider>("Slider")
        .Inherit("Selectable")
        .Field("minValue", &Slider::min_)
        .Field("maxValue", &Slider::max_)
        .Field("wholeNumbers", &Slider::whole_)
        .Field("value", &Slider::value_)
        .Field("direction", &Slider::direction)
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Method("SetValue", &Slider::SetValue);
}

}  // namespace engine
