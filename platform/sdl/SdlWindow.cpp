/*
 * Creates an SDL window with a renderer and keeps the scale between window points and drawable
 * pixels, which differ on a high-density display. Open makes the window, tries an accelerated
 * renderer and then a software one, and measures the result. UpdateScreenSize has to run after a
 * size change, because ToScreen converts with the scale and height stored there.
 */
#include "platform/sdl/SdlWindow.h"

#include <string>

#include "platform/Log.h"
#include "platform/Screen.h"

namespace engine::sdl {
namespace {
constexpr int kMinimumWidth = 480;
constexpr int kMinimumHeight = 300;
constexpr int kFallbackRefresh = 60;
}  // namespace

SdlWindow::~SdlWindow() {
    Close();
}

bool SdlWindow::Open(std::string_view title, int width, int height) {
    const std::string name(title);
    window_.reset(SDL_CreateWindow(name.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                   height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) {
        Log::Warning(std::string("Window: cannot open: ") + SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(window_.get(), kMinimumWidth, kMinimumHeight);
    renderer_.reset(SDL_CreateRenderer(
        window_.get(), -1,
        SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE));
    // Without a graphics driver the software renderer still draws the same picture.
    if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer_) {
        Log::Warning(std::string("Window: no renderer: ") + SDL_GetError());
        // A failed Open leaves neither handle behind, so the null checks in the other methods
        // hold.
        window_.reset();
        return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_.get(), &info);
    // Read back from the renderer, since vsync was a request and the software fallback does not
    // ask for it.
    vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    UpdateScreenSize();
    const char* driver = SDL_GetCurrentVideoDriver();
    Log::Info("Window: " + std::to_string(Screen::width()) + "x" + std::to_string(Screen::height()) + " on " +
              (driver ? driver : "?") + ", renderer " + (info.name ? info.name : "?") +
              (vsync_ ? ", vsync" : ", no vsync") + ", display " + std::to_string(refreshRate()) + " Hz");
    return true;
}

void SdlWindow::Close() {
    // The renderer belongs to the window, so it has to go first.
    renderer_.reset();
    window_.reset();
}

void SdlWindow::ToggleFullscreen() {
    if (!window_) return;
    const bool to = !fullscreen();
    if (SDL_SetWindowFullscreen(window_.get(), to ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::Warning(std::string("Window: fullscreen switch failed: ") + SDL_GetError());
    UpdateScreenSize();
}

bool SdlWindow::fullscreen() const {
    return window_ && (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlWindow::UpdateScreenSize() {
    if (!window_ || !renderer_) return;
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window_.get(), &w, &h);
    SDL_GetRendererOutputSize(renderer_.get(), &pw, &ph);
    // A window that reports no size keeps the last scale instead of dividing by zero.
    if (w > 0 && h > 0)
        pixelsPerPoint_ = Vector2(static_cast<float>(pw) / static_cast<float>(w),
                                  static_cast<float>(ph) / static_cast<float>(h));
    height_ = ph;
    Screen::SetSize(pw, ph);
}

Vector2 SdlWindow::ToScreen(float x, float y) const {
    // Scales first, then flips y against the drawable height: at scale 2 and height 1200, point
    // (100, 50) becomes (200, 1100).
    return Vector2(x * pixelsPerPoint_.x, static_cast<float>(height_) - y * pixelsPerPoint_.y);
}

int SdlWindow::refreshRate() const {
    if (!window_) return kFallbackRefresh;
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window_.get());
    // SDL reports a rate of 0 when it is unknown, which gets the fallback too.
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0)
        return kFallbackRefresh;
    return mode.refresh_rate;
}

}  // namespace engine::sdl
