/*
 * Keeps the trail as a queue in time order: each LateUpdate drops expired points from the front,
 * then may add the current position at the back.
 */
#include "platform/TrailRenderer.h"

#include "platform/ComponentRegistry.h"
#include "platform/Time.h"
#include "platform/Transform.h"

namespace engine {

Vector3 TrailRenderer::GetPosition(int index) const {
    // An index outside the queue gives the zero vector.
    return index >= 0 && index < positionCount() ? points_[static_cast<std::size_t>(index)].position
                                                 : Vector3::zero;
}

void TrailRenderer::LateUpdate() {
    const double now = Time::time();
    while (!points_.empty() && now - points_.front().time > time) points_.pop_front();
    // Tested after the expiry loop, so a trail that has stopped emitting still shrinks.
    if (!emitting) return;
    const Vector3 here = transform().position();
    // An empty queue takes a point at any distance, so an object at rest gets a new one once its
    // last expires.
    if (points_.empty() || Vector3::Distance(points_.back().position, here) >= minVertexDistance)
        points_.push_back({here, now});
}

void TrailRenderer::Register() {
    ComponentRegistry::Register<TrailRenderer>("TrailRenderer")
        .Inherit("Renderer")
        .Field("time", &TrailRenderer::time)
        .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
        .Field("emitting", &TrailRenderer::emitting)
        .Field("startWidth", &TrailRenderer::startWidth)
        .Field("endWidth", &TrailRenderer::endWidth)
        .Field("startColor", &TrailRenderer::startColor)
        .Field("endColor", &TrailRenderer::endColor);
}

}  // namespace engine
