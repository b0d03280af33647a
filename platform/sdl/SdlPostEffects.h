// Camera effects on the board layer: a cheap box blur and grey-scale by luminance, done on the CPU.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/sdl/SdlHandles.h"

namespace engine::sdl {

class SdlPostEffects {
  public:
    explicit SdlPostEffects(SDL_Renderer* renderer) : renderer_(renderer) {}

    // Reads the current render target (width x height), applies the effects and draws the result back.
    void Apply(int width, int height, bool blur, bool greyscale);

    // In place on ARGB pixels.
    static void Greyscale(std::vector<std::uint32_t>& pixels);
    // Averages blocks of `factor` x `factor` pixels into a smaller picture.
    static std::vector<std::uint32_t> Reduce(const std::vector<std::uint32_t>& pixels, int width, int height,
                                             int factor, int& outWidth, int& outHeight);
    // A box blur of `radius` pixels, horizontal then vertical, in place.
    static void BoxBlur(std::vector<std::uint32_t>& pixels, int width, int height, int radius);

  private:
    SDL_Texture* Streaming(TexturePtr& texture, int width, int height, bool smooth);

    SDL_Renderer* renderer_;
    std::vector<std::uint32_t> pixels_;
    TexturePtr full_;
    TexturePtr reduced_;
};

}  // namespace engine::sdl
