#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Localisation.h"
#include "support/ScopedUserData.h"
#include "tests/text/TableChecks.h"
#include "text/LocalisationTU_Table.h"

namespace norvane {
namespace {

using namespace table_checks;

const Table& Turkish() {
    static const Table turkish = BySlot(TurkishTable());
    return turkish;
}

TEST(TurkishTable, WritesTheEnglishSlotSetOnce) {
    ExpectWritesEachSlotOnce(TurkishTable(), 698u, EnglishSlots(), "Turkish");
}

// Everything but these slots is a translation, so it differs from the English text.
TEST(TurkishTable, SlotsThatAreNoTranslation) {
    EXPECT_EQ(SlotsWhere(Turkish(), [](std::string_view t) { return t.empty(); }),
              Slots("0, 340, 351, 358, 475, 478, 488, 491, 497"));
    std::set<int> likeEnglish;
    for (const auto& [slot, text] : Turkish())
        if (text == English().at(slot)) likeEnglish.insert(slot);
    // The fillers, the proper names and a few words the players know in English.
    EXPECT_EQ(likeEnglish,
              Slots("0, 20, 100, 309, 337, 340, 341, 343, 351, 358, 363, 385, 389, 393, 395, 397, "
                    "468, 488, 491, 497, 841, 1061, 1208, 1233, 1256, 1260"));
}

TEST(TurkishTable, KeepsTheFormOfEachEnglishSlot) {
    for (const auto& [slot, text] : Turkish()) {
        const std::string_view english = English().at(slot);
        // The end-of-turn button and the review reminder fit on one line.
        const bool singleLine = slot == 43 || slot == 92;
        EXPECT_EQ(LineBreaks(text), singleLine ? 0 : LineBreaks(english)) << "line breaks of slot " << slot;
        EXPECT_EQ(Tags(text), Tags(english)) << "tags of slot " << slot;
        EXPECT_TRUE(WellFormedMarkup(text)) << "markup of slot " << slot;
        EXPECT_EQ(PlaceholderNames(text), PlaceholderNames(english)) << "placeholders of slot " << slot;
        // The season comes first in the rank share text; elsewhere the English order reads well.
        if (slot != 1299) {
            EXPECT_EQ(Placeholders(text), Placeholders(english)) << "placeholder order of slot " << slot;
        }
        EXPECT_EQ(WithoutPlaceholders(text).find_first_of("${}%"), std::string::npos) << "slot " << slot;
        // Readers join these texts with numbers and words as they stand.
        EXPECT_EQ(text.starts_with(' '), english.starts_with(' ')) << "leading space of slot " << slot;
        EXPECT_EQ(text.ends_with(' '), english.ends_with(' ')) << "trailing space of slot " << slot;
    }
}

TEST(TurkishTable, StarRuleStandsTheNumberApart) {
    ExpectStarRuleStandsTheNumberApart(Turkish(), "Turkish");
}

TEST(TurkishTable, CharactersFollowTurkishTypography) {
    const std::u32string turkishLetters = U"çğıİöşüÇĞÖŞÜâÂîû";
    for (const auto& [slot, text] : Turkish()) {
        EXPECT_FALSE(HasInvisibleCharacter(text)) << "slot " << slot;
        for (char32_t c : Decode(text))
            EXPECT_TRUE(c < 0x80 || turkishLetters.find(c) != std::u32string::npos)
                << "slot " << slot << " has U+" << std::hex << static_cast<unsigned>(c);
    }
    EXPECT_FALSE(SlotsWhere(Turkish(), [](std::string_view t) { return t.find("ğ") != t.npos; }).empty());
    EXPECT_FALSE(SlotsWhere(Turkish(), [](std::string_view t) { return t.find("İ") != t.npos; }).empty());
    EXPECT_EQ(FillPlaceholders(Turkish().at(1298), "7").find('$'), std::string::npos);
    const std::string_view rank = Turkish().at(1299);
    EXPECT_LT(rank.find("$param3"), rank.find("$param1"));
}

TEST(TurkishTable, NamesOfTheGameAndTheMaker) {
    // Latin letters with Turkish suffixes, in every slot of the English name but the rank share text.
    EXPECT_EQ(
        SlotsWhere(Turkish(), [](std::string_view t) { return t.find("Norvane") != t.npos; }),
        Slots(
            "74, 226, 330, 331, 354, 600, 601, 615, 616, 630, 888, 936, 942, 947, 948, 954, 960, 966, 1023, "
            "1070, 1072, 1296-1298"));
    EXPECT_EQ(SlotsWhere(Turkish(), [](std::string_view t) { return t.find("Brenwics") != t.npos; }),
              Slots("1281"));
}

TEST(TurkishTable, WordForWordTexts) {
    struct Case {
        int slot;
        std::string_view text;
    };
    const Case cases[] = {
        {0, ""},      {2, "Yeni\nHikaye"}, {74, "Norvane Lordu"},
        {100, "..."}, {1061, "AI"},        {1285, "$param1 kayıp"},
    };
    for (const Case& c : cases) EXPECT_EQ(Turkish().at(c.slot), c.text) << "slot " << c.slot;
}

// Loading writes exactly the set, twice gives the same, and going back to English leaves no Turkish behind.
TEST(TurkishTable, LoadingAndSwitchingBack) {
    testing_support::ScopedUserData userData;
    ScopedTextList keep;
    ExpectLoadsTwiceAndSwitchesBack("Turque", Turkish());
}

}  // namespace
}  // namespace norvane
