#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Localisation.h"
#include "support/ScopedUserData.h"
#include "tests/text/TableChecks.h"
#include "text/LocalisationCH_Table.h"

namespace norvane {
namespace {

using namespace table_checks;

const Table& Chinese() {
    static const Table chinese = BySlot(ChineseTable());
    return chinese;
}

TEST(ChineseTable, WritesTheEnglishSlotSetOnce) {
    ExpectWritesEachSlotOnce(ChineseTable(), 698u, EnglishSlots(), "Chinese");
}

// Everything but these slots is a translation, so it differs from the English text.
TEST(ChineseTable, SlotsThatAreNoTranslation) {
    EXPECT_EQ(SlotsWhere(Chinese(), [](std::string_view t) { return t.empty(); }),
              Slots("0, 340, 343, 351, 358, 488, 491, 497"));
    std::set<int> likeEnglish;
    for (const auto& [slot, text] : Chinese())
        if (text == English().at(slot)) likeEnglish.insert(slot);
    EXPECT_EQ(likeEnglish,
              Slots("0, 20, 100, 340, 351, 358, 389, 393, 395, 397, 468, 475, 478, 488, 491, 497, 1061"));
}

TEST(ChineseTable, KeepsTheFormOfEachEnglishSlot) {
    // Short labels and tutorial pages that read better on one line in Chinese.
    const std::set<int> singleLine = Slots(
        "2, 3, 43, 73, 80, 92, 135, 136, 330, 601-603, 605, 606, 608-611, 613, "
        "630, 706, 720, 907, 928, 1073, 1126, 1154, 1155");
    // The tutorial highlights fewer terms on these pages, none on the first three.
    const std::set<int> noHighlight = Slots("600, 604, 610");
    const std::set<int> fewerHighlights = Slots("605, 606, 616");
    for (const auto& [slot, text] : Chinese()) {
        const std::string_view english = English().at(slot);
        const int breaks = singleLine.count(slot) ? 0 : slot == 617 ? 2 : LineBreaks(english);
        EXPECT_EQ(LineBreaks(text), breaks) << "line breaks of slot " << slot;
        EXPECT_TRUE(WellFormedMarkup(text)) << "markup of slot " << slot;
        if (noHighlight.count(slot)) {
            EXPECT_TRUE(Tags(text).empty()) << "tags of slot " << slot;
        } else if (fewerHighlights.count(slot)) {
            EXPECT_FALSE(Tags(text).empty()) << "tags of slot " << slot;
            EXPECT_LT(Tags(text).size(), Tags(english).size()) << "tags of slot " << slot;
        } else if (slot != 601) {
            EXPECT_EQ(Tags(text), Tags(english)) << "tags of slot " << slot;
        }
        EXPECT_EQ(PlaceholderNames(text), PlaceholderNames(english)) << "placeholders of slot " << slot;
        // The turns come before the battle in the victory share text; elsewhere the English order reads well.
        if (slot != 1298) {
            EXPECT_EQ(Placeholders(text), Placeholders(english)) << "placeholder order of slot " << slot;
        }
        EXPECT_EQ(WithoutPlaceholders(text).find_first_of("${}%"), std::string::npos) << "slot " << slot;
        // Readers join these texts with numbers and words as they stand.
        EXPECT_EQ(text.starts_with(' '), english.starts_with(' ')) << "leading space of slot " << slot;
        EXPECT_EQ(text.ends_with(' '), english.ends_with(' ')) << "trailing space of slot " << slot;
    }
    // The name's colour sits inside the welcome's.
    const std::vector<std::string> welcome = {"<size=40>", "<color=#ff9600>", "<color=#f0e8e1>",
                                              "</color>",  "</color>",        "</size>"};
    EXPECT_EQ(Tags(Chinese().at(601)), welcome);
    const std::string_view victory = Chinese().at(1298);
    EXPECT_LT(victory.find("$param2"), victory.find("$param1"));
}

TEST(ChineseTable, StarRuleStandsTheNumberApart) {
    ExpectStarRuleStandsTheNumberApart(Chinese(), "Chinese");
}

TEST(ChineseTable, CharactersFollowChineseTypography) {
    const std::set<int> keptEnglish = Slots("20, 100, 389, 393, 395, 397, 468, 475, 478, 1061");
    for (const auto& [slot, text] : Chinese()) {
        EXPECT_FALSE(HasInvisibleCharacter(text)) << "slot " << slot;
        if (keptEnglish.count(slot)) continue;
        // Sentence punctuation is full width; ASCII stays for signs, numbers and key names.
        EXPECT_EQ(VisibleWords(text).find_first_of(",.!?:;()\"'"), std::string::npos) << "slot " << slot;
        const std::u32string cps = Decode(text);
        for (std::size_t at = cps.find(U'\u2026'); at != std::u32string::npos;
             at = cps.find(U'\u2026', at + 2)) {
            EXPECT_TRUE(at + 1 < cps.size() && cps[at + 1] == U'\u2026')
                << "half an ellipsis in slot " << slot;
        }
    }
    for (std::string_view mark : {"，", "。", "！", "？", "：", "（", "）", "、", "“", "”", "……"})
        EXPECT_FALSE(
            SlotsWhere(Chinese(), [&](std::string_view t) { return t.find(mark) != t.npos; }).empty())
            << mark;
    EXPECT_EQ(FillPlaceholders(Chinese().at(1298), "7").find('$'), std::string::npos);
}

TEST(ChineseTable, NamesOfTheGameAndTheMaker) {
    EXPECT_EQ(
        SlotsWhere(Chinese(), [](std::string_view t) { return t.find("诺瓦恩") != t.npos; }),
        Slots("74, 226, 331, 354, 601, 615, 616, 630, 888, 936, 942, 948, 954, 960, 966, 1023, 1072, 1298, "
              "1299"));
    EXPECT_EQ(SlotsWhere(Chinese(), [](std::string_view t) { return t.find("Norvane") != t.npos; }),
              Slots("1296"));
    EXPECT_EQ(SlotsWhere(Chinese(), [](std::string_view t) { return t.find("Brenwics") != t.npos; }),
              Slots("1281"));
}

TEST(ChineseTable, WordForWordTexts) {
    struct Case {
        int slot;
        std::string_view text;
    };
    const Case cases[] = {
        {0, ""}, {2, "新的战役"}, {74, "诺瓦恩领主"}, {100, "..."}, {1061, "AI"}, {1285, "$param1单位损失"},
    };
    for (const Case& c : cases) EXPECT_EQ(Chinese().at(c.slot), c.text) << "slot " << c.slot;
}

// Loading writes exactly the set, twice gives the same, and another language leaves no Chinese behind.
TEST(ChineseTable, LoadingAndSwitchingBack) {
    testing_support::ScopedUserData userData;
    ScopedTextList keep;
    ExpectLoadsTwiceAndSwitchesBack("Chinois", Chinese());
    // Both tables write the same set, so Chinese after Russian replaces every Russian text.
    for (const char* key : {"Russe", "Chinois"}) SwitchTo(key);
    for (const auto& [slot, text] : Chinese()) EXPECT_EQ(Localisation::Ltxt[slot], text) << "slot " << slot;
}

}  // namespace
}  // namespace norvane
