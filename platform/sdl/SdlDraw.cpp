/*
 * Turns shapes into coloured triangles, gathers them in one vertex list and hands that list to
 * SDL. The filled shapes, rings and strips all end in the three-colour Triangle, which sends the
 * pending batch whenever opacity changes, so painting order is kept across batches. Flush sends
 * what is left, and has to be called before other drawing that should appear on top. Coordinates
 * are pixels with y pointing down.
 */
#include "platform/sdl/SdlDraw.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Mathf.h"

namespace engine::sdl {
namespace {

SDL_FPoint Add(SDL_FPoint a, SDL_FPoint b) {
    return {a.x + b.x, a.y + b.y};
}
SDL_FPoint Sub(SDL_FPoint a, SDL_FPoint b) {
    return {a.x - b.x, a.y - b.y};
}
SDL_FPoint Mul(SDL_FPoint a, float s) {
    return {a.x * s, a.y * s};
}
SDL_FPoint Lerp(SDL_FPoint a, SDL_FPoint b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}
float Dot(SDL_FPoint a, SDL_FPoint b) {
    return a.x * b.x + a.y * b.y;
}
float Length(SDL_FPoint a) {
    return std::sqrt(Dot(a, a));
}
// Gives a zero vector for points that practically coincide, which callers use as "no direction"
// instead of dividing by zero.
SDL_FPoint Normalised(SDL_FPoint a) {
    const float l = Length(a);
    return l > 1e-6f ? Mul(a, 1.0f / l) : SDL_FPoint{0.0f, 0.0f};
}
// Left of the direction in a y-down frame.
SDL_FPoint Perp(SDL_FPoint d) {
    return {d.y, -d.x};
}

// Shoelace formula. With y down, a positive result means the corners run clockwise on screen:
// (0,0), (1,0), (1,1) gives 0.5.
float SignedArea(std::span<const SDL_FPoint> p) {
    float a = 0.0f;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const SDL_FPoint& u = p[i];
        const SDL_FPoint& v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return a * 0.5f;
}

// More pixels need more sides: radius 5 is raised to 10 segments, 50 gives 40, and 100 is held at
// 64.
int Segments(float radius) {
    return std::clamp(static_cast<int>(radius * 0.8f), 10, 64);
}

}  // namespace

SDL_Color SdlDraw::ToSdl(const Color& c) {
    const auto ch = [](float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.0f)); };
    return SDL_Color{ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

SDL_Color SdlDraw::Shade(SDL_Color c, float factor) {
    const auto ch = [&](Uint8 v) {
        // A factor above 1 brightens, so the result is clamped before the narrowing cast: 200
        // times 1.5 is 300 and becomes 255 rather than wrapping.
        return static_cast<Uint8>(std::clamp(static_cast<int>(std::lround(v * factor)), 0, 255));
    };
    return SDL_Color{ch(c.r), ch(c.g), ch(c.b), c.a};
}

void SdlDraw::Triangle(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, SDL_Color colour) {
    Triangle(a, b, c, colour, colour, colour);
}

void SdlDraw::Triangle(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, SDL_Color ca, SDL_Color cb, SDL_Color cc) {
    // Invisible triangles leave before the opacity test, so they cannot split a batch.
    if (ca.a == 0 && cb.a == 0 && cc.a == 0) return;
    // One translucent corner is enough to need blending, because alpha is interpolated over the
    // whole triangle.
    const bool opaque = ca.a == 255 && cb.a == 255 && cc.a == 255;
    if (opaque != opaque_) {
        // Flush picks the blend mode from opaque_, so the old batch must go out before the flag
        // changes.
        Flush();
        opaque_ = opaque;
    }
    vertices_.push_back(SDL_Vertex{a, ca, {0.0f, 0.0f}});
    vertices_.push_back(SDL_Vertex{b, cb, {0.0f, 0.0f}});
    vertices_.push_back(SDL_Vertex{c, cc, {0.0f, 0.0f}});
}

void SdlDraw::Quad(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, SDL_FPoint d, SDL_Color colour) {
    Triangle(a, b, c, colour);
    Triangle(a, c, d, colour);
}

void SdlDraw::FillRect(const SDL_FRect& r, SDL_Color colour) {
    Quad({r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}, colour);
}

void SdlDraw::FillConvex(std::span<const SDL_FPoint> p, SDL_Color colour) {
    // A fan from the first corner, which covers the shape correctly only if it is convex. Fewer
    // than three corners draw nothing.
    for (std::size_t i = 1; i + 1 < p.size(); ++i) Triangle(p[0], p[i], p[i + 1], colour);
}

std::vector<SDL_FPoint> SdlDraw::Inset(std::span<const SDL_FPoint> p, float width) {
    const std::size_t n = p.size();
    std::vector<SDL_FPoint> out(p.begin(), p.end());
    if (n < 3) return out;
    // Inwards is to the right of each edge for one winding and to the left for the other.
    const float side = SignedArea(p) > 0.0f ? -1.0f : 1.0f;
    std::vector<SDL_FPoint> normals(n);
    for (std::size_t i = 0; i < n; ++i) normals[i] = Mul(Perp(Normalised(Sub(p[(i + 1) % n], p[i]))), side);
    for (std::size_t i = 0; i < n; ++i) {
        const SDL_FPoint& before = normals[(i + n - 1) % n];
        const SDL_FPoint& after = normals[i];
        // Dividing the summed normals by 1 + dot moves the corner exactly `width` away from both
        // edges. At a square's top left corner the normals (1,0) and (0,1) have dot 0, so width 2
        // moves it by (2,2). The floor of 0.2 keeps a very sharp corner from shooting far off.
        const float denominator = std::max(0.2f, 1.0f + Dot(before, after));
        out[i] = Add(p[i], Mul(Add(before, after), width / denominator));
    }
    return out;
}

void SdlDraw::Ring(std::span<const SDL_FPoint> outer, float width, SDL_Color colour, float dash, float gap) {
    const std::size_t n = outer.size();
    if (n < 3 || width == 0.0f || colour.a == 0) return;
    const std::vector<SDL_FPoint> inner = Inset(outer, width);
    if (dash <= 0.0f) {
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t j = (i + 1) % n;
            Quad(outer[i], outer[j], inner[j], inner[i], colour);
        }
        return;
    }
    // A gap of at least one pixel keeps the period longer than the dash.
    const float period = dash + std::max(gap, 1.0f);
    // The position in the pattern is carried round corners. With dash 6 and gap 4, an edge of 25
    // pixels leaves phase 5, so the next edge starts with the dash's last pixel and then a gap of
    // 4.
    float phase = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        const float length = Length(Sub(outer[j], outer[i]));
        if (length < 1e-3f) continue;
        float at = 0.0f;
        while (at < length) {
            const float inPeriod = std::fmod(phase + at, period);
            const bool on = inPeriod < dash;
            // Steps to the nearest of the edge's end and the next switch between dash and gap, so
            // one quad never spans both.
            const float step = std::min(length - at, on ? dash - inPeriod : period - inPeriod);
            if (on) {
                // Inner and outer edges differ in length, so both are cut at the same fractions to
                // keep the dash ends aligned with the corners.
                const float t0 = at / length, t1 = (at + step) / length;
                Quad(Lerp(outer[i], outer[j], t0), Lerp(outer[i], outer[j], t1), Lerp(inner[i], inner[j], t1),
                     Lerp(inner[i], inner[j], t0), colour);
            }
            // The minimum step guarantees progress when rounding leaves a remainder of almost
            // nothing.
            at += std::max(step, 1e-3f);
        }
        phase = std::fmod(phase + length, period);
    }
}

