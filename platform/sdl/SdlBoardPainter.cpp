/*
 * Draws a scene's components as flat 2D shapes, from back to front. Paint has Collect gather the
 * active components into items_, sort them by group, sorting order and depth, and then hands each
 * item to the draw method of its kind. Those methods project world points through the same view,
 * apply fog and put shapes into draw_. Overlap is settled purely by that order, so the sort
 * decides what hides what. Text goes through text_ instead, which is why draw_ is flushed before a
 * glyph as well as at the end.
 */
#include "platform/sdl/SdlBoardPainter.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "platform/LineRenderer.h"
#include "platform/Mathf.h"
#include "platform/Outline.h"
#include "platform/ParticleSystem.h"
#include "platform/RenderSettings.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/TrailRenderer.h"
#include "platform/Transform.h"
#include "platform/sdl/SdlTileStyle.h"

namespace engine::sdl {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kRoundSegments = 16;
constexpr int kMaxParticles = 256;

// Points from the scene towards the light, mostly up. It has unit length so that its dot product
// with a unit normal stays within -1 and 1.
const Vector3 kLight = Vector3(0.35f, 1.0f, -0.45f).normalized();

struct Face {
    std::vector<int> corners;
};

// The weights add up to 1, so white gives 1 and black 0. DrawToken picks its ink by it: pure green
// gives 0.587 and gets dark ink, pure red 0.299 and gets light ink.
float Luminance(const Color& c) {
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

// Stable pseudo-random numbers for particle placement: the same particle sits in the same place each frame.
float Hash01(std::uint64_t x) {
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ULL;
    x ^= x >> 33;
    // Keeps the top 24 bits, as many as a float holds exactly, so the result reaches 0 but stays
    // below 1.
    return static_cast<float>(x >> 40) / static_cast<float>(1ULL << 24);
}

// Walks from the object up through its parents and takes the nearest visible outline, so one
// outline on a parent covers the shapes below it. A hidden outline does not stop the search.
const Outline* OutlineOf(const SceneObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (const Outline* o = t->object().GetComponent<Outline>(); o && o->isVisible()) return o;
    return nullptr;
}

// The material's own glyph wins, even when it is empty. Otherwise the nearest object name that is
// not one of the generic part names gives its first letter or digit in upper case: a "Body" under
// "knight 2" shows K. A name without letters or digits ends the search with no glyph.
std::string GlyphOf(const Renderer& r) {
    if (const Material* m = r.drawnMaterial(); m && m->HasProperty("_Glyph")) return m->GetTexture("_Glyph");
    for (const Transform* t = &r.transform(); t; t = t->parent()) {
        const std::string& name = t->object().name();
        if (name == "Token" || name == "Body" || name == "Model") continue;
        for (char ch : name)
            if (std::isalnum(static_cast<unsigned char>(ch)))
                return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(ch))));
        break;
    }
    return std::string();
}

}  // namespace

// Scales, then rotates, then moves: with scale 2, no rotation and position (5, 0, 0), local (1, 0,
// 0) lands at (7, 0, 0).
Vector3 SdlBoardPainter::Pose::ToWorld(const Vector3& local) const {
    return position + rotation * Vector3::Scale(scale, local);
}

SdlBoardPainter::Pose SdlBoardPainter::PoseOf(const Component& c) {
    const Transform& t = c.transform();
    return Pose{t.position(), t.rotation(), t.lossyScale()};
}

// White is neutral when multiplied, so lines and trails without a material keep their own colours.
Color SdlBoardPainter::ColourOf(const Renderer& r) {
    const Material* m = r.drawnMaterial();
    return m ? m->color() : Color::white;
}

// The blend would also mix the alpha, so the original alpha is put back: fog changes the hue of a
// translucent shape, not how much shows through it.
SDL_Color SdlBoardPainter::Fogged(const Color& c, float depth, const SdlProjector& view) {
    const float fog = view.FogAmount(depth);
    if (fog <= 0.0f) return SdlDraw::ToSdl(c);
    Color f = Color::Lerp(c, RenderSettings::fogColor, fog);
    f.a = c.a;
    return SdlDraw::ToSdl(f);
}

