/*
 * Pins the Dutch text table in the same way as the Danish one: groups of slots, exact texts,
 * spacing, characters and the game's name, all read from one map built by Dutch(). Worded() leaves
 * the slots outside the English, empty and common lists, and the typography rules hold for those
 * alone; what breaks them elsewhere is named slot by slot. One text, slot 92, carries invisible
 * characters and has a test of its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

#include "tests/text/SecondFamilyChecks.h"
#include "text/LocalisationNL_Table.h"

namespace norvane {
namespace {

using namespace second_family_checks;

// Slots that hold the English text in addition to those of kFamilyEnglish. Once one of them is
// translated it must be taken out here, which also raises the count of worded slots.
constexpr std::string_view kDutchOnlyEnglish =
    "1, 14, 34, 41, 44, 53, 72, 74, 78, 134, 137, 311, 317, 331, 349, 354, 370, 388, 392, 396, 401, 459, "
    "473, 625, "
    "628, 901, 927, 965, 1010, 1065, 1103-1104, 1106, 1110, 1114, 1116, 1121-1122, 1124, 1130-1131, 1143, "
    "1146, "
    "1148";

// Loaded once on first use; all tests that call it share the same map and only read from it.
const Table& Dutch() {
    static const Table table = Loaded(DutchTable());
    return table;
}

// The 44 slots of kDutchOnlyEnglish go away together with the family lists, and 262 remain. The
// lists are turned into std::string first because a string_view can't be joined with +.
std::set<int> Worded() {
    return Minus(Slots(kFamilySlots),
                 Slots(std::string(kFamilyEmpty) + ", " + std::string(kFamilyEnglish) + ", " +
                       std::string(kFamilyCommon) + ", " + std::string(kDutchOnlyEnglish)));
}

TEST(DutchTable, HasTheFormOfItsCatalogue) {
    ExpectFamilyForm(DutchTable(), "Karakter");
}

TEST(DutchTable, SlotsByContent) {
    // An equality of whole sets, so it catches a slot that has lost its English text as well as
    // one that has fallen back to it.
    EXPECT_EQ(EnglishEqual(Dutch()),
              Slots(std::string(kFamilyEnglish) + ", " + std::string(kDutchOnlyEnglish)));
    EXPECT_EQ(Worded().size(), 262u);
    EXPECT_EQ(Dutch().at(901), "The Black Mountains");
    EXPECT_EQ(Dutch().at(927), "The Goblin Sappers");
    EXPECT_EQ(Dutch().at(965), "The Ambush");
    // This slot is not in kDutchOnlyEnglish although its words are English, so it has to differ
    // from the English text in some other way.
    EXPECT_EQ(Dutch().at(1155), "Lost Units");
}

TEST(DutchTable, WordForWordTexts) {
    struct Case {
        int slot;
        std::string_view text;
    };
    // Texts are compared byte for byte, small first letters and leftover English words included,
    // as in "doorgaan Campaign". Slots 43 and 45 differ only in their line break.
    const Case cases[] = {
        {2, "nieuwe campagne"},
        {3, "doorgaan Campaign"},
        {4, "opties"},
        {5, "ophouden"},
        {6, "Terug"},
        {7, "Vertaling in progress"},
        {11, "U wilt helpen?"},
        {12, "Doelstelling"},
        {21, "Beurt"},
        {22, "Gedaan"},
        {23, "Niet-geplaatste Unit (s):"},
        {24, "pauze Menu"},
        {25, "Hervat"},
        {26, "Hoofdmenu"},
        {28, "Ja"},
        {29, "Nee"},
        {30, "Weet je het zeker?"},
        {31, "opnieuw proberen"},
        {33, "zege"},
        {35, "Nederlaag."},
        {36, "Overgave"},
        {40, "passieve Ability"},
        {43, "Einde van\nTurn"},
        {45, "Einde van Turn"},
        {46, "beweging"},
        {47, "Aanval"},
        {51, "Taal"},
        {56, "Annuleer"},
        {59, "Tegenaanval!"},
        {64, "Duur"},
        {67, "Campagne"},
        {70, "Counter-attack (s) / beurt"},
        {75, "Attack (s) / beurt"},
        {77, "gedood Units"},
        {80, "Es existiert bereits eine Kampagne. Möchtet Ihr sie wirklich durch eine neue ersetzen?"},
        {82, "Battle duur"},
        {83, "Loading ..."},
        {90, "/beurt"},
        {93, "beurt"},
        {106, "Niveau naar beneden!"},
        {107, "Gefeliciteerd!"},
        {110, "Je bent zegevierend"},
        {140, "Kaart"},
        {333, "explosieve Goblin"},
        {356, "gemonteerd Troll"},
        {719, "ontwikkeling Points"},
        {898, "Ondertussen..."},
        {941, "de Citadel"},
        {947, "De poorten van Norvane"},
        {953, "de Catapult"},
        {959, "De brug"},
        {971, "De oorsprong"},
        {1053, "Camera volgt AI"},
        {1101, "Klassiek"},
        {1102, "Verdediging"},
        {1111, "Aantal Battles"},
        {1112, "moeilijkheid"},
        {1150, "Volgende Battle"},
        {1151, "badge Unlocked"},
    };
    for (const Case& c : cases) EXPECT_EQ(Dutch().at(c.slot), c.text) << "slot " << c.slot;
    // Dutch puts the dots straight after the word here, where Danish has a space before them.
    for (int slot = 976; slot <= 998; slot += 2) EXPECT_EQ(Dutch().at(slot), "Ondertussen...") << slot;
}

TEST(DutchTable, TheReviewLineHoldsTwoZeroWidthSpaces) {
    const std::string& text = Dutch().at(92);
    const std::u32string cps = Decode(text);
    // The two lengths confirm each other: 51 ASCII characters of one byte and two zero-width
    // spaces of three bytes make 53 characters and 57 bytes.
    EXPECT_EQ(cps.size(), 53u);
    EXPECT_EQ(text.size(), 57u);
    // ASSERT, not EXPECT, because the lines below read up to index 26; with a shorter text the
    // test has to stop here and not read past the end.
    ASSERT_GE(cps.size(), 27u);
    EXPECT_EQ(cps[24], U'\u200B');
    EXPECT_EQ(cps[25], U'\u200B');
    // Right after the space that follows the fifth word, before the sixth.
    EXPECT_EQ(cps[23], U' ');
    // The range covers indexes 0 to 23, so the space checked just above is itself the fifth one
    // counted.
    EXPECT_EQ(std::count(cps.begin(), cps.begin() + 24, U' '), 5);
    EXPECT_NE(cps[26], U' ');
    // The characters can't be seen in an editor, so a copy pasted into another slot would go
    // unnoticed without this search of the whole table.
    EXPECT_EQ(SlotsWhere(Dutch(), [](const std::string& t) { return Has(t, "\u200B"); }), std::set<int>{92});
    EXPECT_FALSE(Has(text, "\n"));
}

TEST(DutchTable, SpacesAndLines) {
    EXPECT_NE(Dutch().at(69).front(), ' ');
    EXPECT_EQ(Dutch().at(131).back(), ' ');
    EXPECT_EQ(Dutch().at(132).front(), ' ');
    // All four slots use the same plural mark, while Danish splits them between " (er)" and "
    // (r)".
    for (int slot : {23, 69, 70, 75}) EXPECT_TRUE(Has(Dutch().at(slot), " (s)")) << "slot " << slot;
    for (int slot : {2, 3, 73, 80, 92, 104, 135, 136, 1126, 1154, 1155}) {
        EXPECT_FALSE(Has(Dutch().at(slot), "\n")) << "slot " << slot;
    }
}

TEST(DutchTable, TypographyOfTheDutchWording) {
    std::set<int> ellipsis;
    for (int slot : Worded()) {
        const std::string& text = Dutch().at(slot);
        for (char32_t c : Decode(text)) {
            // The Dutch wording is plain ASCII; an accented letter in any worded slot fails here,
            // and the zero-width space is accepted in slot 92 alone.
            EXPECT_TRUE(c < 0x80 || (slot == 92 && c == U'\u200B')) << "slot " << slot;
        }
        EXPECT_EQ(text.find_first_of("'\"`"), std::string::npos) << "slot " << slot;
        if (Has(text, "...")) ellipsis.insert(slot);
    }
    // The same fourteen slots as in Danish, but without a rule for the space before the dots:
    // "Loading ..." has one and "Ondertussen..." has none.
    EXPECT_EQ(ellipsis, Slots("83, 898, 976, 978, 980, 982, 984, 986, 988, 990, 992, 994, 996, 998"));
    // Outside the Dutch wording: the German question, and the English apostrophes and ellipsis character.
    EXPECT_EQ(SlotsWhere(Dutch(), [](const std::string& t) { return Has(t, "ö"); }), std::set<int>{80});
    EXPECT_EQ(SlotsWhere(Dutch(), [](const std::string& t) { return Has(t, "\u2026"); }), std::set<int>{217});
    // An apostrophe of either kind may stand only in slots that Worded() leaves out, so a hit
    // inside the Dutch wording fails with its slot number.
    for (int slot :
         SlotsWhere(Dutch(), [](const std::string& t) { return Has(t, "'") || Has(t, "\u2019"); })) {
        EXPECT_EQ(Worded().count(slot), 0u) << "slot " << slot;
    }
}

TEST(DutchTable, CapitalsAndTheGamesName) {
    // Slots 2 to 5, from "nieuwe campagne" to "ophouden", are examples. Slot 93, "beurt", also
    // starts small but is not listed, so a small first letter alone does not put a slot in this
    // set.
    EXPECT_EQ(
        LoweredInitials(Dutch()),
        Slots(
            "2-5, 9, 13, 15, 17, 19, 24, 27, 31-33, 38, 40, 46, 50, 63, 71, 73, 77, 133, 135, 139, 301, 305, "
            "319, 323, 325, 333, 347, 356, 359, 366, 376, 379, 394, 441, 463, 476, 486, 489, 503, 627, 629, "
            "711, 717, 719, 725, 941, 953, 1052, 1055, 1060, 1100, 1105, 1112, 1117, 1145, 1151, "
            "1153-1154"));
    const std::set<int> named = SlotsWhere(Dutch(), [](const std::string& t) { return Has(t, "Norvane"); });
    // The set says where the name occurs, and the loop below adds that it occurs once in each of
    // these texts.
    EXPECT_EQ(named,
              Slots("74, 226, 330, 331, 354, 504, 600, 601, 615, 616, 630, 888, 936, 942, 947, 948, 954, "
                    "960, 966, 981, 993, 1023, 1070, 1072"));
    for (int slot : named) EXPECT_EQ(Occurrences(Dutch().at(slot), "Norvane"), 1u) << "slot " << slot;
    EXPECT_TRUE(Has(Dutch().at(1023), "uit Norvane"));
}

TEST(DutchTable, LoadsAndSwitchesWithinARun) {
    ExpectLoadsAndSwitches("Dutch", DutchTable());
}

}  // namespace
}  // namespace norvane
