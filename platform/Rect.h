// Axis-aligned rectangle (x, y at the bottom left, y up) for screen and interface maths.
#pragma once

#include "platform/Mathf.h"
#include "platform/Vector2.h"

namespace engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float nx, float ny, float w, float h) : x(nx), y(ny), width(w), height(h) {}
    constexpr Rect(const Vector2& position, const Vector2& size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}
    // Corners in any order; the result has a non-negative size.
    static constexpr Rect MinMax(float x0, float y0, float x1, float y1) {
        const float lx = Mathf::Min(x0, x1), ly = Mathf::Min(y0, y1);
        return Rect(lx, ly, Mathf::Max(x0, x1) - lx, Mathf::Max(y0, y1) - ly);
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 min() const { return Vector2(x, y); }
    constexpr Vector2 max() const { return Vector2(x + width, y + height); }
    constexpr Vector2 position() const { return Vector2(x, y); }
    constexpr Vector2 size() const { return Vector2(width, height); }
    constexpr Vector2 center() const { return Vector2(x + width * 0.5f, y + height * 0.5f); }

    // Edges at the minimum count as inside, edges at the maximum do not, so tiled rects never share a point.
    constexpr bool Contains(const Vector2& p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    constexpr bool Overlaps(const Rect& o) const {
        return o.xMax() > x && o.x < xMax() && o.yMax() > y && o.y < yMax();
    }
    // The shared part; zero-sized when they do not overlap.
    static constexpr Rect Intersect(const Rect& a, const Rect& b) {
        const float lx = Mathf::Max(a.x, b.x), ly = Mathf::Max(a.y, b.y);
        const float hx = Mathf::Min(a.xMax(), b.xMax()), hy = Mathf::Min(a.yMax(), b.yMax());
        return Rect(lx, ly, Mathf::Max(0.0f, hx - lx), Mathf::Max(0.0f, hy - ly));
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
