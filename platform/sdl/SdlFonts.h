// The font chain for interface text: DejaVu Sans first, WenQuanYi Micro Hei for what it lacks (Chinese).
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/sdl/SdlHandles.h"

namespace engine::sdl {

class SdlFonts {
  public:
    static constexpr int kChainLength = 2;

    // A byte range of a text that one font of the chain draws.
    struct Segment {
        std::size_t begin = 0;
        std::size_t end = 0;
        int font = 0;
    };

    // Finds the font files; a missing one is a log line, and text it would draw is skipped or boxed.
    SdlFonts();
    ~SdlFonts();
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;

    // At least the first font of the chain can be opened.
    bool ready();
    // Chain entry `index` at a pixel size; bold and italic use the family's own faces where it has them.
    // Null when that font is missing.
    TTF_Font* Face(int index, int pixelSize, bool bold, bool italic);
    // The first font of the chain with a real glyph for the character (0 when none has one).
    int FontFor(char32_t c);
    bool Provides(int index, char32_t c);
    // Consecutive byte ranges, each drawn by one font; spaces and marks stay with the text before them.
    std::vector<Segment> Split(std::string_view utf8);
    // Characters (not spaces or controls) that no font of the chain has a glyph for, in order, once each.
    std::u32string Missing(std::string_view utf8);

    // One code point from `pos`, moving `pos` past it; a malformed byte reads as U+FFFD.
    static char32_t Next(std::string_view utf8, std::size_t& pos);
    static bool IsSpaceOrControl(char32_t c) { return c <= 0x20 || c == 0x7F || c == 0xA0 || c == 0x3000; }

  private:
    struct Family {
        std::string regular;
        std::string bold;
        std::string italic;
        std::string boldItalic;
    };

    TTF_Font* Probe(int index);

    Family families_[kChainLength];
    bool initialised_ = false;
    std::map<std::tuple<int, int, int>, FontPtr> faces_;
    std::map<std::tuple<int, int, int>, bool> failed_;
    std::unordered_map<char32_t, int> coverage_;
};

}  // namespace engine::sdl