// The items hold raw pointers into the scene, which must not change between Collect and the end of
// the loop. The casts rely on Collect having tested each component's type before it set the kind.
void SdlBoardPainter::Paint(const Scene& scene, const SdlProjector& view) {
    Collect(scene, view);
    drawn_ = 0;
    for (const Item& item : items_) {
        // Counts items passed to a draw method, including those that method then finds to be off
        // screen.
        ++drawn_;
        switch (item.kind) {
            case Kind::Flat:
                DrawFlat(static_cast<const Renderer&>(*item.component), DrawnOf(item), item.outline, view);
                break;
            case Kind::Solid:
                DrawSolid(static_cast<const Renderer&>(*item.component), DrawnOf(item), item.outline, view);
                break;
            case Kind::Round:
                DrawRound(static_cast<const Renderer&>(*item.component), DrawnOf(item), item.outline, view);
                break;
            case Kind::Token:
                DrawToken(static_cast<const Renderer&>(*item.component), DrawnOf(item), item.outline, view);
                break;
            case Kind::Marker:
                DrawMarker(static_cast<const Renderer&>(*item.component), DrawnOf(item), view);
                break;
            case Kind::Line:
                DrawLine(static_cast<const LineRenderer&>(*item.component), view);
                break;
            case Kind::Trail:
                DrawTrail(static_cast<const TrailRenderer&>(*item.component), view);
                break;
            case Kind::Particles:
                DrawParticles(static_cast<const ParticleSystem&>(*item.component), view);
                break;
        }
    }
    draw_.Flush();
}

// Sets the draw method and the coarse layer of a shape. Group 0 is flat ground, 1 holds markers
// along with lines and trails, and 2 holds what stands on top. False means there is nothing to
// draw.
bool SdlBoardPainter::KindOf(ShapeKind shape, Item& item) {
    switch (shape) {
        case ShapeKind::None:
            return false;
        case ShapeKind::HexTile:
        case ShapeKind::SquareTile:
        case ShapeKind::Quad:
            item.kind = Kind::Flat;
            item.group = 0;
            return true;
        case ShapeKind::Marker:
            item.kind = Kind::Marker;
            item.group = 1;
            return true;
        case ShapeKind::Sphere:
            item.kind = Kind::Round;
            item.group = 2;
            return true;
        case ShapeKind::Token:
            item.kind = Kind::Token;
            item.group = 2;
            return true;
        case ShapeKind::Box:
        case ShapeKind::Cylinder:
        case ShapeKind::Cone:
        case ShapeKind::Capsule:
            item.kind = Kind::Solid;
            item.group = 2;
            return true;
    }
    return false;
}

// Gives shape, size and pose for a whole renderer or for one part of a combined mesh. A part's
// placement is applied inside the renderer's pose: a renderer at (10, 0, 0) with scale 2 puts a
// part at (1, 0, 0) with scale 0.5 at (12, 0, 0) with scale 1.
SdlBoardPainter::Drawn SdlBoardPainter::DrawnOf(const Item& item) {
    const auto& r = static_cast<const Renderer&>(*item.component);
    const Pose pose = PoseOf(r);
    if (!item.part) return Drawn{r.shape, r.size, pose};
    const MeshPlacement& at = item.part->placement;
    return Drawn{item.part->shape, item.part->size,
                 Pose{pose.ToWorld(at.position), pose.rotation * at.rotation, Vector3::Scale(pose.scale, at.scale)}};
}