void SdlDraw::Polyline(std::span<const SDL_FPoint> p, std::span<const float> widths,
                       std::span<const SDL_Color> colours, bool loop) {
    const std::size_t n = p.size();
    if (n < 2 || widths.size() < n || colours.size() < n) return;
    std::vector<SDL_FPoint> left(n), right(n);
    for (std::size_t i = 0; i < n; ++i) {
        const bool hasPrev = i > 0 || loop;
        const bool hasNext = i + 1 < n || loop;
        // The indices wrap even for an open strip; hasPrev and hasNext then keep the wrapped
        // neighbour out of the end points' directions.
        const SDL_FPoint prev = p[(i + n - 1) % n];
        const SDL_FPoint next = p[(i + 1) % n];
        const SDL_FPoint dIn = hasPrev ? Normalised(Sub(p[i], prev)) : SDL_FPoint{0, 0};
        const SDL_FPoint dOut = hasNext ? Normalised(Sub(next, p[i])) : dIn;
        SDL_FPoint normal = Perp(Normalised(Add(hasPrev ? dIn : dOut, dOut)));
        const SDL_FPoint segmentNormal = Perp(dOut.x == 0.0f && dOut.y == 0.0f ? dIn : dOut);
        // A sharp turn would make the mitre spike; the width is held at three times the half width.
        const float miter = 1.0f / std::max(0.33f, std::fabs(Dot(normal, segmentNormal)));
        if (Length(normal) < 0.5f) normal = segmentNormal;
        // At a right-angle bend the dot product is about 0.71 and the mitre 1.41, so a width of 4
        // puts each side 2.83 pixels from the point, which keeps both segments 4 wide.
        const float half = widths[i] * 0.5f * miter;
        left[i] = Add(p[i], Mul(normal, half));
        right[i] = Sub(p[i], Mul(normal, half));
    }
    // A loop has one more segment, from the last point back to the first: four points give 4
    // segments, or 3 when open.
    const std::size_t count = loop ? n : n - 1;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t j = (i + 1) % n;
        // Both sides of a point share its colour, so colour fades along the strip and not across
        // it.
        Triangle(left[i], left[j], right[j], colours[i], colours[j], colours[j]);
        Triangle(left[i], right[j], right[i], colours[i], colours[j], colours[i]);
    }
}

