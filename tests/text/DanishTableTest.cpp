/*
 * Pins the Danish text table: it sorts slots into groups (equal to English, English in another
 * form, worded in Danish), quotes chosen texts exactly, and checks spacing, letters and the game's
 * name. Most checks read one loaded map through Danish(), while those on form and on switching
 * take the raw DanishTable(). Worded() is what remains after the shared family lists and the two
 * lists here are taken away, so moving a slot from one list to another shifts the group test and
 * can shift the typography test too.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "tests/text/SecondFamilyChecks.h"
#include "text/LocalisationDA_Table.h"

namespace norvane {
namespace {

using namespace second_family_checks;

// The literals are joined into one string, so each piece but the last must end in a comma; without
// it 370 and 379 would run together as 370379.
constexpr std::string_view kDanishOnlyEnglish =
    "13, 24, 44, 53, 74, 77-78, 106, 133-134, 305, 307, 311, 317, 323, 331, 341, 349, 354, 366, 368, 370, "
    "379, "
    "383, 388, 392, 394, 396, 401, 459, 469, 473, 476, 501, 703, 711, 725, 728, 730, 737, 901, 941, 947, "
    "1067, "
    "1100, 1105, 1110, 1113-1114, 1116-1117, 1121, 1124, 1130, 1146, 1151";
// English words in another letter case, without their line break or without their article.
constexpr std::string_view kEnglishForms = "1, 38, 50, 73, 325, 359, 503, 717, 733, 1060, 1131, 1154, 1155";

// Built on the first call and kept until the program ends, so a reference to one of its texts,
// like the one held in the typography loop, stays valid.
const Table& Danish() {
    static const Table table = Loaded(DanishTable());
    return table;
}

// The two lists here take away 56 and 13 slots and leave 237. That adds up to 306, the same sum
// the Dutch tests reach with 262 and 44, which is a quick check after a slot has been moved.
std::set<int> Worded() {
    return Minus(Slots(kFamilySlots),
                 Slots(std::string(kFamilyEmpty) + ", " + std::string(kFamilyEnglish) + ", " +
                       std::string(kFamilyCommon) + ", " + std::string(kDanishOnlyEnglish) + ", " +
                       std::string(kEnglishForms)));
}

TEST(DanishTable, HasTheFormOfItsCatalogue) {
    ExpectFamilyForm(DanishTable(), "Tegn");
}

TEST(DanishTable, SlotsByContent) {
    // The sets must match in both directions: a slot that gets a Danish wording has to leave
    // kDanishOnlyEnglish, and the count of worded slots below then rises by one.
    EXPECT_EQ(EnglishEqual(Danish()),
              Slots(std::string(kFamilyEnglish) + ", " + std::string(kDanishOnlyEnglish)));
    EXPECT_EQ(Worded().size(), 237u);
    struct Form {
        int slot;
        std::string_view text;
    };
    const Form forms[] = {{1, "tutorial"},     {38, "lvl"},     {50, "techs"},        {73, "hit Points"},
                          {717, "hit Points"}, {325, "novice"}, {359, "crossbowman"}, {503, "ballista"},
                          {733, "King Armor"}, {1060, "blur"},  {1131, "badges"},     {1154, "Killed Units"},
                          {1155, "Lost Units"}};
    for (const Form& f : forms) EXPECT_EQ(Danish().at(f.slot), f.text) << "slot " << f.slot;
    // Slots that must differ from English without their wording being fixed here. The Dutch table
    // keeps some of them in English, 14 and 927 for instance, so the two languages' lists can't be
    // swapped.
    for (int slot : Slots("14, 18, 29, 34, 41, 72, 137, 333, 339, 345, 463, 625, 628, 927, 965, 1010, 1065, "
                          "1103-1104, 1106, 1122, 1143, 1148")) {
        EXPECT_NE(Danish().at(slot), English().at(slot)) << "slot " << slot;
    }
}

TEST(DanishTable, WordForWordTexts) {
    struct Case {
        int slot;
        std::string_view text;
    };
    // Slots 43 and 45 carry the same words, once broken over two lines and once on one. Slot 80 is
    // a German sentence, and the Dutch table holds the same one.
    const Case cases[] = {
        {2, "Ny kampagne"},
        {3, "Fortsæt kampagne"},
        {4, "Indstillinger"},
        {5, "Forlade"},
        {6, "Tilbage"},
        {7, "Oversættelse i gang"},
        {11, "Du ønsker at hjælpe?"},
        {12, "Objektiv"},
        {18, "Okay"},
        {21, "Tur"},
        {22, "Færdig"},
        {25, "Genoptag"},
        {26, "Hovedmenu"},
        {28, "Ja"},
        {29, "Ingen"},
        {30, "Er du sikker?"},
        {31, "Prøv igen"},
        {32, "Blive ved"},
        {33, "Sejr"},
        {35, "Nederlag."},
        {36, "Overgivelse"},
        {43, "Slut på\nTurn"},
        {45, "Slut på Turn"},
        {46, "Bevæge sig"},
        {47, "Angreb"},
        {51, "Sprog"},
        {56, "Ophæve"},
        {59, "Modangreb!"},
        {61, "Åbent ved start"},
        {67, "Kampagne"},
        {70, "Counter-angreb (r) / turn"},
        {75, "Attack (r) / turn"},
        {80, "Es existiert bereits eine Kampagne. Möchtet Ihr sie wirklich durch eine neue ersetzen?"},
        {83, "Indlæser ..."},
        {93, "tur"},
        {107, "Tillykke!"},
        {301, "militsmand"},
        {321, "spejder"},
        {345, "Trold"},
        {361, "ridder"},
        {898, "I mellemtiden ..."},
        {901, "The Black Mountains"},
        {917, "fangerne"},
        {1012, "Retreat til Citadel"},
        {1051, "Musik Volume"},
        {1065, "Nulstil"},
        {1101, "klassisk"},
        {1102, "Forsvar"},
        {1103, "klassisk mode"},
        {1106, "spiltilstande"},
        {1112, "Vanskelighed"},
        {1126, "ingen badge"},
        {1147, "Dobbeltklik for at købe"},
        {1150, "Næste Battle"},
    };
    for (const Case& c : cases) EXPECT_EQ(Danish().at(c.slot), c.text) << "slot " << c.slot;
    // The step of two visits the twelve even slots from 976 to 998; the odd ones between them hold
    // other texts, such as 981, which names the game.
    for (int slot = 976; slot <= 998; slot += 2) EXPECT_EQ(Danish().at(slot), "I mellemtiden ...") << slot;
}

TEST(DanishTable, SpacesAndLines) {
    // English starts slot 69 with a space; Danish must not.
    EXPECT_NE(Danish().at(69).front(), ' ');
    // Slots 131 and 132 are the two halves of one sentence with a value between them, so the
    // spaces around that value have to come from the texts themselves.
    EXPECT_EQ(Danish().at(131).back(), ' ');
    EXPECT_EQ(Danish().at(132).front(), ' ');
    for (int slot : {23, 69}) EXPECT_TRUE(Has(Danish().at(slot), " (er)")) << "slot " << slot;
    for (int slot : {70, 75}) EXPECT_TRUE(Has(Danish().at(slot), " (r) / ")) << "slot " << slot;
    // English breaks some of these, slot 2 and slot 1126 for example, over two lines; the Danish
    // texts stay on one.
    for (int slot : {2, 3, 73, 80, 92, 104, 135, 136, 502, 504, 1126, 1154, 1155}) {
        EXPECT_FALSE(Has(Danish().at(slot), "\n")) << "slot " << slot;
    }
}

TEST(DanishTable, TypographyOfTheDanishWording) {
    // Kept as UTF-32 to match what Decode returns: in UTF-8 each of these letters takes two bytes,
    // and a search by byte could match half of one.
    const std::u32string letters = U"æøåÆØÅ";
    const std::string punctuation = ".,:!?()&-/+*";
    std::set<int> withLetters;
    std::set<int> ellipsis;
    std::size_t longest = 0;
    std::set<int> longestSlots;
    for (int slot : Worded()) {
        const std::string& text = Danish().at(slot);
        const std::u32string cps = Decode(text);
        for (char32_t c : cps) {
            if (c >= 0x80) {
                EXPECT_NE(letters.find(c), std::u32string::npos) << "slot " << slot;
                withLetters.insert(slot);
            } else if (c != ' ' && c != '\n' && !std::isalnum(static_cast<int>(c))) {
                // Only code points below 0x80 get here, so the narrowing to char loses nothing and
                // the isalnum call above stays within its valid range.
                EXPECT_NE(punctuation.find(static_cast<char>(c)), std::string::npos) << "slot " << slot;
            }
        }
        if (Has(text, "...")) {
            ellipsis.insert(slot);
            // Danish sets a space before the three dots, as in "Indlæser ...".
            EXPECT_TRUE(Has(text, " ...")) << "slot " << slot;
        }
        // A longer text clears the set before the next step records it, while an equal one is only
        // added. So 1063 with 65 characters starts the set and 1064 with 65 joins it. Raising
        // longest before this test would leave shorter slots in the set.
        if (cps.size() > longest) longestSlots.clear();
        if (cps.size() >= longest) {
            longest = cps.size();
            longestSlots.insert(slot);
        }
    }
    EXPECT_EQ(withLetters.size(), 63u);
    EXPECT_EQ(ellipsis, Slots("83, 898, 976, 978, 980, 982, 984, 986, 988, 990, 992, 994, 996, 998"));
    EXPECT_EQ(longest, 65u);
    EXPECT_EQ(longestSlots, Slots("1063, 1064"));
}

TEST(DanishTable, CapitalsAndTheGamesName) {
    // Slot 93, "tur", begins with a small letter and is still not listed, so this set is not
    // simply each text with a small first letter.
    EXPECT_EQ(LoweredInitials(Danish()),
              Slots("1, 9, 38, 50, 73, 138-139, 301, 319, 321, 325, 359, 361, 415, 503, "
                    "709, 717, 917, 1060, 1101, 1103, 1106, 1131"));
    // These 24 slots are the same as in the Dutch table. Unlike English they include 504, 981 and
    // 993.
    const std::set<int> named = SlotsWhere(Danish(), [](const std::string& t) { return Has(t, "Norvane"); });
    EXPECT_EQ(named,
              Slots("74, 226, 330, 331, 354, 504, 600, 601, 615, 616, 630, 888, 936, 942, 947, 948, 954, "
                    "960, 966, 981, 993, 1023, 1070, 1072"));
    for (int slot : named) EXPECT_EQ(Occurrences(Danish().at(slot), "Norvane"), 1u) << "slot " << slot;
    EXPECT_TRUE(Has(Danish().at(1023), "fra Norvane"));
}

TEST(DanishTable, LoadsAndSwitchesWithinARun) {
    ExpectLoadsAndSwitches("Danois", DanishTable());
}

}  // namespace
}  // namespace norvane