void SdlBoardPainter::Collect(const Scene& scene, const SdlProjector& view) {
    items_.clear();
    // Asked once per paint, so that a scene without outlines skips the walk through the parents
    // for each item.
    const bool anyOutline = !scene.FindObjectsOfType<Outline>().empty();
    for (const Component* c : scene.components()) {
        if (!c->isActiveAndEnabled()) continue;
        Item item;
        item.component = c;
        // Lines and trails are renderers too, so they are tested before the general case, which
        // would otherwise treat them as shapes.
        if (dynamic_cast<const LineRenderer*>(c)) {
            item.kind = Kind::Line;
            item.group = 1;
        } else if (dynamic_cast<const TrailRenderer*>(c)) {
            item.kind = Kind::Trail;
            item.group = 1;
        } else if (dynamic_cast<const ParticleSystem*>(c)) {
            item.kind = Kind::Particles;
            item.group = 2;
        } else if (const auto* r = dynamic_cast<const Renderer*>(c)) {
            item.order = r->sortingOrder;
            if (r->compound) {
                // Each part of a combined mesh is drawn as its own shape.
                const Pose pose = PoseOf(*r);
                // Each part gets its own depth and place in the sort, so another object can come
                // between two parts of the same mesh. The part pointer stays owned by the mesh.
                for (const Mesh::Part& part : r->compound->parts) {
                    Item one = item;
                    one.part = &part;
                    if (!KindOf(part.shape, one)) continue;
                    const SdlProjector::Point p = view.Project(pose.ToWorld(part.placement.position));
                    if (p.depth < 0.0f) continue;
                    one.depth = p.depth;
                    if (anyOutline) one.outline = OutlineOf(*c->object());
                    items_.push_back(one);
                }
                continue;
            }
            if (!KindOf(r->shape, item)) continue;
        } else {
            continue;
        }
        const SdlProjector::Point p = view.Project(c->transform().position());
        // Objects parked out of sight (behind the camera) are not drawn; lines may still cross the view.
        if (p.depth < 0.0f && item.kind != Kind::Line && item.kind != Kind::Trail) continue;
        item.depth = p.depth;
        if (anyOutline) item.outline = OutlineOf(*c->object());
        items_.push_back(item);
    }
    // Within a group a lower sorting order goes first whatever its depth: order 0 at depth 3 is
    // painted before order 1 at depth 5, which then covers it. For equal order the farther item
    // goes first. The sort is stable, so ties keep the scene's order and do not swap from frame to
    // frame.
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.group != b.group) return a.group < b.group;
        if (a.order != b.order) return a.order < b.order;
        return a.depth > b.depth;
    });
}

