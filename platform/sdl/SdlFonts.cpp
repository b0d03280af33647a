/*
 * Locates the font files, opens faces on demand and decides which font of the chain draws each
 * character. The constructor fills in the paths, and Face opens and caches one face per font, size
 * and style. Split and Missing decode UTF-8 with Next and ask FontFor, which tests the fonts in
 * chain order through a regular face of fixed size and remembers the answer.
 */
#include "platform/sdl/SdlFonts.h"

#include <cstdio>
#include <filesystem>

#include "platform/Log.h"

namespace engine::sdl {
namespace {

constexpr int kProbeSize = 16;
constexpr const char* kDejaVuDir = "/usr/share/fonts/truetype/dejavu/";

std::string Existing(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec) ? path : std::string();
}

// fontconfig knows where a distribution put its fonts when the usual place is empty.
std::string FcMatch(const char* pattern, const char* family) {
    // The pattern is placed between single quotes for the shell, so it must not contain one; the
    // callers here pass literals.
    const std::string command = std::string("fc-match -f '%{file}' '") + pattern + "' 2>/dev/null";
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
        pclose(pipe);
    }
    // fc-match always answers with something; only a file of the asked family will do.
    if (out.find(family) == std::string::npos) return std::string();
    return Existing(out);
}

std::string Locate(const std::string& usual, const char* pattern, const char* family) {
    std::string found = Existing(usual);
    // The usual path is tried first, so a process is started only when the file is not there.
    return found.empty() ? FcMatch(pattern, family) : found;
}

}  // namespace

