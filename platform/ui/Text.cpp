/*
 * Splits text into runs of equal style, each tagged with its line number, and works out the plain
 * text and line count. Parse divides unformatted text at newlines itself and hands rich text to
 * ParseRich, which reads tags through ReadTag and tracks the open styles. plainText uses the same
 * parser, so the tags it drops are the ones Parse drops. Markup that isn't understood stays in the
 * text as ordinary characters.
 */
#include "platform/ui/Text.h"

#include <charconv>
#include <utility>

#include "platform/ComponentRegistry.h"

namespace engine {
namespace {

struct Style {
    Color color;
    int size;
    int bold;
    int italic;
};

// None stands for both unknown and malformed tags; ParseRich then keeps the characters as text.
enum class TagKind {
    None,
    ColorOpen,
    ColorClose,
    SizeOpen,
    SizeClose,
    BoldOpen,
    BoldClose,
    ItalicOpen,
    ItalicClose
};

// The length runs from '<' through '>', so "<b>" has length 3. It is set even when the kind stays
// None, so check the kind before skipping by it. The colour and size carry meaning just for their
// opening kinds.
struct Tag {
    TagKind kind = TagKind::None;
    std::size_t length = 0;
    Color color;
    int size = 0;
};

// Strips one pair of matching quotes; a lone or mismatched quote is left in place and makes the
// value fail later.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// The tag starting at text[0] == '<', or None when it is not one this text understands.
Tag ReadTag(std::string_view text) {
    Tag tag;
    const auto close = text.find('>');
    if (close == std::string_view::npos) return tag;
    const std::string_view body = text.substr(1, close - 1);
    tag.length = close + 1;
    // Names must match exactly: "<B>" or "<b >" is not a tag.
    if (body == "b")
        tag.kind = TagKind::BoldOpen;
    else if (body == "/b")
        tag.kind = TagKind::BoldClose;
    else if (body == "i")
        tag.kind = TagKind::ItalicOpen;
    else if (body == "/i")
        tag.kind = TagKind::ItalicClose;
    else if (body == "/color")
        tag.kind = TagKind::ColorClose;
    else if (body == "/size")
        tag.kind = TagKind::SizeClose;
    else if (body.starts_with("color=")) {
        const std::string_view v = Unquote(body.substr(6));
        std::optional<Color> c = v.starts_with('#') ? Color::FromHex(v) : Text::NamedColor(v);
        if (c) {
            tag.kind = TagKind::ColorOpen;
            tag.color = *c;
        }
    } else if (body.starts_with("size=")) {
        const std::string_view v = Unquote(body.substr(5));
        int n = 0;
        auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
        // The whole value must be a positive number that fits an int, so "12px", "0" and an
        // overflowing value leave the kind at None.
        if (ec == std::errc() && end == v.data() + v.size() && n > 0) {
            tag.kind = TagKind::SizeOpen;
            tag.size = n;
        }
    }
    return tag;
}

}  // namespace

std::optional<Color> Text::NamedColor(std::string_view name) {
    static const std::pair<const char*, const char*> names[] = {
        {"aqua", "#00FFFF"},    {"black", "#000000"},    {"blue", "#0000FF"},      {"brown", "#A52A2A"},
        {"cyan", "#00FFFF"},    {"darkblue", "#0000A0"}, {"fuchsia", "#FF00FF"},   {"green", "#008000"},
        {"grey", "#808080"},    {"gray", "#808080"},     {"lightblue", "#ADD8E6"}, {"lime", "#00FF00"},
        {"magenta", "#FF00FF"}, {"maroon", "#800000"},   {"navy", "#000080"},      {"olive", "#808000"},
        {"orange", "#FFA500"},  {"purple", "#800080"},   {"red", "#FF0000"},       {"silver", "#C0C0C0"},
        {"teal", "#008080"},    {"white", "#FFFFFF"},    {"yellow", "#FFFF00"},
    };
    // The comparison is case-sensitive, so "Red" is not found and a colour tag using it stays
    // visible as text.
    for (auto& [n, hex] : names)
        if (name == n) return Color::FromHex(hex);
    return std::nullopt;
}

std::vector<TextRun> Text::ParseRich(std::string_view text, const Color& color, int size, bool bold,
                                     bool italic, std::string* plain) {
    std::vector<TextRun> runs;
    // The bottom entry of each stack is the component's own style and is not popped, so back() is
    // valid throughout.
    std::vector<Color> colors{color};
    std::vector<int> sizes{size};
    // The floor is the depth given by the component itself. A closing tag can't go below it, so
    // bold text stays bold after a stray "</b>", which is shown as text.
    int boldDepth = bold ? 1 : 0, boldFloor = boldDepth;
    int italicDepth = italic ? 1 : 0, italicFloor = italicDepth;
    int line = 0;
    if (plain) plain->clear();

    auto emit = [&](std::string_view piece) {
        if (piece.empty()) return;
        if (plain) plain->append(piece);
        TextRun style{{}, colors.back(), sizes.back(), boldDepth > 0, italicDepth > 0, line};
        if (!runs.empty()) {
            TextRun& last = runs.back();
            // Neighbouring pieces of the same style on one line are joined, so "a<b></b>b" gives a
            // single run "ab". This also rejoins text that was cut at a rejected '<'.
            if (last.color == style.color && last.size == style.size && last.bold == style.bold &&
                last.italic == style.italic && last.line == line) {
                last.text.append(piece);
                return;
            }
        }
        style.text = std::string(piece);
        runs.push_back(std::move(style));
    };

    std::size_t i = 0;
    while (i < text.size()) {
        const char ch = text[i];
        if (ch == '\n') {
            if (plain) plain->push_back('\n');
            ++line;
            ++i;
            continue;
        }
        if (ch == '<') {
            const Tag tag = ReadTag(text.substr(i));
            bool taken = true;
            switch (tag.kind) {
                case TagKind::BoldOpen:
                    ++boldDepth;
                    break;
                case TagKind::BoldClose:
                    // Colour, size, bold and italic are tracked separately, so tags of different
                    // kinds may overlap without nesting properly.
                    taken = boldDepth > boldFloor;
                    if (taken) --boldDepth;
                    break;
                case TagKind::ItalicOpen:
                    ++italicDepth;
                    break;
                case TagKind::ItalicClose:
                    taken = italicDepth > italicFloor;
                    if (taken) --italicDepth;
                    break;
                case TagKind::ColorOpen: {
                    Color c = tag.color;
                    // The component's alpha scales the tag's, so fading the whole text fades its
                    // coloured parts too: an opaque tag under a base alpha of 0.5 comes out at
                    // 0.5.
                    c.a *= color.a;
                    colors.push_back(c);
                    break;
                }
                case TagKind::ColorClose:
                    taken = colors.size() > 1;
                    if (taken) colors.pop_back();
                    break;
                case TagKind::SizeOpen:
                    sizes.push_back(tag.size);
                    break;
                case TagKind::SizeClose:
                    taken = sizes.size() > 1;
                    if (taken) sizes.pop_back();
                    break;
                case TagKind::None:
                    taken = false;
                    break;
            }
            if (taken) {
                i += tag.length;
                continue;
            }
        }
        // The search starts one past i, so a rejected '<' is emitted as text and the loop moves
        // forward. In "<x<b>", "<x" is emitted as text and "<b>" is then read as a tag.
        std::size_t next = i + 1;
        while (next < text.size() && text[next] != '<' && text[next] != '\n') ++next;
        emit(text.substr(i, next - i));
        i = next;
    }
    return runs;
}

std::vector<TextRun> Text::Parse() const {
    const bool b = fontStyle == Style::Bold || fontStyle == Style::BoldAndItalic;
    const bool it = fontStyle == Style::Italic || fontStyle == Style::BoldAndItalic;
    if (!richText) {
        std::vector<TextRun> runs;
        int line = 0;
        std::size_t start = 0;
        // Runs one step past the last character so that the final line, which has no newline after
        // it, is emitted too.
        for (std::size_t i = 0; i <= text.size(); ++i) {
            if (i < text.size() && text[i] != '\n') continue;
            if (i > start) runs.push_back({text.substr(start, i - start), color, fontSize, b, it, line});
            ++line;
            start = i + 1;
        }
        return runs;
    }
    return ParseRich(text, color, fontSize, b, it);
}

std::string Text::plainText() const {
    if (!richText) return text;
    std::string plain;
    // Bold and italic don't matter here: each floor starts level with its depth, so the same
    // closing tags are accepted either way.
    ParseRich(text, color, fontSize, false, false, &plain);
    return plain;
}

int Text::lineCount() const {
    const std::string plain = plainText();
    // Counts newlines plus one, so empty text has one line and "a\n" has two, though its last line
    // has no run.
    int lines = 1;
    for (char c : plain) lines += c == '\n' ? 1 : 0;
    return lines;
}

void Text::Register() {
    ComponentRegistry::Register<Text>("Text")
        .Inherit("Graphic")
        .Field("text", &Text::text)
        .Field("font", &Text::font)
        .Field("fontSize", &Text::fontSize)
        .Field("fontStyle", &Text::fontStyle)
        .Field("alignment", &Text::alignment)
        .Field("richText", &Text::richText)
        .Field("lineSpacing", &Text::lineSpacing)
        .Method("SetText", &Text::SetText);
}

}  // namespace engine
