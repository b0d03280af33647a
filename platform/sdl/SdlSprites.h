// Interface images by sprite name: PNG files under data/, or shapes generated here.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/GeneratedSprite.h"
#include "platform/sdl/SdlHandles.h"

namespace engine::sdl {

// "Circle" (also "Knob", "Disc") is a generated white disc and "Gen/<Shape>/<RRGGBB>" a generated
// coloured shape; any other name is a PNG under data/ as data/sprites/NAME.png, data/NAME.png or
// data/NAME. A name with no file (or a malformed "Gen/" name) is one log line and the image is drawn as a
// plain rectangle of its colour. A name kept by DownloadedPicture ("Downloaded/...") is decoded from its bytes,
// again whenever they are replaced.
class SdlSprites {
  public:
    explicit SdlSprites(SDL_Renderer* renderer) : renderer_(renderer) {}

    // Null for a plain rectangle.
    SDL_Texture* Get(std::string_view name);

  private:
    TexturePtr Generate(const GeneratedSprite& sprite);
    TexturePtr LoadFile(std::string_view name);
    SDL_Texture* Downloaded(std::string_view name);

    SDL_Renderer* renderer_;
    std::map<std::string, TexturePtr, std::less<>> textures_;
    struct Picture {
        std::shared_ptr<const std::string> bytes;
        TexturePtr texture;
    };
    std::map<std::string, Picture, std::less<>> downloaded_;
};

}  // namespace engine::sdl
