#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Localisation.h"
#include "foundation/SolidPlayerPrefs.h"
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
    std::set<int> written;
    for (const TextSlot& w : RussianTable())
        EXPECT_TRUE(written.insert(w.slot).second) << "slot written twice: " << w.slot;
    EXPECT_EQ(RussianTable().size(), 698u);
    std::set<int> english;
    for (const auto& [slot, text] : English()) english.insert(slot);
    EXPECT_EQ(written, english);
}

// Everything but these slots is a translation, so it differs from the English text.
TEST(RussianTable, SlotsThatAreNoTranslation) {
    EXPECT_EQ(SlotsWhere(Russian(), [](std::string_view t) { return t.empty(); }),
              Slots("0, 340, 351, 358, 497"));
    EXPECT_EQ(SlotsWhere(Russian(), [](std::string_view t) { return t == "\u2026"; }),
              Slots("20, 343, 389, 393, 395, 397, 468, 475, 478, 488, 491"));
    std::set<int> likeEnglish;
    for (const auto& [slot, text] : Russian())
        if (text == English().at(slot)) likeEnglish.insert(slot);
    EXPECT_EQ(likeEnglish, Slots("0, 100, 340, 351, 358, 497, 1129, 1297-1299"));
}

TEST(RussianTable, KeepsTheFormOfEachEnglishSlot) {
    for (const auto& [slot, text] : Russian()) {
        const std::string_view english = English().at(slot);
        EXPECT_EQ(LineBreaks(text), LineBreaks(english)) << "line breaks of slot " << slot;
        EXPECT_EQ(Tags(text), Tags(english)) << "tags of slot " << slot;
        EXPECT_TRUE(WellFormedMarkup(text)) << "markup of slot " << slot;
        EXPECT_EQ(Placeholders(text), Placeholders(english)) << "placeholders of slot " << slot;
        EXPECT_EQ(WithoutPlaceholders(text).find_first_of("${}%"), std::string::npos) << "slot " << slot;
        // Readers join these texts with numbers and words as they stand.
        EXPECT_EQ(text.starts_with(' '), english.starts_with(' ')) << "leading space of slot " << slot;
        EXPECT_EQ(text.ends_with(' '), english.ends_with(' ')) << "trailing space of slot " << slot;
    }
}

// The board joins slot 131, the turn limit and slot 132 with nothing between them.
TEST(RussianTable, StarRuleStandsTheNumberApart) {
    const std::string_view before = Russian().at(131);
    const std::string_view after = Russian().at(132);
    const std::string rule = std::string(before) + "12" + std::string(after);
    const std::size_t at = before.size();
    ASSERT_GE(at, 2u);
    ASSERT_GE(after.size(), 2u);
    EXPECT_EQ(rule.substr(at - 1, 4), " 12 ");
    EXPECT_NE(rule[at - 2], ' ');
    EXPECT_NE(rule[at + 3], ' ');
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
        if (slot != 100) {
            EXPECT_EQ(text.find("..."), std::string_view::npos) << "three dots in slot " << slot;
        }
    }
    EXPECT_FALSE(
        SlotsWhere(Russian(), [](std::string_view t) { return t.find("\u2014") != t.npos; }).empty());
    std::string share(Russian().at(1298));
    for (const char* name : {"$param1", "$param2", "$param3", "$param4"})
        for (std::size_t at = share.find(name); at != std::string::npos; at = share.find(name))
            share.replace(at, 7, "7");
    EXPECT_EQ(share.find('$'), std::string::npos);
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
        const std::u32string cps = Decode(text);
        for (std::size_t at = cps.find(stem); at != std::u32string::npos; at = cps.find(stem, at + 1)) {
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
    testing_support::ScopedUserData userData;
    std::vector<std::string> saved;
    for (int s = 0; s < TextList::kSlots; ++s) {
        saved.push_back(Localisation::Ltxt[s]);
        Localisation::Ltxt.Set(s, "earlier");
    }
    auto load = [](const char* key) {
        SolidPlayerPrefs::SetString("Langue", key);
        Localisation::ChargementLangue();
    };
    for (int round = 0; round < 2; ++round) {
        load("Russe");
        for (int s = 0; s < TextList::kSlots; ++s) {
            const auto it = Russian().find(s);
            EXPECT_EQ(Localisation::Ltxt[s], it == Russian().end() ? "earlier" : std::string(it->second))
                << "round " << round << ", slot " << s;
        }
    }
    for (const char* key : {"english", "Russe", "english"}) load(key);
    for (const auto& [slot, text] : English()) EXPECT_EQ(Localisation::Ltxt[slot], text) << "slot " << slot;
    for (int s = 0; s < TextList::kSlots; ++s) Localisation::Ltxt.Set(s, saved[static_cast<std::size_t>(s)]);
}

}  // namespace
}  // namespace norvane
