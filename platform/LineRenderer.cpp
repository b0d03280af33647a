/*
 * Gives bounds-checked access to the points of a line, converts them to world space on request,
 * and registers the line's fields by name with ComponentRegistry.
 */
#include "platform/LineRenderer.h"

#include "platform/ComponentRegistry.h"
#include "platform/Transform.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
    // A negative count is treated as 0, since the cast would turn it into a huge size. Shrinking
    // drops points from the end.
    positions.resize(static_cast<std::size_t>(count > 0 ? count : 0));
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index >= 0 && index < positionCount()) positions[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions[static_cast<std::size_t>(index)] : Vector3::zero;
}

void LineRenderer::SetColors(const Color& start, const Color& end) {
    startColor = start;
    endColor = end;
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
    // The result is a copy either way, so changing it does not move the line.
    if (useWorldSpace) return positions;
    std::vector<Vector3> out;
    out.reserve(positions.size());
    for (const Vector3& p : positions) out.push_back(transform().TransformPoint(p));
    return out;
}

void LineRenderer::Register() {
    ComponentRegistry::Register<LineRenderer>("LineRenderer")
        .Inherit("Renderer")
        .Field("positions", &LineRenderer::positions)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Custom("width",
                [](LineRenderer& l, const nlohmann::json& v, LoadContext&) -> std::string {
                    // The returned string is the error message; empty means the value was
                    // accepted.
                    if (!v.is_number()) return "expected a number";
                    // One number sets both the start and the end width.
                    l.SetWidth(v.get<float>());
                    return "";
                })
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("loop", &LineRenderer::loop);
}

}  // namespace engine
