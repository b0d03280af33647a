#include "platform/sdl/SdlSprites.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/Log.h"
#include "platform/Paths.h"

namespace engine::sdl {
namespace {
constexpr int kDiscSize = 128;
}  // namespace

SDL_Texture* SdlSprites::Get(std::string_view name) {
    if (name.empty()) return nullptr;
    if (auto it = textures_.find(name); it != textures_.end()) return it->second.get();
    TexturePtr texture = Generate(name);
    if (!texture) texture = LoadFile(name);
    if (texture) SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_Texture* raw = texture.get();
    textures_.emplace(std::string(name), std::move(texture));
    return raw;
}

TexturePtr SdlSprites::Generate(std::string_view name) {
    if (name != "Circle" && name != "Knob" && name != "Disc") return nullptr;
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, kDiscSize, kDiscSize, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) return nullptr;
    auto* pixels = static_cast<Uint32*>(surface->pixels);
    const float r = kDiscSize * 0.5f;
    for (int y = 0; y < kDiscSize; ++y) {
        for (int x = 0; x < kDiscSize; ++x) {
            const float d = std::hypot(static_cast<float>(x) + 0.5f - r, static_cast<float>(y) + 0.5f - r);
            // One pixel of soft edge keeps the disc round when it is scaled.
            const float alpha = std::clamp(r - d, 0.0f, 1.0f);
            const auto a = static_cast<Uint32>(std::lround(alpha * 255.0f));
            pixels[y * (surface->pitch / 4) + x] = (a << 24) | 0x00FFFFFFu;
        }
    }
    return TexturePtr(SDL_CreateTextureFromSurface(renderer_, surface.get()));
}

TexturePtr SdlSprites::LoadFile(std::string_view name) {
    const std::filesystem::path root = Paths::AssetDir();
    const std::string n(name);
    const std::filesystem::path candidates[] = {root / "sprites" / (n + ".png"), root / (n + ".png"),
                                                root / n};
    for (const auto& file : candidates) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        TexturePtr t(IMG_LoadTexture(renderer_, file.string().c_str()));
        if (t) return t;
        Log::Warning("Sprite '" + n + "': cannot read " + file.string() + ": " + IMG_GetError());
        return nullptr;
    }
    Log::Info("Sprite '" + n + "' has no image file; drawn as a plain rectangle");
    return nullptr;
}

}  // namespace engine::sdl