void SdlDraw::Line(SDL_FPoint a, SDL_FPoint b, float width, SDL_Color colour) {
    const SDL_FPoint n = Mul(Perp(Normalised(Sub(b, a))), width * 0.5f);
    Quad(Add(a, n), Add(b, n), Sub(b, n), Sub(a, n), colour);
}

void SdlDraw::Circle(SDL_FPoint centre, float radius, SDL_Color colour) {
    if (radius <= 0.0f) return;
    const int segments = Segments(radius);
    SDL_FPoint last{centre.x + radius, centre.y};
    for (int i = 1; i <= segments; ++i) {
        const float a =
            2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        const SDL_FPoint next{centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)};
        Triangle(centre, last, next, colour);
        last = next;
    }
}

void SdlDraw::CircleRing(SDL_FPoint centre, float radius, float width, SDL_Color colour) {
    if (radius <= 0.0f || width <= 0.0f) return;
    const int segments = Segments(radius);
    // A width beyond the radius fills the disc instead of turning the ring inside out.
    const float inner = std::max(0.0f, radius - width);
    for (int i = 0; i < segments; ++i) {
        const float a0 =
            2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        const float a1 =
            2.0f * std::numbers::pi_v<float> * static_cast<float>(i + 1) / static_cast<float>(segments);
        const SDL_FPoint o0{centre.x + radius * std::cos(a0), centre.y + radius * std::sin(a0)};
        const SDL_FPoint o1{centre.x + radius * std::cos(a1), centre.y + radius * std::sin(a1)};
        const SDL_FPoint i0{centre.x + inner * std::cos(a0), centre.y + inner * std::sin(a0)};
        const SDL_FPoint i1{centre.x + inner * std::cos(a1), centre.y + inner * std::sin(a1)};
        Quad(o0, o1, i1, i0, colour);
    }
}

void SdlDraw::Flush() {
    if (vertices_.empty()) return;
    // Geometry without a texture takes its blending from the renderer's draw blend mode.
    SDL_SetRenderDrawBlendMode(renderer_, opaque_ ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
    // Blending is put back, so drawing done directly on the renderer afterwards does not inherit
    // the opaque mode.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    vertices_.clear();
}

}  // namespace engine::sdl
