// The shape of an object's renderer as data, and compound shapes made of several shapes: a combine of
// (shape, local-to-world) entries gives one mesh that a single renderer draws, part by part.
#pragma once

#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Quaternion.h"
#include "platform/Renderer.h"
#include "platform/Vector3.h"

namespace engine {

// Where a part lies in the space of the renderer that draws it.
struct MeshPlacement {
    Vector3 position;
    Quaternion rotation = Quaternion::identity;
    Vector3 scale{1.0f, 1.0f, 1.0f};
};

struct Mesh {
    struct Part {
        ShapeKind shape = ShapeKind::None;
        Vector3 size{1.0f, 1.0f, 1.0f};
        MeshPlacement placement;
    };
    std::vector<Part> parts;

    // Every part of each entry's mesh, moved by the entry's local-to-world placement.
    struct CombineInstance {
        std::shared_ptr<const Mesh> mesh;
        MeshPlacement transform;
    };
    static std::shared_ptr<const Mesh> Combine(const std::vector<CombineInstance>& entries);
};

class MeshFilter : public Component {
  public:
    // Taken from the object's renderer when created, if it draws a shape; null otherwise.
    std::shared_ptr<const Mesh> sharedMesh;

    void Awake() override;
    // The object's local-to-world placement, as a combine entry uses it.
    MeshPlacement LocalToWorld() const;
};

void RegisterMeshComponents();

}  // namespace engine