SdlFonts::SdlFonts() {
    if (TTF_Init() != 0) {
        Log::Error(std::string("Text: SDL_ttf cannot start: ") + TTF_GetError());
        return;
    }
    initialised_ = true;
    const std::string dir = kDejaVuDir;
    Family& dejavu = families_[0];
    dejavu.regular = Locate(dir + "DejaVuSans.ttf", "DejaVu Sans", "DejaVuSans");
    dejavu.bold = Locate(dir + "DejaVuSans-Bold.ttf", "DejaVu Sans:bold", "DejaVuSans-Bold");
    dejavu.italic = Existing(dir + "DejaVuSans-Oblique.ttf");
    dejavu.boldItalic = Existing(dir + "DejaVuSans-BoldOblique.ttf");
    families_[1].regular =
        Locate("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "WenQuanYi Micro Hei", "wqy-microhei");
    if (dejavu.regular.empty()) Log::Error("Text: DejaVu Sans not found; text is not drawn");
    if (families_[1].regular.empty())
        Log::Warning("Text: WenQuanYi Micro Hei not found; Chinese text shows boxes");
}

SdlFonts::~SdlFonts() {
    // Faces have to be closed while SDL_ttf is still running, hence before TTF_Quit.
    faces_.clear();
    if (initialised_) TTF_Quit();
}

bool SdlFonts::ready() {
    return Probe(0) != nullptr;
}

TTF_Font* SdlFonts::Face(int index, int pixelSize, bool bold, bool italic) {
    if (!initialised_ || index < 0 || index >= kChainLength || pixelSize < 1) return nullptr;
    // Bold is bit 1 and italic bit 2, so the style is 0 to 3 and keeps the four variants apart in
    // the cache.
    const int style = (bold ? 1 : 0) | (italic ? 2 : 0);
    const auto key = std::make_tuple(index, pixelSize, style);
    if (auto it = faces_.find(key); it != faces_.end()) return it->second.get();
    // Failures are remembered too, so a font that cannot be opened is tried and logged once per
    // size and style, not on every draw.
    if (failed_.count(key)) return nullptr;

    const Family& f = families_[index];
    std::string file = f.regular;
    // Collects the styles the chosen file lacks, for SDL_ttf to imitate. Bold italic without a
    // file of its own uses the bold file with a synthetic slant; a family with only a regular file
    // gets both synthetically.
    int synthetic = TTF_STYLE_NORMAL;
    if (bold && italic && !f.boldItalic.empty()) {
        file = f.boldItalic;
    } else if (bold && !f.bold.empty()) {
        file = f.bold;
        if (italic) synthetic |= TTF_STYLE_ITALIC;
    } else if (italic && !f.italic.empty()) {
        file = f.italic;
        if (bold) synthetic |= TTF_STYLE_BOLD;
    } else {
        if (bold) synthetic |= TTF_STYLE_BOLD;
        if (italic) synthetic |= TTF_STYLE_ITALIC;
    }
    if (file.empty()) {
        failed_[key] = true;
        return nullptr;
    }
    FontPtr font(TTF_OpenFont(file.c_str(), pixelSize));
    if (!font) {
        Log::Error("Text: cannot open " + file + ": " + TTF_GetError());
        failed_[key] = true;
        return nullptr;
    }
    TTF_SetFontStyle(font.get(), synthetic);
    TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
    // The cache keeps ownership; the returned pointer is valid until this object is destroyed, and
    // callers must not close it.
    TTF_Font* raw = font.get();
    faces_.emplace(key, std::move(font));
    return raw;
}

TTF_Font* SdlFonts::Probe(int index) {
    return Face(index, kProbeSize, false, false);
}

bool SdlFonts::Provides(int index, char32_t c) {
    TTF_Font* face = Probe(index);
    return face && TTF_GlyphIsProvided32(face, static_cast<Uint32>(c)) != 0;
}

// Returns -1 when no font has the character, and caches that as well. Split replaces it with a
// usable font, while Missing relies on it.
int SdlFonts::FontFor(char32_t c) {
    if (auto it = coverage_.find(c); it != coverage_.end()) return it->second;
    int found = -1;
    for (int i = 0; i < kChainLength && found < 0; ++i)
        if (Provides(i, c)) found = i;
    coverage_[c] = found;
    return found;
}

// The segments cover the text without gaps or overlap. "Hi 你好" is 9 bytes: with both fonts
// present, bytes 0 to 3 go to font 0, space included, and 3 to 9 to font 1.
std::vector<SdlFonts::Segment> SdlFonts::Split(std::string_view utf8) {
    std::vector<Segment> out;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const std::size_t start = pos;
        const char32_t c = Next(utf8, pos);
        int font = FontFor(c);
        // A space or a character no font has stays with the run before it, so text is not cut into pieces.
        if (!out.empty() && (font < 0 || IsSpaceOrControl(c)) && (font < 0 || Provides(out.back().font, c)))
            font = out.back().font;
        // Reached with -1 only at the start of the text, where there is no earlier run to join.
        if (font < 0) font = 0;
        if (!out.empty() && out.back().font == font) {
            out.back().end = pos;
        } else {
            out.push_back(Segment{start, pos, font});
        }
    }
    return out;
}

std::u32string SdlFonts::Missing(std::string_view utf8) {
    std::u32string missing;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const char32_t c = Next(utf8, pos);
        if (IsSpaceOrControl(c) || FontFor(c) >= 0) continue;
        if (missing.find(c) == std::u32string::npos) missing += c;
    }
    return missing;
}

// `pos` must be inside the text. It advances on every path, so loops that call this until the end
// always finish.
char32_t SdlFonts::Next(std::string_view s, std::size_t& pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(pos);
    int extra = 0;
    char32_t c = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        c = lead & 0x07;
    } else {
        ++pos;
        return 0xFFFD;
    }
    // A sequence cut off by the end of the text gives up one byte, and the rest is decoded afresh.
    if (pos + static_cast<std::size_t>(extra) >= s.size()) {
        ++pos;
        return 0xFFFD;
    }
    for (int i = 1; i <= extra; ++i) {
        const unsigned char b = byte(pos + static_cast<std::size_t>(i));
        if ((b & 0xC0) != 0x80) {
            // Only the lead byte is skipped, so a valid character after it survives: C3 41 reads
            // as U+FFFD and then "A".
            ++pos;
            return 0xFFFD;
        }
        // Each continuation byte adds six bits: E4 BD A0 grows from 4 to 0x13D to 0x4F60.
        c = (c << 6) | (b & 0x3F);
    }
    pos += static_cast<std::size_t>(extra) + 1;
    return c;
}

}  // namespace engine::sdl
