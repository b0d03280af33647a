/*
 * Turns a path's nodes or stored points into a position along a smooth curve. Find looks a
 * component up by name among the scene's objects, Points gathers its current world positions, and
 * Evaluate, which keeps no state, maps a fraction to a spot between two neighbouring points.
 */
#include "platform/TweenPath.h"

#include <cmath>

#include "platform/ComponentRegistry.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"

namespace engine {

const std::string& TweenPath::name() const {
    return pathName.empty() ? object()->name() : pathName;
}

std::vector<Vector3> TweenPath::Points() const {
    if (nodes.empty()) return points;
    // Node refs that test false are skipped, so the result can be shorter than nodes, or empty;
    // points is not used as a fallback then.
    std::vector<Vector3> out;
    out.reserve(nodes.size());
    for (const auto& n : nodes)
        if (n) out.push_back(n->transform().position());
    return out;
}

TweenPath* TweenPath::Find(std::string_view name) {
    // A linear scan on each call; with duplicate names the first one found wins.
    for (TweenPath* p : FindObjectsOfType<TweenPath>(true))
        if (p->object() && p->name() == name) return p;
    return nullptr;
}

Vector3 TweenPath::Evaluate(const std::vector<Vector3>& pts, float fraction) {
    const std::size_t n = pts.size();
    if (n == 0) return Vector3::zero;
    if (n == 1) return pts[0];
    // Mirrored end points give the curve a natural start and end tangent.
    auto at = [&](std::ptrdiff_t i) -> Vector3 {
        if (i < 0) return pts[0] + (pts[0] - pts[1]);
        if (i >= static_cast<std::ptrdiff_t>(n)) return pts[n - 1] + (pts[n - 1] - pts[n - 2]);
        return pts[static_cast<std::size_t>(i)];
    };
    // With 5 points, fraction 0.6 gives scaled 2.4: segment 2, from point 2 to point 3, at u =
    // 0.4.
    const float scaled = fraction * static_cast<float>(n - 1);
    std::ptrdiff_t seg = static_cast<std::ptrdiff_t>(std::floor(scaled));
    if (seg < 0) seg = 0;
    // Fraction 1 would floor to n - 1, which starts no segment; clamped to n - 2 it gets u = 1,
    // the last point.
    if (seg > static_cast<std::ptrdiff_t>(n) - 2) seg = static_cast<std::ptrdiff_t>(n) - 2;
    const float u = scaled - static_cast<float>(seg);
    const Vector3 p0 = at(seg - 1), p1 = at(seg), p2 = at(seg + 1), p3 = at(seg + 2);
    const float u2 = u * u, u3 = u2 * u;
    return 0.5f * ((2.0f * p1) + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * u3);
}

void RegisterTweenComponents() {
    ComponentRegistry::Register<TweenPath>("TweenPath")
        .Field("name", &TweenPath::pathName)
        .Field("nodes", &TweenPath::nodes)
        .Field("points", &TweenPath::points);
}

}  // namespace engine
