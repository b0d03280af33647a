#include "platform/sdl/SdlTextCache.h"

#include <functional>

namespace engine::sdl {
namespace {
// A label unseen for this many frames is likely gone; its texture is rendered again if it comes back.
constexpr std::int64_t kKeepFrames = 120;
constexpr std::size_t kMaxTextures = 4096;
}  // namespace

std::size_t SdlTextCache::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<std::string>()(k.text);
    const std::size_t rest =
        (static_cast<std::size_t>(k.rgb) << 20) ^ (static_cast<std::size_t>(k.size) << 4) ^
        (static_cast<std::size_t>(k.font) << 2) ^ (k.bold ? 1u : 0u) ^ (k.italic ? 2u : 0u);
    return h ^ (rest + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2));
}

const SdlTextCache::Entry* SdlTextCache::Get(const Key& key) {
    if (key.text.empty()) return nullptr;
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture ? &it->second : nullptr;
    }
    Entry entry;
    entry.lastUsed = frame_;
    if (TTF_Font* face = fonts_.Face(key.font, key.size, key.bold, key.italic)) {
        const SDL_Color c{static_cast<Uint8>(key.rgb >> 16), static_cast<Uint8>(key.rgb >> 8),
                          static_cast<Uint8>(key.rgb), 255};
        SurfacePtr surface(TTF_RenderUTF8_Blended(face, key.text.c_str(), c));
        if (surface) {
            entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
            entry.width = surface->w;
            entry.height = surface->h;
            if (entry.texture) SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
        }
        ++renders_;
    }
    auto [it, inserted] = entries_.emplace(key, std::move(entry));
    return it->second.texture ? &it->second : nullptr;
}

void SdlTextCache::EndFrame() {
    ++frame_;
    // Text that changes every frame (timers) would pile up: past the cap, whatever the last frame did not
    // draw goes at once.
    const std::int64_t keep = entries_.size() > kMaxTextures ? 1 : kKeepFrames;
    if (keep == kKeepFrames && frame_ % 30 != 0) return;
    std::erase_if(entries_, [&](const auto& e) { return frame_ - e.second.lastUsed > keep; });
}

}  // namespace engine::sdl
