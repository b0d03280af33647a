// A text graphic: string with rich-text tags, font size, style and alignment.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextRun.h"

namespace engine {

// Rich text: <color=#RRGGBB>, <color=#RRGGBBAA> or <color=name> (maroon, grey, orange...), <b>, <i>,
// <size=N>, each closed by its </tag>; tags nest. A tag that is not one of these, or not well formed, is
// shown as it is written. A tag colour keeps the alpha of the text's own colour (so fades apply).
class Text : public Graphic {
  public:
    enum class Alignment {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight
    };
    enum class Style { Normal, Bold, Italic, BoldAndItalic };

    std::string text;
    std::string font;
    int fontSize = 14;
    Style fontStyle = Style::Normal;
    Alignment alignment = Alignment::UpperLeft;
    bool richText = true;
    float lineSpacing = 1.0f;

    // The styled runs in order; line breaks ('\n') start a new line number.
    std::vector<TextRun> Parse() const;
    // The text without its tags.
    std::string plainText() const;
    int lineCount() const;

    void SetText(std::string value) { text = std::move(value); }

    static std::vector<TextRun> ParseRich(std::string_view text, const Color& color, int size, bool bold,
                                          bool italic, std::string* plain = nullptr);
    static std::optional<Color> NamedColor(std::string_view name);

    static void Register();
};

}  // namespace engine