// Draws tiles and plain quads from their projected outline. One corner that cannot be projected
// drops the whole shape, since the polygon would otherwise be wrong.
void SdlBoardPainter::DrawFlat(const Renderer& r, const Drawn& d, const Outline* outline,
                               const SdlProjector& view) {
    const Pose& pose = d.pose;
    const float hx = 0.5f * d.size.x, hy = 0.5f * d.size.y;
    std::vector<Vector3> local;
    if (d.shape == ShapeKind::HexTile) {
        // Flat-topped: a corner on the local x axis, as the board lays its columns.
        for (int k = 0; k < 6; ++k) {
            // Corners lie 60 degrees apart and size.x is the width from corner to corner. For size
            // 2 by 2 the first two are (1, 0) and (0.5, 0.87), so the flat sides are about 1.73
            // apart.
            const float a = static_cast<float>(k) * kPi / 3.0f;
            local.emplace_back(hx * std::cos(a), hy * std::sin(a), 0.0f);
        }
    } else {
        local = {{-hx, -hy, 0.0f}, {hx, -hy, 0.0f}, {hx, hy, 0.0f}, {-hx, hy, 0.0f}};
    }
    std::vector<SDL_FPoint> pts;
    bool anyOnScreen = false;
    float depth = 0.0f;
    for (const Vector3& l : local) {
        const SdlProjector::Point p = view.Project(pose.ToWorld(l));
        if (!p.visible) return;
        anyOnScreen = anyOnScreen || view.OnScreen(p.at, 8.0f);
        depth += p.depth;
        pts.push_back(p.at);
    }
    if (!anyOnScreen) return;
    // One mean depth gives the whole shape a single fog amount.
    depth /= static_cast<float>(pts.size());
    const Color base = ColourOf(r);
    const SDL_Color fill = Fogged(base, depth, view);
    if (d.shape == ShapeKind::Quad) {
        draw_.FillConvex(pts, fill);
    } else {
        const SdlTileStyle style = SdlTileStyle::For(r.drawnMaterial());
        // Measures from the first corner to the opposite one, index 3 of 6 or 2 of 4. The edge may
        // take 12 percent of that: 6 pixels on a tile 50 across, but never limited below 1, so
        // edges do not swallow distant tiles.
        const float across = std::hypot(pts[0].x - pts[pts.size() / 2].x, pts[0].y - pts[pts.size() / 2].y);
        const float limit = std::max(1.0f, across * 0.12f);
        const float width = std::min(style.width, limit);
        const SDL_Color edge =
            style.hasEdgeColor ? Fogged(style.edgeColor, depth, view) : SdlDraw::Shade(fill, style.edgeShade);
        const bool edged = !style.none && width > 0.0f;
        // A solid edge is the tile in its edge colour with a smaller tile over it: fewer, fatter triangles.
        if (edged && style.dash <= 0.0f && edge.a == 255 && fill.a == 255) {
            // Needs both colours opaque, because the edge colour lies under the whole tile and
            // would show through a translucent fill.
            draw_.FillConvex(pts, edge);
            draw_.FillConvex(SdlDraw::Inset(pts, width), fill);
        } else {
            draw_.FillConvex(pts, fill);
            if (edged) draw_.Ring(pts, width, edge, style.dash, style.gap);
        }
        if (style.innerRing) {
            // The second ring sits inside the edge with a gap of up to 4 pixels, less on small
            // tiles.
            const std::vector<SDL_FPoint> inner = SdlDraw::Inset(pts, width + std::min(4.0f, limit));
            draw_.Ring(inner, std::max(1.0f, width * 0.5f), edge, style.dash, style.gap);
        }
        if (style.cross) {
            const std::size_t n = pts.size();
            const float w = std::min(2.0f, limit);
            // On a hexagon the cross uses the two diagonals off the local x axis; on a square it
            // uses both.
            if (n == 6) {
                draw_.Line(pts[1], pts[4], w, edge);
                draw_.Line(pts[2], pts[5], w, edge);
            } else {
                draw_.Line(pts[0], pts[2], w, edge);
                draw_.Line(pts[1], pts[3], w, edge);
            }
        }
    }
    // Outlines skip the fog, so a highlighted tile stays equally clear at a distance.
    if (outline) draw_.Ring(pts, -std::max(1.0f, outline->width), SdlDraw::ToSdl(outline->color));
}

