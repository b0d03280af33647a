// The game's window: resizable, with a fullscreen switch, and the renderer that draws into it.
#pragma once

#include <string_view>

#include "platform/Vector2.h"
#include "platform/sdl/SdlHandles.h"

namespace engine::sdl {

class SdlWindow {
  public:
    SdlWindow() = default;
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Needs SDL's video started; false (and a log line) when no window or renderer can be made.
    bool Open(std::string_view title, int width, int height);
    void Close();
    void ToggleFullscreen();
    bool fullscreen() const;
    // Keeps Screen's size in step with the drawable area after a resize or a fullscreen switch.
    void UpdateScreenSize();
    // A point in window coordinates (y down) as screen pixels (y up).
    Vector2 ToScreen(float x, float y) const;

    SDL_Window* window() const { return window_.get(); }
    SDL_Renderer* renderer() const { return renderer_.get(); }
    // Frames per second of the display the window is on (60 when it is unknown).
    int refreshRate() const;
    bool vsync() const { return vsync_; }

  private:
    WindowPtr window_;
    RendererPtr renderer_;
    bool vsync_ = false;
    Vector2 pixelsPerPoint_{1.0f, 1.0f};
    int height_ = 0;
};

}  // namespace engine::sdl
