/*
 * Describes shapes as lists of placed parts: Awake derives a one-part mesh from the object's
 * renderer, and Combine flattens several meshes into one using placements such as LocalToWorld
 * returns.
 */
#include "platform/MeshFilter.h"

#include "platform/ComponentRegistry.h"
#include "platform/SceneObject.h"

namespace engine {

std::shared_ptr<const Mesh> Mesh::Combine(const std::vector<CombineInstance>& entries) {
    // Entries without a mesh are skipped, so an empty list gives an empty mesh, not null.
    auto out = std::make_shared<Mesh>();
    for (const CombineInstance& e : entries) {
        if (!e.mesh) continue;
        for (const Part& p : e.mesh->parts) {
            Part moved = p;
            const Vector3 scaled = Vector3::Scale(p.placement.position, e.transform.scale);
            // Scale, then rotate, then move: a part at x = 1 under scale 2 and position x = 5,
            // unrotated, lands at x = 7.
            moved.placement.position = e.transform.position + e.transform.rotation * scaled;
            moved.placement.rotation = e.transform.rotation * p.placement.rotation;
            moved.placement.scale = Vector3::Scale(p.placement.scale, e.transform.scale);
            out->parts.push_back(moved);
        }
    }
    return out;
}

void MeshFilter::Awake() {
    // A mesh assigned earlier is kept.
    if (sharedMesh) return;
    const Renderer* r = object()->GetComponent<Renderer>();
    if (!r || r->shape == ShapeKind::None) return;
    auto mesh = std::make_shared<Mesh>();
    mesh->parts.push_back({r->shape, r->size, {}});
    sharedMesh = std::move(mesh);
}

MeshPlacement MeshFilter::LocalToWorld() const {
    const Transform& t = transform();
    return {t.position(), t.rotation(), t.lossyScale()};
}

void RegisterMeshComponents() {
    ComponentRegistry::Register<MeshFilter>("MeshFilter");
}

}  // namespace engine
