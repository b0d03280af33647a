// Textures of rendered pieces of text, kept while they are drawn, so unchanged labels are not rendered again.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlHandles.h"

namespace engine::sdl {

class SdlTextCache {
  public:
    struct Key {
        std::string text;
        int font = 0;
        int size = 0;
        bool bold = false;
        bool italic = false;
        // 0xRRGGBB; alpha is applied when drawing, so fades reuse the texture.
        std::uint32_t rgb = 0xFFFFFF;

        friend bool operator==(const Key&, const Key&) = default;
    };
    struct Entry {
        TexturePtr texture;
        int width = 0;
        int height = 0;
        std::int64_t lastUsed = 0;
    };

    SdlTextCache(SDL_Renderer* renderer, SdlFonts& fonts) : renderer_(renderer), fonts_(fonts) {}

    // Null for empty text or when the font is missing.
    const Entry* Get(const Key& key);
    // Forgets textures not drawn for a while.
    void EndFrame();

    std::size_t size() const { return entries_.size(); }
    // Texts rendered since the start: a frame that only repeats the last one adds none.
    std::int64_t renders() const { return renders_; }

  private:
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };

    SDL_Renderer* renderer_;
    SdlFonts& fonts_;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::int64_t frame_ = 0;
    std::int64_t renders_ = 0;
};

}  // namespace engine::sdl
