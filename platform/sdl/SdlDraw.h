// Collects untextured triangles in draw order and sends them in one call; every flat shape is built from
// them.
#pragma once

#include <span>
#include <vector>

#include "platform/Color.h"
#include "platform/sdl/SdlHandles.h"

namespace engine::sdl {

class SdlDraw {
  public:
    explicit SdlDraw(SDL_Renderer* renderer) : renderer_(renderer) {}

    static SDL_Color ToSdl(const Color& c);
    // Channels times `factor`, alpha kept.
    static SDL_Color Shade(SDL_Color c, float factor);

    void Triangle(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, SDL_Color colour);
    void Triangle(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, SDL_Color ca, SDL_Color cb, SDL_Color cc);
    void Quad(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, SDL_FPoint d, SDL_Color colour);
    void FillRect(const SDL_FRect& r, SDL_Color colour);
    // A convex polygon, corners in either winding.
    void FillConvex(std::span<const SDL_FPoint> corners, SDL_Color colour);
    // The band between a convex polygon and the same polygon moved inwards by `width` pixels (outwards
    // when negative); with `dash` > 0 it is cut into dashes of that length separated by `gap`.
    void Ring(std::span<const SDL_FPoint> corners, float width, SDL_Color colour, float dash = 0.0f,
              float gap = 0.0f);
    // A convex polygon moved inwards by `width` pixels along its edges (outwards when negative).
    static std::vector<SDL_FPoint> Inset(std::span<const SDL_FPoint> corners, float width);
    // A strip through the points with a width and colour per point.
    void Polyline(std::span<const SDL_FPoint> points, std::span<const float> widths,
                  std::span<const SDL_Color> colours, bool loop = false);
    void Line(SDL_FPoint a, SDL_FPoint b, float width, SDL_Color colour);
    void Circle(SDL_FPoint centre, float radius, SDL_Color colour);
    void CircleRing(SDL_FPoint centre, float radius, float width, SDL_Color colour);

    // Sends what was collected (opaque and translucent runs apart); call before anything textured is drawn
    // over it.
    void Flush();
    std::size_t pendingTriangles() const { return vertices_.size() / 3; }

  private:
    SDL_Renderer* renderer_;
    std::vector<SDL_Vertex> vertices_;
    // Opaque triangles are sent without blending, which the software renderer does much faster.
    bool opaque_ = true;
};

}  // namespace engine::sdl
