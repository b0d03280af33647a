// Draws the interface over the board: canvases in sort order, images with fills, text, masks and group alpha.
#pragma once

#include <vector>

#include "platform/sdl/SdlDraw.h"
#include "platform/sdl/SdlSprites.h"
#include "platform/sdl/SdlTextPainter.h"
#include "platform/ui/UiDrawItem.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace engine::sdl {

class SdlUiPainter {
  public:
    SdlUiPainter(SDL_Renderer* renderer, SdlDraw& draw, SdlTextPainter& text, SdlSprites& sprites)
        : renderer_(renderer), draw_(draw), text_(text), sprites_(sprites) {}

    // The current scene's interface on a target `height` pixels high.
    void Paint(int height);
    // The immediate-mode overlay's labels and sliders, above the interface.
    void PaintOverlay();
    int drawn() const { return drawn_; }

    // The part of the unit square (y up) that an image's fill covers, as triangles.
    static std::vector<SDL_FPoint> FillTriangles(const Image& image);

  private:
    void DrawImage(const Image& image, const UiDrawItem& item, const SDL_FRect& rect);
    void DrawText(const Text& text, const UiDrawItem& item, const SDL_FRect& rect);
    void Clip(const UiDrawItem& item, int height);

    SDL_Renderer* renderer_;
    SdlDraw& draw_;
    SdlTextPainter& text_;
    SdlSprites& sprites_;
    std::vector<SDL_Vertex> vertices_;
    bool clipping_ = false;
    SDL_Rect clip_{};
    int drawn_ = 0;
};

}  // namespace engine::sdl
