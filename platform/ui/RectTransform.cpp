/*
 * Works out a rect by recursion: layout takes the parent's layout, starting from the canvas root
 * or the screen, and turns anchors, pivot, position and size into an origin, a size and an
 * accumulated scale. The rect and point queries build on that result, and those in pixels convert
 * with canvasScale. No layout is stored here, so a changed field shows in the next query, at the
 * cost of walking the parents each time. The setters solve the same equations backwards and write
 * the fields.
 */
#include "platform/ui/RectTransform.h"

#include "platform/ComponentRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Screen.h"
#include "platform/ui/Canvas.h"

namespace engine {
namespace {

// A zero divisor gives 0 on that axis, so a rect scaled to nothing yields no infinities.
Vector2 Div(const Vector2& a, const Vector2& b) {
    return Vector2(b.x != 0.0f ? a.x / b.x : 0.0f, b.y != 0.0f ? a.y / b.y : 0.0f);
}

Vector2 LocalScale(const RectTransform& rt) {
    const Vector3 s = rt.transform().localScale();
    return Vector2(s.x, s.y);
}

bool IsCanvasRoot(const RectTransform& rt) {
    Canvas* c = rt.object()->GetComponent<Canvas>();
    return c && c->isRootCanvas();
}

}  // namespace

Canvas* RectTransform::canvas() const {
    Canvas* found = nullptr;
    // The climb goes on past a canvas it finds, so the last one kept is the outermost.
    for (Transform* t = &transform(); t; t = t->parent())
        if (Canvas* c = t->object().GetComponent<Canvas>()) found = c;
    return found;
}

float RectTransform::canvasScale() const {
    Canvas* c = canvas();
    return c ? c->scaleFactor() : 1.0f;
}

RectTransform* RectTransform::parentRect() const {
    // Parents without a RectTransform are stepped over, and the next rect further up serves as the
    // parent.
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (auto* rt = t->object().GetComponent<RectTransform>()) return rt;
    return nullptr;
}

RectTransform::Layout RectTransform::ParentLayout() const {
    if (RectTransform* p = parentRect()) return p->layout();
    // With no rect above, the screen stands in as the parent, in canvas units: 1920 pixels at
    // scale 2 make a width of 960.
    const float s = canvasScale();
    Layout screen;
    screen.size = Vector2(static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s);
    return screen;
}

RectTransform::Layout RectTransform::layout() const {
    // The root canvas fills the screen, so its own anchors, size and local scale are not used.
    if (IsCanvasRoot(*this)) {
        const float s = canvasScale();
        Layout root;
        root.size =
            Vector2(static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s);
        return root;
    }
    const Layout p = ParentLayout();
    const Vector2 anchorLow = Vector2::Scale(p.size, anchorMin);
    const Vector2 anchorSpan = Vector2::Scale(p.size, anchorMax - anchorMin);
    Layout self;
    self.size = anchorSpan + sizeDelta;
    self.scale = Vector2::Scale(p.scale, LocalScale(*this));
    // With a parent 400 wide at origin 0, both anchors and the pivot at 0.5, anchoredPosition 30,
    // sizeDelta 100 and no scaling, the span is 0, the pivot lands at 230 and the left edge at
    // 180.
    const Vector2 pivotInParent = anchorLow + Vector2::Scale(anchorSpan, pivot) + anchoredPosition;
    const Vector2 pivotInCanvas = p.origin + Vector2::Scale(p.scale, pivotInParent);
    self.origin = pivotInCanvas - Vector2::Scale(self.scale, Vector2::Scale(pivot, self.size));
    return self;
}

Rect RectTransform::rect() const {
    const Layout l = layout();
    // Puts the pivot at (0, 0) and leaves scale out: a width of 100 with pivot 0.25 runs from -25
    // to 75.
    return Rect(-Vector2::Scale(pivot, l.size), l.size);
}

Rect RectTransform::canvasRect() const {
    const Layout l = layout();
    const Vector2 far = l.origin + Vector2::Scale(l.scale, l.size);
    return Rect::MinMax(l.origin.x, l.origin.y, far.x, far.y);
}

Rect RectTransform::screenRect() const {
    const Rect r = canvasRect();
    const float s = canvasScale();
    return Rect(r.x * s, r.y * s, r.width * s, r.height * s);
}

Vector2 RectTransform::screenPivot() const {
    const Layout l = layout();
    return (l.origin + Vector2::Scale(l.scale, Vector2::Scale(pivot, l.size))) * canvasScale();
}

bool RectTransform::ContainsScreenPoint(const Vector2& screen) const {
    return screenRect().Contains(screen);
}

Vector2 RectTransform::ScreenToLocal(const Vector2& screen) const {
    const Layout l = layout();
    const Vector2 pivotInCanvas = l.origin + Vector2::Scale(l.scale, Vector2::Scale(pivot, l.size));
    // Goes from pixels to canvas units, then to a distance from the pivot, and last divides out
    // the accumulated scale.
    return Div(screen / canvasScale() - pivotInCanvas, l.scale);
}

void RectTransform::SetOffsetMin(const Vector2& value) {
    // Moves the lower left corner and holds the upper right. Raising it by 10 with a centred pivot
    // takes 10 off the size and adds 5 to the position, which leaves offsetMax as it was.
    const Vector2 offset = value - offsetMin();
    sizeDelta -= offset;
    anchoredPosition += Vector2::Scale(offset, Vector2::one - pivot);
}

void RectTransform::SetOffsetMax(const Vector2& value) {
    // The mirror case: the position gains the pivot's share of the growth, so offsetMin does not
    // move.
    const Vector2 offset = value - offsetMax();
    sizeDelta += offset;
    anchoredPosition += Vector2::Scale(offset, pivot);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    // The span between the anchors is taken off the wanted size: 300 in a parent 400 wide with
    // anchors at 0 and 1 stores -100. The pivot stays put, so the edges move around it.
    const Layout p = ParentLayout();
    if (axis == Axis::Horizontal)
        sizeDelta.x = size - p.size.x * (anchorMax.x - anchorMin.x);
    else
        sizeDelta.y = size - p.size.y * (anchorMax.y - anchorMin.y);
}

void RectTransform::Stretch() {
    anchorMin = Vector2::zero;
    anchorMax = Vector2::one;
    anchoredPosition = Vector2::zero;
    sizeDelta = Vector2::zero;
}

void RectTransform::SetParent(Transform* parent, bool keepScreenPosition) {
    if (!keepScreenPosition) {
        transform().SetParent(parent, false);
        return;
    }
    // Measured in pixels before the move, since the parent's scale and even the canvas may differ
    // afterwards.
    const Layout before = layout();
    const Vector2 drawnSize = Vector2::Scale(before.scale, before.size) * canvasScale();
    const Vector2 pivotOnScreen = screenPivot();
    transform().SetParent(parent, true);

    const Layout p = ParentLayout();
    const float s = canvasScale();
    const Vector2 scale = Vector2::Scale(p.scale, LocalScale(*this));
    // Solves the layout for the size that draws equally large: 200 pixels at canvas scale 2 and
    // accumulated scale 0.5 need a size of 200.
    const Vector2 size = Div(drawnSize / s, scale);
    sizeDelta = size - Vector2::Scale(p.size, anchorMax - anchorMin);
    const Vector2 pivotInParent = Div(pivotOnScreen / s - p.origin, p.scale);
    const Vector2 anchorLow = Vector2::Scale(p.size, anchorMin);
    const Vector2 anchorSpan = Vector2::Scale(p.size, anchorMax - anchorMin);
    // Inverts the pivot formula of layout, so the pivot falls on the same pixel under the new
    // parent.
    anchoredPosition = pivotInParent - anchorLow - Vector2::Scale(anchorSpan, pivot);
}

void RectTransform::MoveInCanvas(const Vector2& delta) {
    const Layout p = ParentLayout();
    // The position is in the parent's units, so under a parent scaled by 2 a distance of 10 adds
    // 5.
    anchoredPosition += Div(delta, p.scale);
}

void RectTransform::Register() {
    ComponentRegistry::Register<RectTransform>("RectTransform")
        .Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta);
}

}  // namespace engine