// Builds a convex solid from corner points and faces, then fills the faces turned towards the
// viewer. On a convex shape such faces do not cover each other, so they need no sorting among
// themselves.
void SdlBoardPainter::DrawSolid(const Renderer& r, const Drawn& d, const Outline* outline,
                               const SdlProjector& view) {
    const Pose& pose = d.pose;
    const float hx = 0.5f * d.size.x, hy = 0.5f * d.size.y, hz = 0.5f * d.size.z;
    std::vector<Vector3> local;
    std::vector<Face> faces;
    if (d.shape == ShapeKind::Box) {
        // The bits of i choose the signs of x, y and z: corner 5, binary 101, is (+hx, -hy, +hz).
        // The faces below list their corners in order round the rim, as FillConvex needs; {0, 2,
        // 6, 4} is the -x side.
        for (int i = 0; i < 8; ++i) local.emplace_back(i & 1 ? hx : -hx, i & 2 ? hy : -hy, i & 4 ? hz : -hz);
        faces = {{{0, 2, 6, 4}}, {{1, 5, 7, 3}}, {{0, 4, 5, 1}},
                 {{2, 3, 7, 6}}, {{0, 1, 3, 2}}, {{4, 6, 7, 5}}};
    } else {
        // Round solids stand along the local z axis, with the base at -hz and the top or the tip
        // at +hz.
        const bool cone = d.shape == ShapeKind::Cone;
        for (int k = 0; k < kRoundSegments; ++k) {
            const float a = 2.0f * kPi * static_cast<float>(k) / kRoundSegments;
            local.emplace_back(hx * std::cos(a), hy * std::sin(a), -hz);
        }
        if (cone) {
            local.emplace_back(0.0f, 0.0f, hz);
        } else {
            for (int k = 0; k < kRoundSegments; ++k) {
                const float a = 2.0f * kPi * static_cast<float>(k) / kRoundSegments;
                local.emplace_back(hx * std::cos(a), hy * std::sin(a), hz);
            }
        }
        Face bottom, top;
        for (int k = 0; k < kRoundSegments; ++k) {
            // Wraps the last segment to the first, 15 to 0. The base uses indices 0 to 15; a
            // cone's tip is index 16, while a cylinder's upper rim is 16 to 31, directly above the
            // base corners.
            const int next = (k + 1) % kRoundSegments;
            if (cone) {
                faces.push_back({{k, next, kRoundSegments}});
            } else {
                faces.push_back({{k, next, kRoundSegments + next, kRoundSegments + k}});
                top.corners.push_back(kRoundSegments + k);
            }
            bottom.corners.push_back(k);
        }
        faces.push_back(bottom);
        if (!cone) faces.push_back(top);
    }

    std::vector<Vector3> world;
    std::vector<SDL_FPoint> screen;
    Vector3 centre;
    float depth = 0.0f;
    bool anyOnScreen = false;
    for (const Vector3& l : local) {
        world.push_back(pose.ToWorld(l));
        const SdlProjector::Point p = view.Project(world.back());
        if (!p.visible) return;
        anyOnScreen = anyOnScreen || view.OnScreen(p.at, 8.0f);
        screen.push_back(p.at);
        centre += world.back();
        depth += p.depth;
    }
    if (!anyOnScreen) return;
    // The mean of the corners lies inside a convex solid, which the test of the normals below
    // depends on.
    centre /= static_cast<float>(world.size());
    depth /= static_cast<float>(world.size());

    const Camera& cam = view.camera();
    const Vector3 eye = cam.transform().position();
    const Vector3 forward = cam.transform().forward();
    const Color base = ColourOf(r);
    const SDL_Color outlineColour = outline ? SdlDraw::ToSdl(outline->color) : SDL_Color{};
    for (const Face& f : faces) {
        Vector3 faceCentre;
        for (int i : f.corners) faceCentre += world[static_cast<std::size_t>(i)];
        faceCentre /= static_cast<float>(f.corners.size());
        const Vector3& a = world[static_cast<std::size_t>(f.corners[0])];
        const Vector3& b = world[static_cast<std::size_t>(f.corners[1])];
        const Vector3& c = world[static_cast<std::size_t>(f.corners[2])];
        // The face lists need no common winding: a normal that points towards the solid's centre
        // is flipped, so it always faces outward before the visibility and light tests.
        Vector3 normal = Vector3::Cross(b - a, c - a).normalized();
        if (Vector3::Dot(normal, faceCentre - centre) < 0.0f) normal = -normal;
        // Orthographic sight lines are parallel, so the camera's direction is enough. In
        // perspective they spread out, and the line from this face to the eye decides.
        const float facing =
            cam.orthographic ? -Vector3::Dot(normal, forward) : Vector3::Dot(normal, eye - faceCentre);
        if (facing <= 0.0f) continue;
        // Flat shading from a fixed light keeps the sides of a solid apart without any lighting setup.
        const float light = 0.5f + 0.5f * std::max(0.0f, Vector3::Dot(normal, kLight));
        // Light runs from 0.5 for faces turned away from it to 1 for faces straight towards it; a
        // face looking straight up gets about 0.93.
        const SDL_Color fill = SdlDraw::Shade(Fogged(base, depth, view), light);
        std::vector<SDL_FPoint> pts;
        for (int i : f.corners) pts.push_back(screen[static_cast<std::size_t>(i)]);
        draw_.FillConvex(pts, fill);
        if (outline) {
            // The rim is drawn after each face's fill, so where a later face covers part of a
            // shared edge, that edge is drawn again.
            const float w = std::max(1.0f, outline->width);
            for (std::size_t i = 0; i < pts.size(); ++i)
                draw_.Line(pts[i], pts[(i + 1) % pts.size()], w, outlineColour);
        }
    }
    // A capsule is the cylinder body with a slightly brighter disc over its +z end, sized at that
    // end's own depth.
    if (d.shape == ShapeKind::Capsule) {
        const SdlProjector::Point top = view.Project(pose.ToWorld(Vector3(0.0f, 0.0f, hz)));
        const float radius = hx * std::fabs(pose.scale.x) * view.PixelsPerUnit(top.depth);
        if (top.visible) draw_.Circle(top.at, radius, SdlDraw::Shade(Fogged(base, depth, view), 1.05f));
    }
}

