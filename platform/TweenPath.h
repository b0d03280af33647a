// A named path of points in the scene that tweens follow along a smooth curve through every point.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Vector3.h"

namespace engine {

class TweenPath : public Component {
  public:
    // The name tweens ask for; the object's name when empty.
    std::string pathName;
    // The points are the nodes' world positions when there are nodes, else `points` (world positions).
    std::vector<Ref<SceneObject>> nodes;
    std::vector<Vector3> points;

    const std::string& name() const;
    std::vector<Vector3> Points() const;

    // The path of that name in the current scene, inactive ones included; null when there is none.
    static TweenPath* Find(std::string_view name);

    // Catmull-Rom curve through the points: fraction 0 is the first point, 1 the last, i/(n-1) point i.
    // Fractions outside 0..1 run on past the ends along the first or last stretch.
    static Vector3 Evaluate(const std::vector<Vector3>& points, float fraction);
};

void RegisterTweenComponents();

}  // namespace engine
