// A polyline through a list of points, coloured and widened from its start to its end (beams, aim lines).
#pragma once

#include <vector>

#include "platform/Color.h"
#include "platform/Renderer.h"
#include "platform/Vector3.h"

namespace engine {

class LineRenderer : public Renderer {
  public:
    std::vector<Vector3> positions;
    Color startColor = Color::white;
    Color endColor = Color::white;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    // Otherwise the positions are local to the object.
    bool useWorldSpace = true;
    // Joins the last point back to the first.
    bool loop = false;

    int positionCount() const { return static_cast<int>(positions.size()); }
    // New points start at the origin.
    void SetPositionCount(int count);
    // An index out of range is ignored (reads the origin).
    void SetPosition(int index, const Vector3& position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> points) { positions = std::move(points); }
    void SetWidth(float width) { startWidth = endWidth = width; }
    void SetColors(const Color& start, const Color& end);
    // Along the line, 0 at the first point and 1 at the last.
    Color ColorAt(float fraction) const { return Color::Lerp(startColor, endColor, fraction); }
    float WidthAt(float fraction) const { return Mathf::Lerp(startWidth, endWidth, fraction); }
    std::vector<Vector3> WorldPositions() const;

    static void Register();
};

}  // namespace engine