// Suggests a ball with three discs: a dark rim, the base colour shifted up and left, and a small
// highlight. The shifted disc reaches 0.28 + 0.7 = 0.98 of the radius, so it stays within the rim.
void SdlBoardPainter::DrawRound(const Renderer& r, const Drawn& d, const Outline* outline,
                               const SdlProjector& view) {
    const Pose& pose = d.pose;
    const SdlProjector::Point p = view.Project(pose.position);
    if (!p.visible) return;
    // Only the x size and scale count, so a ball scaled unevenly is still drawn as a circle.
    const float radius = 0.5f * d.size.x * std::fabs(pose.scale.x) * view.PixelsPerUnit(p.depth);
    if (radius < 0.5f || !view.OnScreen(p.at, radius)) return;
    const SDL_Color fill = Fogged(ColourOf(r), p.depth, view);
    draw_.Circle(p.at, radius, SdlDraw::Shade(fill, 0.75f));
    draw_.Circle(SDL_FPoint{p.at.x - radius * 0.2f, p.at.y - radius * 0.2f}, radius * 0.7f, fill);
    draw_.Circle(SDL_FPoint{p.at.x - radius * 0.35f, p.at.y - radius * 0.35f}, radius * 0.25f,
                 SdlDraw::Shade(fill, 1.3f));
    if (outline)
        draw_.CircleRing(p.at, radius + outline->width, std::max(1.0f, outline->width),
                         SdlDraw::ToSdl(outline->color));
}

// Draws a piece as a disc with a rim, an optional health bar and a letter. The radius has a floor
// of 4 pixels, so distant pieces shrink but do not vanish as small spheres do.
void SdlBoardPainter::DrawToken(const Renderer& r, const Drawn& d, const Outline* outline,
                               const SdlProjector& view) {
    const Pose& pose = d.pose;
    const SdlProjector::Point p = view.Project(pose.position);
    if (!p.visible) return;
    const float radius =
        std::max(4.0f, 0.5f * d.size.x * std::fabs(pose.scale.x) * view.PixelsPerUnit(p.depth));
    // The margin is two radii because the outline and the health bar reach beyond the disc.
    if (!view.OnScreen(p.at, radius * 2.0f)) return;
    const Color base = ColourOf(r);
    const SDL_Color fill = Fogged(base, p.depth, view);
    // Drawn before the disc, which then covers whatever part of the ring falls inside it.
    if (outline)
        draw_.CircleRing(p.at, radius + outline->width, std::max(1.0f, outline->width),
                         SdlDraw::ToSdl(outline->color));
    draw_.Circle(p.at, radius, fill);
    draw_.CircleRing(p.at, radius, std::max(1.5f, radius * 0.12f), SdlDraw::Shade(fill, 0.5f));

    const Material* m = r.drawnMaterial();
    // Both the renderer's flag and the material's value are needed, so a piece without a health
    // value shows no bar.
    if (r.healthBar && m && m->HasProperty("_Health")) {
        const float health = Mathf::Clamp01(m->GetFloat("_Health"));
        const float w = radius * 2.0f, h = std::max(3.0f, radius * 0.2f);
        // At radius 20 the bar is 40 wide and 4 high, and its top is 27 pixels above the centre,
        // which leaves a gap of 3 above the disc. The coloured part keeps a border of one pixel
        // and is 19 wide at half health.
        const SDL_FRect back{p.at.x - radius, p.at.y - radius - h - 3.0f, w, h};
        draw_.FillRect(back, SDL_Color{20, 20, 20, 220});
        const Color bar = Color::Lerp(Color(0.85f, 0.2f, 0.15f), Color(0.3f, 0.85f, 0.3f), health);
        draw_.FillRect(SDL_FRect{back.x + 1.0f, back.y + 1.0f, std::max(0.0f, (w - 2.0f) * health), h - 2.0f},
                       SdlDraw::ToSdl(bar));
    }
    const std::string glyph = GlyphOf(r);
    if (!glyph.empty() && radius >= 6.0f) {
        // The disc must reach the screen before the text, or a later flush would paint over the
        // letter.
        draw_.Flush();
        const Color ink = Luminance(base) > 0.55f ? Color(0.08f, 0.08f, 0.1f) : Color(0.97f, 0.97f, 0.95f);
        text_.DrawCentred(glyph, static_cast<int>(radius * 1.1f), true, ink, p.at.x, p.at.y);
    }
}

