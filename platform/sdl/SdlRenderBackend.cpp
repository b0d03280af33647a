/*
 * Draws each frame into a texture, then copies it to the renderer's output. The calls must come in
 * order: BeginFrame selects the texture, DrawScene clears it and paints board, effects and
 * interface, and EndFrame copies and, if asked, presents. The texture outlives the frame, so
 * Capture can read it afterwards. Where no texture can be made, the same calls draw straight to
 * the output.
 */
#include "platform/sdl/SdlRenderBackend.h"

#include <SDL_image.h>

#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/Scene.h"

namespace engine::sdl {
namespace {
// Behind the interface of scenes without a camera (menus).
constexpr SDL_Color kNoCameraBackground{24, 27, 33, 255};
}  // namespace

// Members are built in the order the header declares them: fonts_ must stay ahead of text_, and
// draw_, text_ and sprites_ ahead of the painters that receive them.
SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, bool present)
    : renderer_(renderer),
      present_(present),
      draw_(renderer),
      text_(renderer, fonts_),
      sprites_(renderer),
      board_(draw_, text_),
      ui_(renderer, draw_, text_, sprites_),
      post_(renderer) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (!SDL_RenderTargetSupported(renderer_))
        Log::Warning("Render: this renderer cannot draw into textures; screenshots may be empty");
}

SdlRenderBackend::~SdlRenderBackend() {
    if (RenderBackend* current = &RenderBackend::Current(); current == this)
        RenderBackend::SetCurrent(nullptr);
}

void SdlRenderBackend::EnsureFrameTexture() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // An unchanged size keeps the texture; without one, creation is tried again at every frame.
    if (frame_ && w == width_ && h == height_) return;
    width_ = w;
    height_ = h;
    frame_.reset();
    // The old picture is gone, so Capture refuses until the next DrawScene.
    drawn_ = false;
    if (!SDL_RenderTargetSupported(renderer_) || w <= 0 || h <= 0) return;
    frame_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
    if (!frame_) {
        Log::Warning(std::string("Render: no frame texture: ") + SDL_GetError());
        return;
    }
    SDL_SetTextureBlendMode(frame_.get(), SDL_BLENDMODE_NONE);
}

void SdlRenderBackend::BeginFrame() {
    EnsureFrameTexture();
    // A null texture selects the renderer's default target, which is how drawing goes on without
    // one.
    SDL_SetRenderTarget(renderer_, frame_.get());
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// The argument is not used: the board comes from Scene::Current() and the view from the main
// camera. If either is missing, just the background and the interface are drawn.
void SdlRenderBackend::DrawScene(const Scene&) {
    const Camera* camera = Camera::main();
    SDL_Color background = kNoCameraBackground;
    if (camera) {
        background = SdlDraw::ToSdl(camera->backgroundColor);
        background.a = 255;
    }
    SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, 255);
    SDL_RenderClear(renderer_);
    if (camera && Scene::Current()) {
        const SdlProjector view(*camera, width_, height_);
        board_.Paint(*Scene::Current(), view);
        // Runs before the interface is painted, which therefore keeps its sharpness and colour.
        post_.Apply(width_, height_, camera->blur, camera->greyscale);
    }
    ui_.Paint(height_);
    ui_.PaintOverlay();
    drawn_ = true;
}

void SdlRenderBackend::EndFrame() {
    // Comes before the target is switched, so whatever it draws still lands in the frame texture.
    draw_.Flush();
    text_.EndFrame();
    if (frame_) {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_RenderCopy(renderer_, frame_.get(), nullptr, nullptr);
    }
    if (present_) SDL_RenderPresent(renderer_);
}

// Meant for between frames: it leaves the default target selected, so the rest of a frame in
// progress would miss the texture.
bool SdlRenderBackend::Capture(const std::filesystem::path& file) {
    if (!drawn_) {
        Log::Warning("Screenshot " + file.string() + " not written: nothing has been drawn yet");
        return false;
    }
    // An opaque picture: the frame has no meaningful alpha.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 24, SDL_PIXELFORMAT_RGB24));
    if (!surface) return false;
    SDL_SetRenderTarget(renderer_, frame_.get());
    // Rows are written by the surface's pitch, which can exceed width * 3: SDL pads a row of 5
    // pixels from 15 to 16 bytes.
    const int read =
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, surface->pixels, surface->pitch);
    SDL_SetRenderTarget(renderer_, nullptr);
    if (read != 0) {
        Log::Error("Screenshot " + file.string() + " not written: " + SDL_GetError());
        return false;
    }
    std::error_code ec;
    // The error code is ignored because a missing folder makes the save below fail, and that is
    // logged.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (IMG_SavePNG(surface.get(), file.string().c_str()) != 0) {
        Log::Error("Screenshot " + file.string() + " not written: " + IMG_GetError());
        return false;
    }
    Log::Info("Screenshot written to " + file.string());
    return true;
}

}  // namespace engine::sdl
