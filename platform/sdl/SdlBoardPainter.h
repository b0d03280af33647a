// Draws the board layer from the main camera: tiles, solids, tokens, markers, lines, trails and effects.
#pragma once

#include <vector>

#include "platform/Color.h"
#include "platform/MeshFilter.h"
#include "platform/Quaternion.h"
#include "platform/Renderer.h"
#include "platform/Vector3.h"
#include "platform/sdl/SdlDraw.h"
#include "platform/sdl/SdlProjector.h"
#include "platform/sdl/SdlTextPainter.h"

namespace engine {
class Scene;
class Component;
class LineRenderer;
class TrailRenderer;
class ParticleSystem;
class Outline;
}  // namespace engine

namespace engine::sdl {

// Shapes are generated: tiles and quads lie in their local x-y plane (the board turns them onto the
// ground), solids stand along their local z, and tokens, spheres and markers face the camera. A material
// float "_Health" (0..1) gives a token a health bar unless its renderer switches it off; a texture name
// "_Glyph" its letter (else the first letter of its unit's name).
class SdlBoardPainter {
  public:
    SdlBoardPainter(SdlDraw& draw, SdlTextPainter& text) : draw_(draw), text_(text) {}

    void Paint(const Scene& scene, const SdlProjector& view);
    // Renderers drawn in the last frame.
    int drawn() const { return drawn_; }

  private:
    enum class Kind { Flat, Solid, Round, Token, Marker, Line, Trail, Particles };
    struct Item {
        int group = 0;
        int order = 0;
        float depth = 0.0f;
        Kind kind = Kind::Flat;
        const Component* component = nullptr;
        const Outline* outline = nullptr;
        // A part of the renderer's combined mesh, or null for its own shape.
        const Mesh::Part* part = nullptr;
    };
    // An object's pose, read once per frame.
    struct Pose {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
        Vector3 ToWorld(const Vector3& local) const;
    };

    // What one item draws: its shape, size and world pose.
    struct Drawn {
        ShapeKind shape;
        Vector3 size;
        Pose pose;
    };

    void Collect(const Scene& scene, const SdlProjector& view);
    static bool KindOf(ShapeKind shape, Item& item);
    static Drawn DrawnOf(const Item& item);
    void DrawFlat(const Renderer& r, const Drawn& d, const Outline* outline, const SdlProjector& view);
    void DrawSolid(const Renderer& r, const Drawn& d, const Outline* outline, const SdlProjector& view);
    void DrawRound(const Renderer& r, const Drawn& d, const Outline* outline, const SdlProjector& view);
    void DrawToken(const Renderer& r, const Drawn& d, const Outline* outline, const SdlProjector& view);
    void DrawMarker(const Renderer& r, const Drawn& d, const SdlProjector& view);
    void DrawLine(const LineRenderer& line, const SdlProjector& view);
    void DrawTrail(const TrailRenderer& trail, const SdlProjector& view);
    void DrawParticles(const ParticleSystem& particles, const SdlProjector& view);
    // A strip through world points, split where a point falls behind the camera.
    void Strip(const std::vector<Vector3>& points, const std::vector<float>& widths,
               const std::vector<Color>& colours, bool loop, const SdlProjector& view);

    static Pose PoseOf(const Component& c);
    static Color ColourOf(const Renderer& r);
    static SDL_Color Fogged(const Color& c, float depth, const SdlProjector& view);

    SdlDraw& draw_;
    SdlTextPainter& text_;
    std::vector<Item> items_;
    int drawn_ = 0;
};

}  // namespace engine::sdl