// The ring lies flat in the world's xz plane whatever the object's rotation. Its points are
// projected one by one, so it foreshortens with the view, while the stroke stays 3 pixels wide at
// any distance.
void SdlBoardPainter::DrawMarker(const Renderer& r, const Drawn& d, const SdlProjector& view) {
    const Pose& pose = d.pose;
    const float radius = 0.5f * d.size.x * std::fabs(pose.scale.x);
    std::vector<SDL_FPoint> ring;
    float depth = 0.0f;
    constexpr int kSegments = 24;
    for (int k = 0; k < kSegments; ++k) {
        const float a = 2.0f * kPi * static_cast<float>(k) / kSegments;
        const SdlProjector::Point p =
            view.Project(pose.position + Vector3(radius * std::cos(a), 0.0f, radius * std::sin(a)));
        if (!p.visible) return;
        ring.push_back(p.at);
        depth += p.depth;
    }
    depth /= kSegments;
    const SDL_Color colour = Fogged(ColourOf(r), depth, view);
    draw_.Ring(ring, 3.0f, colour);
    const SdlProjector::Point centre = view.Project(pose.position);
    draw_.Circle(centre.at, 3.0f, colour);
}

// Projects a path and draws it in pieces, split where a point is not visible. Widths and colours
// need an entry for each point. With point 3 of 0 to 5 hidden, it draws 0-1-2 and 4-5.
void SdlBoardPainter::Strip(const std::vector<Vector3>& points, const std::vector<float>& widths,
                            const std::vector<Color>& colours, bool loop, const SdlProjector& view) {
    std::vector<SDL_FPoint> pts;
    std::vector<float> w;
    std::vector<SDL_Color> c;
    bool broken = false;
    const auto flush = [&] {
        // A piece of fewer than two points is dropped. A loop is closed only if no point was
        // hidden; otherwise the closing line would join the ends of a fragment.
        if (pts.size() >= 2) draw_.Polyline(pts, w, c, loop && !broken);
        pts.clear();
        w.clear();
        c.clear();
    };
    for (std::size_t i = 0; i < points.size(); ++i) {
        const SdlProjector::Point p = view.Project(points[i]);
        if (!p.visible) {
            // Set before the flush, so the piece that ends here is already treated as open.
            broken = true;
            flush();
            continue;
        }
        pts.push_back(p.at);
        w.push_back(std::max(1.0f, widths[i] * view.PixelsPerUnit(p.depth)));
        c.push_back(Fogged(colours[i], p.depth, view));
    }
    flush();
}

