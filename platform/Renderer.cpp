/*
 * Manages a renderer's material and describes its loadable fields to the component registry. A
 * renderer starts from a shared material and gets its own copy only when material() is called, so
 * edits made through that call do not reach other users of the shared one.
 */
#include "platform/Renderer.h"

#include "platform/ComponentRegistry.h"
#include "platform/LineRenderer.h"
#include "platform/Outline.h"
#include "platform/ParticleSystem.h"
#include "platform/TrailRenderer.h"

namespace engine {

// Drops the private copy along with any edits to it, so a reference obtained from material()
// should not be kept across this call.
void Renderer::SetSharedMaterial(MaterialPtr material) {
    shared_ = std::move(material);
    own_.reset();
}

bool Renderer::SetSharedMaterial(std::string_view path) {
    MaterialPtr m = Material::Load(path);
    // A failed load leaves both the shared material and the private copy as they were.
    if (!m) return false;
    SetSharedMaterial(std::move(m));
    return true;
}

Material& Renderer::material() {
    if (!own_) {
        // Copied on the first call only; later calls return the same instance, and without a
        // shared material a new "Default" one is made.
        own_ = shared_ ? std::make_shared<Material>(*shared_) : std::make_shared<Material>("Default");
        own_->SetName(own_->name() + " (Instance)");
    }
    return *own_;
}

namespace {
constexpr std::pair<const char*, ShapeKind> kShapes[] = {
    {"None", ShapeKind::None},         {"HexTile", ShapeKind::HexTile}, {"SquareTile", ShapeKind::SquareTile},
    {"Quad", ShapeKind::Quad},         {"Box", ShapeKind::Box},         {"Sphere", ShapeKind::Sphere},
    {"Cylinder", ShapeKind::Cylinder}, {"Token", ShapeKind::Token},     {"Marker", ShapeKind::Marker},
    {"Capsule", ShapeKind::Capsule},   {"Cone", ShapeKind::Cone},
};
}  // namespace

// Matches exactly, including case: "Box" is found, "box" is not.
std::optional<ShapeKind> ShapeKindFromName(std::string_view name) {
    for (const auto& [n, k] : kShapes)
        if (name == n) return k;
    return std::nullopt;
}

void Renderer::Register() {
    ComponentRegistry::Register<Renderer>("Renderer")
        .Custom("shape",
                [](Renderer& r, const nlohmann::json& v, LoadContext&) -> std::string {
                    // Shapes may be given by number or by name. A fraction such as 2.5 is neither,
                    // so it gets the error text, and r.shape changes only on success.
                    if (v.is_number_integer()) {
                        const int k = v.get<int>();
                        // Cone is taken as the highest value, so a kind numbered above it would be
                        // refused here.
                        if (k < 0 || k > static_cast<int>(ShapeKind::Cone))
                            return "no shape " + std::to_string(k);
                        r.shape = static_cast<ShapeKind>(k);
                        return "";
                    }
                    if (!v.is_string()) return "expected a shape name";
                    auto k = ShapeKindFromName(v.get<std::string>());
                    if (!k) return "no shape '" + v.get<std::string>() + "'";
                    r.shape = *k;
                    return "";
                })
        .Field("size", &Renderer::size)
        .Field("sortingOrder", &Renderer::sortingOrder)
        .Field("healthBar", &Renderer::healthBar)
        .Field("material", &Renderer::shared_);
}

void RegisterRenderComponents() {
    Renderer::Register();
    LineRenderer::Register();
    TrailRenderer::Register();
    ParticleSystem::Register();
    Outline::Register();
}

}  // namespace engine
