/*
 * Finds the texture for a sprite name and caches it. Get chooses the source by name: a downloaded
 * picture, a generated shape or an image file under the asset folder. Generated and file sprites
 * are looked up once and then kept, while downloaded ones are compared with the current bytes on
 * every call. Callers receive plain pointers; the caches own the textures.
 */
#include "platform/sdl/SdlSprites.h"

#include <SDL_image.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/DownloadedPicture.h"
#include "platform/Log.h"
#include "platform/Paths.h"

namespace engine::sdl {

SDL_Texture* SdlSprites::Get(std::string_view name) {
    if (name.empty()) return nullptr;
    // Goes past textures_, whose entries are never refreshed, because a downloaded picture can
    // change under the same name.
    if (name.rfind("Downloaded/", 0) == 0) return Downloaded(name);
    if (auto it = textures_.find(name); it != textures_.end()) return it->second.get();
    TexturePtr texture;
    if (name == "Circle" || name == "Knob" || name == "Disc") {
        texture = Generate(GeneratedSprite(GeneratedSprite::Shape::Disc, 255, 255, 255));
    } else if (GeneratedSprite::IsGenerated(name)) {
        if (const std::optional<GeneratedSprite> sprite = GeneratedSprite::FromName(name)) texture = Generate(*sprite);
    } else {
        texture = LoadFile(name);
    }
    if (texture) SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_Texture* raw = texture.get();
    // A failure is stored as null too, so a missing file is searched for and logged once, not at
    // every draw.
    textures_.emplace(std::string(name), std::move(texture));
    return raw;
}

SDL_Texture* SdlSprites::Downloaded(std::string_view name) {
    const std::string n(name);
    std::shared_ptr<const std::string> bytes = DownloadedPicture::Bytes(n);
    auto it = downloaded_.find(name);
    // Compares the pointers, not the contents. The cached entry keeps its old bytes alive, so a
    // new picture cannot turn up at the same address. Two nulls also match, which gives null again
    // without more work.
    if (it != downloaded_.end() && it->second.bytes == bytes) return it->second.texture.get();
    Picture p{bytes, nullptr};
    if (bytes) {
        // SDL reads straight from the bytes without a copy, so they must live until decoding ends;
        // p holds them. The 1 in the next call makes SDL_image close the stream, even on failure.
        SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
        p.texture = TexturePtr(IMG_LoadTextureTyped_RW(renderer_, rw, 1, "PNG"));
        if (!p.texture) Log::Warning("Sprite '" + n + "': the downloaded picture cannot be decoded: " + IMG_GetError());
        if (p.texture) SDL_SetTextureBlendMode(p.texture.get(), SDL_BLENDMODE_BLEND);
    }
    SDL_Texture* raw = p.texture.get();
    // Replacing an entry destroys its old texture, so a pointer from an earlier call for this name
    // must not be kept.
    downloaded_[n] = std::move(p);
    return raw;
}

TexturePtr SdlSprites::Generate(const GeneratedSprite& sprite) {
    std::vector<std::uint8_t> pixels = sprite.Pixels();
    constexpr int size = GeneratedSprite::kSize;
    // The surface borrows the pixels rather than copying them. The texture made from it has its
    // own copy, so both may go when this returns.
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size, size, 32, size * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return nullptr;
    return TexturePtr(SDL_CreateTextureFromSurface(renderer_, surface.get()));
}

TexturePtr SdlSprites::LoadFile(std::string_view name) {
    const std::filesystem::path root = Paths::AssetDir();
    const std::string n(name);
    // Tried in this order; the last form serves names that already carry an extension.
    const std::filesystem::path candidates[] = {root / "sprites" / (n + ".png"), root / (n + ".png"),
                                                root / n};
    for (const auto& file : candidates) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        TexturePtr t(IMG_LoadTexture(renderer_, file.string().c_str()));
        if (t) return t;
        Log::Warning("Sprite '" + n + "': cannot read " + file.string() + ": " + IMG_GetError());
        // The first file that exists decides: if it cannot be read, the later candidates are not
        // tried.
        return nullptr;
    }
    Log::Info("Sprite '" + n + "' has no image file; drawn as a plain rectangle");
    return nullptr;
}

}  // namespace engine::sdl
