// Draws its object as one of the generated shapes with a material; switched off, the object is not drawn.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/Component.h"
#include "platform/Material.h"
#include "platform/Vector3.h"

namespace engine {

// The shapes the game is drawn from (there are no art meshes).
enum class ShapeKind : int {
    None = 0,
    HexTile = 1,
    SquareTile = 2,
    Quad = 3,
    Box = 4,
    Sphere = 5,
    Cylinder = 6,
    Token = 7,
    Marker = 8,
    Capsule = 9,
    Cone = 10,
};
// "HexTile" -> ShapeKind::HexTile; scene files may name shapes or give their numbers.
std::optional<ShapeKind> ShapeKindFromName(std::string_view name);

struct Mesh;

class Renderer : public Component {
  public:
    ShapeKind shape = ShapeKind::None;
    // When set, drawn in place of `shape`: the parts of a combined mesh, placed in this object's space.
    std::shared_ptr<const Mesh> compound;
    // Of the shape in local units, before the object's scale.
    Vector3 size{1.0f, 1.0f, 1.0f};
    // Higher orders draw later (on top) among transparent things.
    int sortingOrder = 0;
    // Off: a token draws no health bar of its own even when its material gives one (the HUD draws HP).
    bool healthBar = true;

    // Enabled and on an active object.
    bool isVisible() const { return isActiveAndEnabled(); }

    // The asset as assigned; changing it changes every renderer that shares it.
    const MaterialPtr& sharedMaterial() const { return shared_; }
    // Assigning drops this renderer's own copy.
    void SetSharedMaterial(MaterialPtr material);
    // False (and one log line) when the asset is missing; the material stays.
    bool SetSharedMaterial(std::string_view path);
    // This renderer's own copy, made from the shared asset on first use; changing it touches no other
    // renderer.
    Material& material();
    bool hasOwnMaterial() const { return static_cast<bool>(own_); }
    // What is drawn: the own copy when there is one, else the shared asset (null when neither).
    const Material* drawnMaterial() const { return own_ ? own_.get() : shared_.get(); }

    static void Register();

  private:
    MaterialPtr shared_;
    std::shared_ptr<Material> own_;
};

void RegisterRenderComponents();

}  // namespace engine
