// Lays out and draws interface text: rich-text runs, the font chain per glyph, word wrap and alignment.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Color.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlTextCache.h"
#include "platform/ui/Text.h"

namespace engine::sdl {

class SdlTextPainter {
  public:
    SdlTextPainter(SDL_Renderer* renderer, SdlFonts& fonts)
        : renderer_(renderer), fonts_(fonts), cache_(renderer, fonts) {}

    // Where typing would go on: after the last character, pixels, y down.
    struct Caret {
        float x = 0.0f;
        float y = 0.0f;
        float height = 0.0f;
    };

    // A text in its rect (pixels, y down) at the canvas scale, in `color` (tint and group alpha applied).
    Caret Draw(const Text& text, const Color& color, const SDL_FRect& rect, float scale);
    // One line centred on a point (token glyphs).
    void DrawCentred(std::string_view utf8, int pixelSize, bool bold, const Color& color, float cx, float cy);
    // Forgets layouts and textures not used for a while.
    void EndFrame();

    const SdlTextCache& cache() const { return cache_; }
    std::int64_t layouts() const { return layoutsBuilt_; }

  private:
    // One piece of text in one font and style, placed relative to the rect's top left.
    struct Piece {
        SdlTextCache::Key key;
        float alpha = 1.0f;
        float x = 0.0f;
        float y = 0.0f;
    };
    struct Layout {
        std::vector<Piece> pieces;
        Caret caret;
        std::int64_t lastUsed = 0;
    };
    struct Request {
        std::string_view text;
        bool rich = true;
        std::uint32_t rgb = 0xFFFFFF;
        int fontSize = 14;
        bool bold = false;
        bool italic = false;
        float scale = 1.0f;
        int width = 0;
        int height = 0;
        int alignment = 0;
        float lineSpacing = 1.0f;
    };

    const Layout& LayoutOf(const Request& r);
    Layout Build(const Request& r);
    void DrawPieces(const Layout& layout, float x, float y, float alpha);

    SDL_Renderer* renderer_;
    SdlFonts& fonts_;
    SdlTextCache cache_;
    std::unordered_map<std::string, Layout> layouts_;
    std::int64_t frame_ = 0;
    std::int64_t layoutsBuilt_ = 0;
};

}  // namespace engine::sdl
