/*
 * Checks that rich text markup becomes a list of styled runs plus the same text without its tags,
 * first through the static parser and then through a Text component, which supplies its own style.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/Engine.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace {

// Only for valid colour literals: the optional is dereferenced unchecked.
Color Hex(const char* hex) {
    return *Color::FromHex(hex);
}

TEST(TextTest, RichTextTagsGiveStyledRunsAndThePlainText) {
    const Color base(0.1f, 0.2f, 0.3f, 1.0f);
    struct Case {
        const char* text;
        std::vector<TextRun> runs;
        const char* plain;
    } cases[] = {
        {"plain", {{"plain", base, 14, false, false, 0}}, "plain"},
        {"a <color=#FF0000>red</color> b",
         {{"a ", base, 14, false, false, 0},
          {"red", Hex("#FF0000"), 14, false, false, 0},
          {" b", base, 14, false, false, 0}},
         "a red b"},
        {"<color=#00FF0080>half</color>", {{"half", Hex("#00FF0080"), 14, false, false, 0}}, "half"},
        {"<color=maroon>m</color><color=grey>g</color><color=orange>o</color>",
         {{"m", Hex("#800000"), 14, false, false, 0},
          {"g", Hex("#808080"), 14, false, false, 0},
          {"o", Hex("#FFA500"), 14, false, false, 0}},
         "mgo"},
        {"<b>bold <size=30>big</size></b>",
         {{"bold ", base, 14, true, false, 0}, {"big", base, 30, true, false, 0}},
         "bold big"},
        {"one\ntwo\n\nfour",
         {{"one", base, 14, false, false, 0},
          {"two", base, 14, false, false, 1},
          {"four", base, 14, false, false, 3}},
         "one\ntwo\n\nfour"},
        // Not tags this text knows, or not closed: shown as written.
        {"1 < 2 <u>x</u> </b> <color=nosuch>y",
         {{"1 < 2 <u>x</u> </b> <color=nosuch>y", base, 14, false, false, 0}},
         "1 < 2 <u>x</u> </b> <color=nosuch>y"},
        {"<color=\"#0000FF\"><i>q</i></color>", {{"q", Hex("#0000FF"), 14, false, true, 0}}, "q"},
    };
    for (const Case& c : cases) {
        std::string plain;
        // The style arguments hold outside any tag; a closing tag goes back to the style around
        // it, as " b" after the red run shows.
        EXPECT_EQ(Text::ParseRich(c.text, base, 14, false, false, &plain), c.runs) << c.text;
        EXPECT_EQ(plain, c.plain) << c.text;
    }
}

TEST(TextTest, ComponentAppliesItsStyleAlphaAndRichTextSwitch) {
    Engine engine;
    Text* t = CreateObject("Label")->AddComponent<Text>();
    t->text = "<color=red>R</color>\nok";
    t->color = Color(1, 1, 1, 0.5f);
    t->fontSize = 20;
    t->fontStyle = Text::Style::Bold;
    const std::vector<TextRun> runs = t->Parse();
    // Has to stop the test if the count is off, since the checks below index into runs.
    ASSERT_EQ(runs.size(), 2u);
    // The tag colour keeps the text's alpha, so fading the text fades its tagged parts too.
    EXPECT_EQ(runs[0].color, Color(1, 0, 0, 0.5f));
    EXPECT_TRUE(runs[0].bold);
    EXPECT_EQ(runs[0].size, 20);
    EXPECT_EQ(runs[1].line, 1);
    EXPECT_EQ(t->plainText(), "R\nok");
    EXPECT_EQ(t->lineCount(), 2);

    // With the switch off the tag is ordinary text, but the line break still splits it, so there
    // are two runs as before.
    t->richText = false;
    EXPECT_EQ(t->plainText(), t->text);
    ASSERT_EQ(t->Parse().size(), 2u);
    EXPECT_EQ(t->Parse()[0].text, "<color=red>R</color>");
}

}  // namespace
