// A fading ribbon behind a moving object: it records points as the object moves and drops them after `time`.
#pragma once

#include <deque>

#include "platform/Color.h"
#include "platform/Renderer.h"
#include "platform/Vector3.h"

namespace engine {

class TrailRenderer : public Renderer {
  public:
    struct Point {
        Vector3 position;
        double time = 0.0;  // scaled game time it was laid down
    };

    // Seconds a point lives.
    float time = 5.0f;
    // A new point is laid once the object is this far from the last one.
    float minVertexDistance = 0.1f;
    // While false the trail lays no points (the old ones still fade).
    bool emitting = true;
    float startWidth = 0.1f;
    float endWidth = 0.0f;
    Color startColor = Color::white;
    Color endColor = Color(1.0f, 1.0f, 1.0f, 0.0f);

    // Oldest first.
    const std::deque<Point>& points() const { return points_; }
    int positionCount() const { return static_cast<int>(points_.size()); }
    Vector3 GetPosition(int index) const;
    void Clear() { points_.clear(); }

    void OnEnable() override { Clear(); }
    void LateUpdate() override;

    static void Register();

  private:
    std::deque<Point> points_;
};

}  // namespace engine
