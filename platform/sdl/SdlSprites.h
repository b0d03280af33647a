// Interface images by sprite name: PNG files under data/, or shapes generated here.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/GeneratedSprite.h"
#include "platform/sdl/SdlHandles.h"

namespace engine::sdl {

// "Circle" (also "Knob", "Disc") is a generated white disc and "Gen/<Shape>/<RRGGBB>" a generated
// coloured shape; any other name is a PNG under data/ as data/sprites/NAME.png, data/NAME.png or
// data/NAME. A name with no file (or a malformed "Gen/" name) is one log line and the image is drawn as a
// plain rectangle of its colour.
class SdlSprites {
  public:
    explicit SdlSprites(SDL_Renderer* renderer) : renderer_(renderer) {}

    // Null for a plain rectangle.
    SDL_Texture* Get(std::string_view name);

  private:
    TexturePtr Generate(const GeneratedSprite& sprite);
    TexturePtr LoadFile(std::string_view name);

    SDL_Renderer* renderer_;
    std::map<std::string, TexturePtr, std::less<>> textures_;
};

}  // namespace engine::sdl
