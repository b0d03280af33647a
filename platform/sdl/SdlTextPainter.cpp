/*
 * Turns a text into placed pieces, each in one font and style, and copies their cached textures to
 * the renderer. Draw and DrawCentred fill a Request, LayoutOf finds its layout or has Build make
 * one, and DrawPieces gets a texture for each piece and draws it from the given origin. Finished
 * layouts are kept here and textures in cache_, so an unchanged text costs two lookups instead of
 * measuring and rendering. The alpha passed to the draw calls is in neither key, so fading a text
 * rebuilds nothing. EndFrame has to run once per frame, because both caches measure age by its
 * calls.
 */
#include "platform/sdl/SdlTextPainter.h"

#include <algorithm>
#include <cmath>

#include "platform/Mathf.h"

namespace engine::sdl {
namespace {

// Age in EndFrame calls after which an unused layout may go; it is simply built again if it
// returns.
constexpr std::int64_t kKeepFrames = 120;
// Not a hard limit: a frame may go past it, since layouts are removed only in EndFrame.
constexpr std::size_t kMaxLayouts = 4096;

// Packs the colour as 0xRRGGBB, each channel clamped to 0..1 and rounded, so 0.5 becomes 128.
// Alpha is left out and has to travel separately.
std::uint32_t Rgb(const Color& c) {
    const auto ch = [](float v) {
        return static_cast<std::uint32_t>(std::lround(Mathf::Clamp01(v) * 255.0f));
    };
    return (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
}

// Scripts written without spaces may break between any two characters.
bool BreaksAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF);
}

// Part of a word that comes from one run and uses one font. Build fills the key first and the
// measurements in a later pass; run is the index of the source run, so text from two runs stays
// apart until the final merge.
struct Sub {
    SdlTextCache::Key key;
    float alpha = 1.0f;
    float width = 0.0f;
    int ascent = 0;
    int skip = 0;
    int run = -1;
};

// The unit that wrapping never splits. The width includes the spaces after the word; trailing is
// their share, which may hang over the right edge.
struct Word {
    std::vector<Sub> subs;
    float width = 0.0f;
    float trailing = 0.0f;
};

// A visual line after wrapping. Each x counts from the start of the line, before alignment moves
// it.
struct Line {
    std::vector<std::pair<Sub, float>> placed;  // sub and its x
    float width = 0.0f;
    int ascent = 0;
    int skip = 0;
};

// A missing face, empty text or a failed measurement counts as zero width, so such text takes up
// no room.
int TextWidth(TTF_Font* face, const std::string& text) {
    int w = 0, h = 0;
    if (!face || text.empty() || TTF_SizeUTF8(face, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

}  // namespace

SdlTextPainter::Caret SdlTextPainter::Draw(const Text& text, const Color& color, const SDL_FRect& rect,
                                           float scale) {
    // Invisible text is not laid out at all, so the caret falls back to the rect's top left corner
    // and full height.
    if (color.a <= 0.0f) return Caret{rect.x, rect.y, rect.h};
    Request r;
    r.text = text.text;
    r.rich = text.richText;
    r.rgb = Rgb(color);
    r.fontSize = text.fontSize;
    r.bold = text.fontStyle == Text::Style::Bold || text.fontStyle == Text::Style::BoldAndItalic;
    r.italic = text.fontStyle == Text::Style::Italic || text.fontStyle == Text::Style::BoldAndItalic;
    r.scale = scale;
    // Whole pixels keep tiny changes of the rect from making new layouts: widths of 199.8 and
    // 200.3 both become 200.
    r.width = static_cast<int>(std::lround(rect.w));
    r.height = static_cast<int>(std::lround(rect.h));
    r.alignment = static_cast<int>(text.alignment);
    r.lineSpacing = text.lineSpacing;
    const Layout& layout = LayoutOf(r);
    DrawPieces(layout, rect.x, rect.y, color.a);
    return Caret{rect.x + layout.caret.x, rect.y + layout.caret.y, layout.caret.height};
}

void SdlTextPainter::DrawCentred(std::string_view utf8, int pixelSize, bool bold, const Color& color,
                                 float cx, float cy) {
    if (color.a <= 0.0f || utf8.empty()) return;
    Request r;
    r.text = utf8;
    r.rich = false;
    r.rgb = Rgb(color);
    r.fontSize = pixelSize;
    r.bold = bold;
    r.alignment = static_cast<int>(Text::Alignment::MiddleCenter);
    DrawPieces(LayoutOf(r), std::round(cx), std::round(cy), color.a);
}

void SdlTextPainter::DrawPieces(const Layout& layout, float x, float y, float alpha) {
    for (const Piece& p : layout.pieces) {
        const SdlTextCache::Entry* e = cache_.Get(p.key);
        if (!e) continue;
        const float a = Mathf::Clamp01(alpha * p.alpha);
        // Set before each copy because pieces with equal keys share one texture, which still
        // carries the alpha of its last use.
        SDL_SetTextureAlphaMod(e->texture.get(), static_cast<Uint8>(std::lround(a * 255.0f)));
        // Whole-pixel positions and the texture's own size let the glyphs be copied without
        // resampling.
        const SDL_FRect dst{std::round(x + p.x), std::round(y + p.y), static_cast<float>(e->width),
                            static_cast<float>(e->height)};
        SDL_RenderCopyF(renderer_, e->texture.get(), nullptr, &dst);
    }
}

const SdlTextPainter::Layout& SdlTextPainter::LayoutOf(const Request& r) {
    // The key must hold every Request field that Build reads, or two different requests would
    // share one layout. It also owns a copy of the text, since the request has only a view of it.
    std::string key(r.text);
    key += '\x1f';
    key += std::to_string(r.rgb) + ',' + std::to_string(r.fontSize) + ',' + (r.bold ? 'b' : '-') +
           (r.italic ? 'i' : '-') + (r.rich ? 'r' : '-') + ',' + std::to_string(r.scale) + ',' +
           std::to_string(r.width) + ',' + std::to_string(r.height) + ',' + std::to_string(r.alignment) +
           ',' + std::to_string(r.lineSpacing);
    auto it = layouts_.find(key);
    if (it == layouts_.end()) {
        it = layouts_.emplace(std::move(key), Build(r)).first;
        ++layoutsBuilt_;
    }
    // Marks the layout as used in this frame. The returned reference survives later insertions
    // into the map, but not its removal in EndFrame.
    it->second.lastUsed = frame_;
    return it->second;
}

SdlTextPainter::Layout SdlTextPainter::Build(const Request& r) {
    // Alpha is 1 here, so a run's alpha holds only what the markup gave it; DrawPieces multiplies
    // in the caller's alpha.
    const Color base(static_cast<float>((r.rgb >> 16) & 0xFF) / 255.0f,
                     static_cast<float>((r.rgb >> 8) & 0xFF) / 255.0f,
                     static_cast<float>(r.rgb & 0xFF) / 255.0f, 1.0f);
    std::vector<TextRun> runs;
    if (r.rich) {
        runs = Text::ParseRich(r.text, base, r.fontSize, r.bold, r.italic);
    } else {
        int line = 0;
        std::size_t start = 0;
        // Goes one step past the end so that the last line is stored too. "a\n" gives the runs "a"
        // and "", and an empty text gives one empty run.
        for (std::size_t i = 0; i <= r.text.size(); ++i) {
            if (i < r.text.size() && r.text[i] != '\n') continue;
            runs.push_back(TextRun{std::string(r.text.substr(start, i - start)), base, r.fontSize, r.bold,
                                   r.italic, line++});
            start = i + 1;
        }
    }
    const auto px = [&](int size) {
        // Sizes are scaled and rounded but never go below 4 pixels: 14 at scale 1.5 gives 21.
        return std::max(4, static_cast<int>(std::lround(static_cast<float>(size) * r.scale)));
    };

    // Words per explicit line, each word a list of pieces in one font and style.
    int lineCount = 1;
    // Sized by the highest line number, not the number of runs, so a line without a run still gets
    // an empty entry and keeps its height.
    for (const TextRun& run : runs) lineCount = std::max(lineCount, run.line + 1);
    std::vector<std::vector<Word>> words(static_cast<std::size_t>(lineCount));
    int stateLine = -1;
    bool afterSpace = false;
    bool breakNext = false;
    for (std::size_t ri = 0; ri < runs.size(); ++ri) {
        const TextRun& run = runs[ri];
        const int runIndex = static_cast<int>(ri);
        auto& lineWords = words[static_cast<std::size_t>(run.line)];
        // The break state restarts on a new line but carries over between runs on the same line,
        // so a word that is half bold is not split where the style changes.
        if (run.line != stateLine) {
            stateLine = run.line;
            afterSpace = breakNext = false;
        }
        std::size_t pos = 0;
        while (pos < run.text.size()) {
            const std::size_t from = pos;
            const char32_t c = SdlFonts::Next(run.text, pos);
            if (c == '\n' || c == '\r') continue;
            const bool space = SdlFonts::IsSpaceOrControl(c);
            const bool wide = BreaksAnywhere(c);
            // Spaces stay at the end of the word before them: "ab cd" becomes "ab " and "cd". A
            // wide character starts a word, and through breakNext so does a non-space that follows
            // it.
            if (lineWords.empty() || (!space && (afterSpace || breakNext || wide))) lineWords.emplace_back();
            afterSpace = space;
            breakNext = wide;
            Word& w = lineWords.back();
            int font = fonts_.FontFor(c);
            // A space or a character no font has stays in the piece before it.
            if (!w.subs.empty() && (font < 0 || space) && w.subs.back().run == runIndex &&
                (font < 0 || fonts_.Provides(w.subs.back().key.font, c)))
                font = w.subs.back().key.font;
            // With no font for the character and no piece to join, the first font takes it, so the
            // key has a valid index.
            if (font < 0) font = 0;
            // A change of run or font starts a new piece, because a texture is rendered with one
            // face, size and colour.
            if (w.subs.empty() || w.subs.back().run != runIndex || w.subs.back().key.font != font) {
                Sub sub;
                sub.run = runIndex;
                sub.key.font = font;
                sub.key.size = px(run.size);
                sub.key.bold = run.bold;
                sub.key.italic = run.italic;
                sub.key.rgb = Rgb(run.color);
                sub.alpha = run.color.a;
                w.subs.push_back(std::move(sub));
            }
            w.subs.back().key.text.append(run.text, from, pos - from);
        }
    }

    // Measure, then fill visual lines, wrapping between words.
    const int baseSize = px(r.fontSize);
    // The base face only supplies the height of lines that have no measured text; without it the
    // pixel size stands in.
    TTF_Font* baseFace = fonts_.Face(0, baseSize, r.bold, r.italic);
    const int baseSkip = baseFace ? TTF_FontLineSkip(baseFace) : baseSize;
    std::vector<Line> lines;
    for (auto& lineWords : words) {
        // An explicit line opens a visual line even when it has no words, so blank lines take up
        // space.
        lines.emplace_back();
        for (Word& w : lineWords) {
            for (Sub& s : w.subs) {
                TTF_Font* face = fonts_.Face(s.key.font, s.key.size, s.key.bold, s.key.italic);
                s.width = static_cast<float>(TextWidth(face, s.key.text));
                s.ascent = face ? TTF_FontAscent(face) : 0;
                s.skip = face ? TTF_FontLineSkip(face) : 0;
                w.width += s.width;
            }
            // Trailing width is the full width minus the width without end spaces, both measured
            // with the same face. Only the last piece of the word is looked at.
            if (!w.subs.empty()) {
                Sub& last = w.subs.back();
                std::string trimmed = last.key.text;
                while (!trimmed.empty() && trimmed.back() == ' ') trimmed.pop_back();
                if (trimmed.size() != last.key.text.size())
                    w.trailing =
                        last.width - static_cast<float>(TextWidth(fonts_.Face(last.key.font, last.key.size,
                                                                              last.key.bold, last.key.italic),
                                                                  trimmed));
            }
            Line* line = &lines.back();
            // A width of 0 means no wrapping. A word too wide for the box still goes on an empty
            // line, so no blank line appears before it. With width 100 and 60 used, a word of 45
            // with 5 of trailing space ends at exactly 100 and stays.
            if (r.width > 0 && line->width > 0.0f &&
                line->width + w.width - w.trailing > static_cast<float>(r.width)) {
                lines.emplace_back();
                line = &lines.back();
            }
            float x = line->width;
            for (Sub& s : w.subs) {
                // The largest ascent sets the shared baseline and the largest skip the line
                // height, so one big run makes room for itself.
                line->ascent = std::max(line->ascent, s.ascent);
                line->skip = std::max(line->skip, s.skip);
                line->placed.emplace_back(s, x);
                x += s.width;
            }
            line->width = x;
        }
    }

    // The alignment counts row by row from the top left, three to a row: 5 gives column 2 (right)
    // and row 1 (middle).
    const int hAlign = r.alignment % 3;
    const int vAlign = r.alignment / 3;
    float total = 0.0f;
    for (Line& line : lines) {
        if (line.skip == 0) line.skip = baseSkip;
        total += static_cast<float>(line.skip) * r.lineSpacing;
    }
    const float boxH = static_cast<float>(r.height);
    // Text taller than its box is not cut: in the middle row, 60 of text in a box of 40 starts at
    // -10 and overhangs both ends equally.
    float y = vAlign == 0 ? 0.0f : vAlign == 1 ? (boxH - total) * 0.5f : boxH - total;
    Layout layout;
    for (const Line& line : lines) {
        float visible = line.width;
        if (!line.placed.empty()) {
            const Sub& last = line.placed.back().first;
            std::string trimmed = last.key.text;
            while (!trimmed.empty() && trimmed.back() == ' ') trimmed.pop_back();
            // Spaces at the end of a line do not count for its alignment.
            if (trimmed.size() != last.key.text.size())
                visible =
                    line.placed.back().second +
                    static_cast<float>(TextWidth(
                        fonts_.Face(last.key.font, last.key.size, last.key.bold, last.key.italic), trimmed));
        }
        const float boxW = static_cast<float>(r.width);
        const float x0 = hAlign == 0 ? 0.0f : hAlign == 1 ? (boxW - visible) * 0.5f : boxW - visible;
        for (const auto& [sub, x] : line.placed) {
            // Lowers smaller text onto the common baseline: a piece with ascent 12 on a line with
            // ascent 20 starts 8 pixels further down.
            const float top = y + static_cast<float>(line.ascent - sub.ascent);
            // Neighbours with the same style, alpha and top are merged and keep the first one's x,
            // so a plain line becomes one texture instead of one per word.
            Piece* prev = layout.pieces.empty() ? nullptr : &layout.pieces.back();
            const bool joins = prev && prev->y == top && prev->alpha == sub.alpha &&
                               prev->key.font == sub.key.font && prev->key.size == sub.key.size &&
                               prev->key.bold == sub.key.bold && prev->key.italic == sub.key.italic &&
                               prev->key.rgb == sub.key.rgb;
            if (joins) {
                prev->key.text += sub.key.text;
            } else {
                layout.pieces.push_back(Piece{sub.key, sub.alpha, x0 + x, top});
            }
        }
        // Overwritten for each line, so the last line's end remains. It uses the full width with
        // end spaces, so the caret moves on when a space is typed.
        layout.caret = Caret{x0 + line.width, y, static_cast<float>(line.skip)};
        y += static_cast<float>(line.skip) * r.lineSpacing;
    }
    // Pieces made only of spaces draw nothing.
    std::erase_if(layout.pieces,
                  [](const Piece& p) { return p.key.text.find_first_not_of(' ') == std::string::npos; });
    return layout;
}

void SdlTextPainter::EndFrame() {
    ++frame_;
    // The texture cache ages in step with the layouts.
    cache_.EndFrame();
    // Text that changes every frame (timers) would pile up: past the cap, whatever the last frame did not
    // draw goes at once.
    const std::int64_t keep = layouts_.size() > kMaxLayouts ? 1 : kKeepFrames;
    // Under the cap the sweep runs only every 30th frame, so an unused layout goes at an age of
    // 121 to 150 frames.
    if (keep == kKeepFrames && frame_ % 30 != 0) return;
    // The counter has already moved on, so a layout used in the frame just ended has age 1 and
    // survives even the strict sweep.
    std::erase_if(layouts_, [&](const auto& e) { return frame_ - e.second.lastUsed > keep; });
}

}  // namespace engine::sdl
