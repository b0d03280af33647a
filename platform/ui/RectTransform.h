// Layout of an interface object: anchors in its parent's rect, pivot, position and size in canvas units.
#pragma once

#include "platform/Component.h"
#include "platform/Rect.h"
#include "platform/Vector2.h"

namespace engine {

class Canvas;

// Canvas units are screen pixels divided by the canvas scale. The object's Transform local scale
// scales the rect about its pivot; its local position and rotation play no part in the layout.
class RectTransform : public Component {
  public:
    enum class Axis { Horizontal, Vertical };
    // Where a rect sits in canvas units (bottom-left corner), its own size and the scale it is drawn at.
    struct Layout {
        Vector2 origin;
        Vector2 size;
        Vector2 scale{1.0f, 1.0f};
    };

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    // From the anchor reference point to the pivot.
    Vector2 anchoredPosition;
    // Size minus the span between the anchors.
    Vector2 sizeDelta{100.0f, 100.0f};

    // Relative to the pivot, in own units: width and height are the rect's size.
    Rect rect() const;
    Layout layout() const;
    Rect canvasRect() const;
    // Pixels, (0, 0) at the bottom left of the screen.
    Rect screenRect() const;
    Vector2 screenPivot() const;
    bool ContainsScreenPoint(const Vector2& screen) const;
    // A screen point in own units relative to the pivot (the space of rect()).
    Vector2 ScreenToLocal(const Vector2& screen) const;

    // The outermost canvas above (or on) this object, and its scale (1 outside any canvas).
    Canvas* canvas() const;
    float canvasScale() const;
    // The nearest RectTransform above, or null under the canvas root or a plain object.
    RectTransform* parentRect() const;

    Vector2 offsetMin() const { return anchoredPosition - Vector2::Scale(sizeDelta, pivot); }
    Vector2 offsetMax() const { return anchoredPosition + Vector2::Scale(sizeDelta, Vector2::one - pivot); }
    void SetOffsetMin(const Vector2& value);
    void SetOffsetMax(const Vector2& value);
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Stretches over the whole parent.
    void Stretch();

    // Re-parents; with keepScreenPosition the pivot stays where it is on screen and the size too.
    void SetParent(Transform* parent, bool keepScreenPosition = true);
    // Moves the rect by a distance in canvas units.
    void MoveInCanvas(const Vector2& delta);

    // Adds the type and its fields to the component registry.
    static void Register();

  private:
    Layout ParentLayout() const;
};

}  // namespace engine
