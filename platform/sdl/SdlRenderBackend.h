// Draws the scene with an SDL renderer: the board from the main camera, its post-passes, then the interface.
#pragma once

#include <filesystem>

#include "platform/RenderBackend.h"
#include "platform/sdl/SdlBoardPainter.h"
#include "platform/sdl/SdlDraw.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlPostEffects.h"
#include "platform/sdl/SdlSprites.h"
#include "platform/sdl/SdlTextPainter.h"
#include "platform/sdl/SdlUiPainter.h"

namespace engine::sdl {

// Each frame is drawn into a texture of the renderer's size, copied to the screen and kept, so a capture
// can read the last frame whenever it is asked for.
class SdlRenderBackend : public RenderBackend {
  public:
    // The renderer stays the caller's; with `present` false nothing is shown (offscreen drawing).
    explicit SdlRenderBackend(SDL_Renderer* renderer, bool present = true);
    ~SdlRenderBackend() override;
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

    void BeginFrame() override;
    void DrawScene(const Scene& scene) override;
    void EndFrame() override;
    bool Capture(const std::filesystem::path& file) override;

    SdlFonts& fonts() { return fonts_; }
    const SdlTextPainter& text() const { return text_; }
    int boardItemsDrawn() const { return board_.drawn(); }
    int interfaceItemsDrawn() const { return ui_.drawn(); }

  private:
    void EnsureFrameTexture();

    SDL_Renderer* renderer_;
    bool present_;
    SdlFonts fonts_;
    SdlDraw draw_;
    SdlTextPainter text_;
    SdlSprites sprites_;
    SdlBoardPainter board_;
    SdlUiPainter ui_;
    SdlPostEffects post_;
    TexturePtr frame_;
    int width_ = 0;
    int height_ = 0;
    bool drawn_ = false;
};

}  // namespace engine::sdl
