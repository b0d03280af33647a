/*
 * Holds the Russian table against the English one, slot by slot: same slots, line breaks, tags,
 * placeholders and edge spaces, with fixed lists for the slots that are not translated. Most tests
 * read one map from slot to text, while the test for single writes takes the raw table, since a
 * map would hide a duplicate. Further tests pin typography, the spelling of names and a few whole
 * texts, and the last one loads the table into the live text list and goes back to English.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Localisation.h"
#include "support/ScopedUserData.h"
#include "tests/text/TableChecks.h"
#include "text/LocalisationRU_Table.h"

namespace norvane {
namespace {

using namespace table_checks;

const Table& Russian() {
    static const Table russian = BySlot(RussianTable());
    return russian;
}

TEST(RussianTable, WritesTheEnglishSlotSetOnce) {
    // The number of writes and the slot set are both given, so a repeated slot cannot make up for
    // a lost one.
    ExpectWritesEachSlotOnce(RussianTable(), 698u, EnglishSlots(), "Russian");
}

// Everything but these slots is a translation, so it differs from the English text.
TEST(RussianTable, SlotsThatAreNoTranslation) {
    EXPECT_EQ(SlotsWhere(Russian(), [](std::string_view t) { return t.empty(); }),
              Slots("0, 340, 351, 358, 497"));
    EXPECT_EQ(SlotsWhere(Russian(), [](std::string_view t) { return t == "\u2026"; }),
              Slots("20, 343, 389, 393, 395, 397, 468, 475, 478, 488, 491"));
    // Empty texts are not left out of this comparison, which is why 0, 340, 351, 358 and 497
    // appear here as well as in the list of empty slots.
    std::set<int> likeEnglish;
    for (const auto& [slot, text] : Russian())
        if (text == English().at(slot)) likeEnglish.insert(slot);
    EXPECT_EQ(likeEnglish, Slots("0, 100, 340, 351, 358, 497, 1129, 1297-1299"));
}

TEST(RussianTable, KeepsTheFormOfEachEnglishSlot) {
    for (const auto& [slot, text] : Russian()) {
        // at() throws if English lacks the slot, so this loop relies on the two slot sets being
        // equal, as the first test checks.
        const std::string_view english = English().at(slot);
        EXPECT_EQ(LineBreaks(text), LineBreaks(english)) << "line breaks of slot " << slot;
        EXPECT_EQ(Tags(text), Tags(english)) << "tags of slot " << slot;
        EXPECT_TRUE(WellFormedMarkup(text)) << "markup of slot " << slot;
        EXPECT_EQ(Placeholders(text), Placeholders(english)) << "placeholders of slot " << slot;
        // Once the known placeholders are taken out, a left-over sign means a broken one.
        // "Поражения: $param1" leaves no "$" behind.
        EXPECT_EQ(WithoutPlaceholders(text).find_first_of("${}%"), std::string::npos) << "slot " << slot;
        // Readers join these texts with numbers and words as they stand.
        EXPECT_EQ(text.starts_with(' '), english.starts_with(' ')) << "leading space of slot " << slot;
        EXPECT_EQ(text.ends_with(' '), english.ends_with(' ')) << "trailing space of slot " << slot;
    }
}

TEST(RussianTable, StarRuleStandsTheNumberApart) {
    ExpectStarRuleStandsTheNumberApart(Russian(), "Russian");
}

TEST(RussianTable, CharactersFollowRussianTypography) {
    // Key names on the keyboard, the kept English wording and the game's own abbreviation stay in Latin
    // letters.
    const std::set<int> latinAllowed = Slots("100, 603, 1056, 1058, 1129, 1297-1299");
    for (const auto& [slot, text] : Russian()) {
        EXPECT_FALSE(HasInvisibleCharacter(text)) << "slot " << slot;
        if (!latinAllowed.count(slot)) {
            EXPECT_FALSE(HasLatinLetter(text)) << "Latin letters in slot " << slot;
        }
        // Slot 100 is exactly "...", as WordForWordTexts shows. Elsewhere an ellipsis has to be
        // the single character U+2026, as in slot 20.
        if (slot != 100) {
            EXPECT_EQ(text.find("..."), std::string_view::npos) << "three dots in slot " << slot;
        }
    }
    // Asks for at least one em dash somewhere in the table, without fixing which slots have it.
    EXPECT_FALSE(
        SlotsWhere(Russian(), [](std::string_view t) { return t.find("\u2014") != t.npos; }).empty());
    EXPECT_EQ(FillPlaceholders(Russian().at(1298), "7").find('$'), std::string::npos);
}

TEST(RussianTable, NamesOfTheGameAndTheMaker) {
    EXPECT_EQ(
        SlotsWhere(Russian(), [](std::string_view t) { return t.find("Норван") != t.npos; }),
        Slots("74, 226, 330, 331, 354, 600, 615, 616, 630, 888, 936, 942, 947, 948, 954, 960, 966, 1023, "
              "1070, 1072"));
    EXPECT_EQ(SlotsWhere(Russian(), [](std::string_view t) { return t.find("Norvane") != t.npos; }),
              Slots("601, 1296-1299"));
    EXPECT_EQ(SlotsWhere(Russian(), [](std::string_view t) { return t.find("Brenwics") != t.npos; }),
              Slots("1281"));
    // The stem takes only the endings of the cases the texts use.
    const std::u32string stem = U"Норван";
    for (const auto& [slot, text] : Russian()) {
        // Working on code points makes the position after the stem a whole letter. In "Властитель
        // Норваня" the stem starts at 11 and is 6 long, so index 17 is the "я" that is checked.
        const std::u32string cps = Decode(text);
        for (std::size_t at = cps.find(stem); at != std::u32string::npos; at = cps.find(stem, at + 1)) {
            // Must be an ASSERT: if the stem ended the text, the next line would read past the
            // last letter.
            ASSERT_LT(at + stem.size(), cps.size()) << "slot " << slot;
            EXPECT_NE(std::u32string_view(U"яеь").find(cps[at + stem.size()]), std::u32string_view::npos)
                << "slot " << slot;
        }
    }
}

TEST(RussianTable, WordForWordTexts) {
    struct Case {
        int slot;
        std::string_view text;
    };
    const Case cases[] = {
        {0, ""},      {2, "Новая\nкампания"}, {74, "Властитель Норваня"},
        {100, "..."}, {1061, "ИИ"},           {1285, "Поражения: $param1"},
    };
    for (const Case& c : cases) EXPECT_EQ(Russian().at(c.slot), c.text) << "slot " << c.slot;
}

// Loading writes exactly the set, twice gives the same, and going back to English leaves no Russian behind.
TEST(RussianTable, LoadingAndSwitchingBack) {
    // Both guards are set up before the first switch and live until the test ends. They are
    // destroyed in reverse order, the text list guard first.
    testing_support::ScopedUserData userData;
    ScopedTextList keep;
    ExpectLoadsTwiceAndSwitchesBack("Russe", Russian());
}

}  // namespace
}  // namespace norvane
