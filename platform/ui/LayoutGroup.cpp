/*
 * Walks the active children once, in order, with a cursor that starts at the padding and moves
 * right or down by each child's size plus the spacing. The walk also tracks the furthest right and
 * bottom edges, from which fitContent sizes the container. Start makes the first pass; LateUpdate
 * makes another when the hierarchy generation differs from the one the last pass saved, so
 * resizing a child does not by itself cause a new layout.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>

#include "platform/ComponentRegistry.h"
#include "platform/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void LayoutGroup::Start() {
    Rebuild();
}

void LayoutGroup::LateUpdate() {
    // Any add, removal, show or hide anywhere bumps the generation: nothing to do while it stands still.
    if (seenGeneration_ == SceneObject::HierarchyGeneration()) return;
    Rebuild();
}

void LayoutGroup::Rebuild() {
    auto* own = GetComponent<RectTransform>();
    // Returns before the generation is saved, so LateUpdate can try again once a RectTransform is
    // there.
    if (!own) return;
    float x = padding.x, y = padding.y;
    float rowHeight = 0.0f, width = 0.0f, height = 0.0f;
    int column = 0;
    for (Transform* t : transform().children()) {
        SceneObject& child = t->object();
        if (!child.activeSelf()) continue;
        auto* rt = child.GetComponent<RectTransform>();
        if (!rt) continue;
        const Vector2 size = kind == Kind::Grid ? cellSize : rt->sizeDelta;
        if (kind == Kind::Grid) rt->sizeDelta = cellSize;
        // Anchored at the container's top left, so the container may grow without moving its children.
        rt->anchorMin = rt->anchorMax = Vector2(0.0f, 1.0f);
        // Shifts from the child's top left corner to its pivot; y is negated because it grows
        // upward from the anchor. At x 10, y 20, a 100 by 40 child with a centred pivot lands at
        // (60, -40).
        rt->anchoredPosition = Vector2(x + size.x * rt->pivot.x, -(y + size.y * (1.0f - rt->pivot.y)));
        width = std::max(width, x + size.x);
        height = std::max(height, y + size.y);
        switch (kind) {
            case Kind::Row: x += size.x + spacing.x; break;
            case Kind::Column: y += size.y + spacing.y; break;
            case Kind::Grid:
                rowHeight = std::max(rowHeight, size.y);
                // A column count below one is treated as one, so each child gets its own row.
                if (++column >= std::max(1, columns)) {
                    column = 0;
                    x = padding.x;
                    y += rowHeight + spacing.y;
                    rowHeight = 0.0f;
                } else {
                    x += size.x + spacing.x;
                }
                break;
        }
    }
    if (fitContent) {
        // The extent already holds the left or top margin, so adding the padding again leaves an
        // equal one at the far side. Two children 100 wide with spacing 5 and padding 10 reach
        // 215, giving 225.
        if (kind != Kind::Column) own->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, width + padding.x);
        if (kind != Kind::Row) own->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, height + padding.y);
    }
    seenGeneration_ = SceneObject::HierarchyGeneration();
}

void LayoutGroup::Register() {
    ComponentRegistry::Register<LayoutGroup>("LayoutGroup")
        .Field("kind", &LayoutGroup::kind)
        .Field("spacing", &LayoutGroup::spacing)
        .Field("padding", &LayoutGroup::padding)
        .Field("cellSize", &LayoutGroup::cellSize)
        .Field("columns", &LayoutGroup::columns)
        .Field("fitContent", &LayoutGroup::fitContent);
}

}  // namespace engine