// Width and colour follow the point's index, not the distance along the line: five points get 0,
// 0.25, 0.5, 0.75 and 1 however they are spaced. The early return for fewer than two points also
// keeps the divisor above zero.
void SdlBoardPainter::DrawLine(const LineRenderer& line, const SdlProjector& view) {
    const std::vector<Vector3> points = line.WorldPositions();
    if (points.size() < 2) return;
    const Color tint = ColourOf(line);
    std::vector<float> widths;
    std::vector<Color> colours;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(points.size() - 1);
        widths.push_back(line.WidthAt(f));
        colours.push_back(line.ColorAt(f) * tint);
    }
    Strip(points, widths, colours, line.loop, view);
}

void SdlBoardPainter::DrawTrail(const TrailRenderer& trail, const SdlProjector& view) {
    std::vector<Vector3> points;
    std::vector<float> widths;
    std::vector<Color> colours;
    const double now = Time::time();
    const Color tint = ColourOf(trail);
    // Fades by age: with a trail time of 2 seconds, a point laid 0.5 seconds ago is a quarter of
    // the way from the start to the end look. Without a positive time, points take the end look.
    const auto add = [&](const Vector3& at, double laid) {
        const float f =
            trail.time > 0.0f ? Mathf::Clamp01(static_cast<float>((now - laid) / trail.time)) : 1.0f;
        points.push_back(at);
        widths.push_back(Mathf::Lerp(trail.startWidth, trail.endWidth, f));
        colours.push_back(Color::Lerp(trail.startColor, trail.endColor, f) * tint);
    };
    for (const TrailRenderer::Point& p : trail.points()) add(p.position, p.time);
    if (points.empty()) return;
    // Adds the object's present position with age zero, so the strip reaches the object instead of
    // stopping at the last point laid.
    add(trail.transform().position(), now);
    Strip(points, widths, colours, false, view);
}

// Particles are not simulated: each frame their places are worked out anew from hashed numbers and
// the system's time, so no state is kept here. At most kMaxParticles are drawn.
void SdlBoardPainter::DrawParticles(const ParticleSystem& ps, const SdlProjector& view) {
    const int count = std::min(ps.particleCount(), kMaxParticles);
    if (count <= 0) return;
    const Vector3 centre = ps.transform().position();
    // The address stays the same while the system lives and differs between live systems, so each
    // has its own steady pattern.
    const auto seed = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&ps));
    const float life = std::max(0.05f, ps.lifetime);
    for (int i = 0; i < count; ++i) {
        // Steps of three give each particle its own inputs k, k + 1 and k + 2 for angle, height
        // and phase.
        const std::uint64_t k = seed * 31u + static_cast<std::uint64_t>(i) * 3u;
        const float theta = 2.0f * kPi * Hash01(k);
        // A height spread evenly over -1 to 1, with the matching ring radius, spreads the
        // directions evenly over a sphere instead of crowding the poles.
        const float y = Hash01(k + 1) * 2.0f - 1.0f;
        const float ring = std::sqrt(std::max(0.0f, 1.0f - y * y));
        // The phase staggers the particles and the remainder restarts them: phase 0.7, time 1 and
        // lifetime 2 give 1.2, so age 0.2.
        const float age = std::fmod(Hash01(k + 2) + ps.time() / life, 1.0f);
        const Vector3 dir(ring * std::cos(theta), y, ring * std::sin(theta));
        const SdlProjector::Point p = view.Project(centre + dir * (ps.startSize * (0.15f + 0.85f * age)));
        if (!p.visible) continue;
        Color c = ps.startColor;
        // Alpha nears zero as the age nears 1, which hides the jump back to the centre when the
        // cycle restarts.
        c.a *= 1.0f - age;
        const float side =
            std::max(2.0f, 0.12f * ps.startSize * view.PixelsPerUnit(p.depth) * (1.0f - 0.5f * age));
        draw_.FillRect(SDL_FRect{p.at.x - side * 0.5f, p.at.y - side * 0.5f, side, side},
                       Fogged(c, p.depth, view));
    }
}

}  // namespace engine::sdl
