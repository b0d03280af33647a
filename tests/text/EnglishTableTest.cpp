/*
 * Pins the English text table, the reference the other languages are compared with. It fixes which
 * slots are written, which of them carry a feature such as a placeholder, tag or edge space, the
 * totals over the whole table, the characters allowed, and the wording or length of single texts.
 * Most tests read the slot map English(); the last one loads the language for real and looks at
 * the shared list Localisation::Ltxt. A changed text usually touches several of these at once: its
 * wording or length, the total of characters, and perhaps a feature list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Localisation.h"
#include "support/ScopedUserData.h"
#include "tests/text/TableChecks.h"
#include "text/LocalisationEN_Table.h"

namespace norvane {
namespace {

using namespace table_checks;

// Ranges include both ends, so "0-6" stands for seven slots. The numbers have gaps, 7 and 11 for
// example, and a slot in a gap must not be written by this table.
constexpr std::string_view kSlotSet =
    "0-6, 8-10, 12-56, 59-61, 63-83, 90-92, 94-98, 100-107, 109-110, 130-140, 150-164, 201-202, "
    "204-205, 208-210, 212-214, 216-218, 220-222, 224-226, 228-230, 232-233, 236-238, 240-245, "
    "248-250, 252, 301-341, 343, 345-389, 392-397, 401-404, 415-420, 441-444, 451-478, 486-507, "
    "600-618, 624-630, 701-731, 733, 735, 737-738, 750-765, 768, 800-854, 860-868, 870-886, 888-891, "
    "901-902, 906-907, 912-913, 917-918, 922-923, 927-928, 935-936, 941-942, 947-948, 953-954, "
    "959-960, 965-966, 971-972, 1000-1028, 1050-1067, 1070-1073, 1100-1106, 1110-1155, 1200-1203, "
    "1205-1231, 1233-1238, 1241-1287, 1296-1299";

TEST(EnglishTable, WritesEachSlotOfTheSetOnce) {
    // The count and the set have to change together: adding a slot means 699 here and a new entry
    // in kSlotSet.
    ExpectWritesEachSlotOnce(EnglishTable(), 698u, Slots(kSlotSet), "English");
}

TEST(EnglishTable, SlotsThatCarryAFeature) {
    struct Case {
        const char* feature;
        // A plain function pointer, so the lambdas in the table can't capture anything; whatever a
        // condition looks for has to be written inside it.
        bool (*has)(std::string_view);
        std::string_view slots;
    };
    // Placeholders are compared by their whole name, so slot 1283 with "$param1" is not listed
    // under "$param", where a plain substring search would report it. The two edge-space
    // conditions test for an empty text first, because front() and back() on an empty view are
    // undefined and slot 0 is empty. A text can appear under several features: 601 has orange,
    // off-white and size 40.
    const Case cases[] = {
        {"empty", [](std::string_view t) { return t.empty(); }, "0, 340, 351, 358, 488, 491, 497"},
        {"leading space", [](std::string_view t) { return !t.empty() && t.front() == ' '; }, "69, 132"},
        {"trailing space", [](std::string_view t) { return !t.empty() && t.back() == ' '; },
         "131, 201, 221, 232, 245, 815, 1055, 1206, 1209, 1218, 1222, 1226, 1270, 1274, 1280"},
        {"$param", [](std::string_view t) { return PlaceholderNames(t).count("$param") > 0; },
         "1201, 1202, 1207, 1209, 1210, 1211, 1212, 1217, 1258"},
        {"$param1", [](std::string_view t) { return PlaceholderNames(t).count("$param1") > 0; },
         "1283, 1284, 1285, 1286, 1297, 1298, 1299"},
        {"$param2", [](std::string_view t) { return PlaceholderNames(t).count("$param2") > 0; },
         "1283, 1284, 1298, 1299"},
        {"$param3", [](std::string_view t) { return PlaceholderNames(t).count("$param3") > 0; }, "1298, 1299"},
        {"$param4", [](std::string_view t) { return PlaceholderNames(t).count("$param4") > 0; }, "1298"},
        {"orange", [](std::string_view t) { return t.find("<color=#ff9600>") != t.npos; },
         "104, 202, 204, 209-210, 218, 221-222, 226, 232-233, 236, 238, 240-241, 243-245, 250, 252, 600-618, "
         "630"},
        {"off-white", [](std::string_view t) { return t.find("<color=#f0e8e1>") != t.npos; }, "601"},
        {"maroon", [](std::string_view t) { return t.find("<color=maroon>") != t.npos; },
         "722, 726, 729, 731, 738"},
        {"size 40", [](std::string_view t) { return t.find("<size=40>") != t.npos; }, "601"},
        {"size 30", [](std::string_view t) { return t.find("<size=30>") != t.npos; }, "630"},
        {"bold", [](std::string_view t) { return t.find("<b>") != t.npos; }, "722"},
        {"em dash", [](std::string_view t) { return t.find("\u2014") != t.npos; }, "606, 825"},
        {"ellipsis character", [](std::string_view t) { return t.find("\u2026") != t.npos; }, "217"},
        {"soft hyphen", [](std::string_view t) { return t.find("\u00AD") != t.npos; }, "821"},
        {"Norvane", [](std::string_view t) { return t.find("Norvane") != t.npos; },
         "74, 226, 330, 331, 354, 600, 601, 615, 616, 630, 888, 936, 942, 947, 948, 954, 960, 966, 1023, "
         "1070, 1072, 1296-1299"},
        {"Brenwics", [](std::string_view t) { return t.find("Brenwics") != t.npos; }, "1281"},
    };
    // The result must equal the list exactly, so a feature that turns up in a new slot fails just
    // as one that disappears.
    for (const Case& c : cases) EXPECT_EQ(SlotsWhere(English(), c.has), Slots(c.slots)) << c.feature;
}

// Sums over the whole table, which notice a change even in slots whose text no other test quotes
// or measures.
TEST(EnglishTable, Totals) {
    std::size_t characters = 0;
    std::size_t longest = 0;
    int longestSlot = -1;
    int lineBreaks = 0;
    int tags = 0;
    for (const auto& [slot, text] : English()) {
        // Lengths are counted in code points, not bytes: a typographic apostrophe counts once here
        // although it takes three bytes in UTF-8.
        const std::u32string cps = Decode(text);
        characters += cps.size();
        // With a strict comparison the first slot keeps the record if a later one is equally long.
        if (cps.size() > longest) {
            longest = cps.size();
            longestSlot = slot;
        }
        // Counting in the undecoded text is correct, since in UTF-8 the byte of a line break never
        // occurs inside a longer character.
        lineBreaks += static_cast<int>(std::count(text.begin(), text.end(), '\n'));
        // Checked before the tags are counted, so a broken tag is reported with its slot and not
        // only as a wrong total.
        EXPECT_TRUE(WellFormedMarkup(text)) << "markup of slot " << slot;
        tags += static_cast<int>(Tags(text).size());
    }
    EXPECT_EQ(characters, 30485u);
    // The same 395 characters are listed for slot 606 among the lengths further down; both have to
    // follow if that text changes.
    EXPECT_EQ(longest, 395u);
    EXPECT_EQ(longestSlot, 606);
    EXPECT_EQ(lineBreaks, 93);
    // 78 open-close pairs: the tutorial heading of slot 601 has three, the horse of slot 726 two maroon
    // lines.
    EXPECT_EQ(tags, 156);

    struct Count {
        const char* what;
        bool (*has)(std::string_view);
        std::size_t texts;
    };
    // The 93 line breaks are spread over 51 texts, 21 of which contain a blank line. No text mixes
    // the two apostrophes, so 60 and 28 add up to 88 texts that contain one.
    const Count counts[] = {
        {"line break", [](std::string_view t) { return t.find('\n') != t.npos; }, 51},
        {"blank line", [](std::string_view t) { return t.find("\n\n") != t.npos; }, 21},
        {"typographic apostrophe", [](std::string_view t) { return t.find("\u2019") != t.npos; }, 60},
        {"ASCII apostrophe", [](std::string_view t) { return t.find('\'') != t.npos; }, 28},
        {"both apostrophes",
         [](std::string_view t) { return t.find('\'') != t.npos && t.find("\u2019") != t.npos; }, 0},
    };
    for (const Count& c : counts) EXPECT_EQ(SlotsWhere(English(), c.has).size(), c.texts) << c.what;
}

TEST(EnglishTable, CharactersAndPlaceholdersFollowTheTextRules) {
    // Apostrophe, em dash, ellipsis and soft hyphen are the only characters beyond ASCII; a new
    // one has to be added here before a text may use it.
    const std::u32string allowedOutsideAscii = U"\u2019\u2014\u2026\u00AD";
    for (const auto& [slot, text] : English()) {
        const std::u32string cps = Decode(text);
        for (std::size_t i = 0; i < cps.size(); ++i) {
            const char32_t c = cps[i];
            // Leaves out control characters, tabs and DEL included; the line break is let through
            // separately below.
            const bool printableAscii = c >= 0x20 && c < 0x7F;
            EXPECT_TRUE(printableAscii || c == U'\n' || allowedOutsideAscii.find(c) != std::u32string::npos)
                << "slot " << slot << " has U+" << std::hex << static_cast<unsigned>(c);
            if (c == U'\u00AD') {
                // A soft hyphen is accepted only directly before an ordinary hyphen. The size test
                // comes first, so a soft hyphen at the very end fails the check and does not read
                // past the text.
                EXPECT_TRUE(i + 1 < cps.size() && cps[i + 1] == U'-') << "slot " << slot;
            }
        }
        // Nothing else that a reader could take for a placeholder.
        std::string rest(text);
        // Removes the six characters of "$param" and leaves the digit: "$param1 losse(s)" becomes
        // "1 losse(s)". The search starts from the front again each time, and it ends because
        // every pass shortens the text.
        for (std::size_t at = rest.find("$param"); at != std::string::npos; at = rest.find("$param"))
            rest.erase(at, 6);
        // Whatever "$", brace or percent sign is left can't belong to a known placeholder. The "#"
        // is not searched for, because colour tags and "Challenge #$param selected" use it.
        EXPECT_EQ(rest.find_first_of("${}%"), std::string::npos) << "slot " << slot;
    }
}

TEST(EnglishTable, WordForWordTexts) {
    struct Case {
        int slot;
        std::string_view text;
    };
    // Compared character by character, so runs of spaces as in slot 69, spaces at the end as in
    // 1055 and the place of line breaks all count.
    const Case cases[] = {
        {0, ""},
        {2, "New\nCampaign"},
        {20, "..."},
        {69, " +     Hit Point(s)"},
        {74, "Lord of Norvane"},
        {80, "A campaign already exists.\n\nDo you really want to replace it by a new one?"},
        {102, "Recover Developement Points by decreasing Attributes."},
        {109, "You lose 1 Developement Point"},
        {131, "Earn victory in "},
        {132, " turns or less to get this Star"},
        {135, "Average\nplayers"},
        {163, "The day"},
        {309, "Cendor"},
        {343, "..."},
        {365, "the Unseeing"},
        {419, "Sleep"},
        {475, "-"},
        {601,
         "<size=40><color=#ff9600>Welcome to the</color>\n<color=#f0e8e1>Norvane tutorial!</color></size>"},
        {733, "the King Armor"},
        {947, "The Gates of Norvane"},
        {1022, "Prevent the enemies from entering the citadel."},
        {1028, "Use the engineer to clinch the ties of the bridge"},
        {1055, "Shortcuts "},
        {1126, "no\nbadge"},
        {1135, "Win in Classic game mode\n\n- Difficulty : Hard\n- Budget : High\n- Series of 3 Battles"},
        {1140, "Survive 8 turns in Defence mode\n\n- Difficulty : Easy\n- Budget : High"},
        {1209, "Last day of season $param "},
        {1225, "Capture the enemy flag\n(or exterminate the enemy army)"},
        {1258, "Challenge #$param selected"},
        {1277, "Bonus only\navailable for\nDaily Challenge"},
        {1281, "Connection to Brenwics servers..."},
        {1285, "$param1 losse(s)"},
    };
    for (const Case& c : cases) {
        // Asks whether the slot exists before at() is called. ASSERT leaves the whole test, so
        // after a missing slot the remaining cases are not looked at.
        ASSERT_EQ(English().count(c.slot), 1u) << c.slot;
        EXPECT_EQ(English().at(c.slot), c.text) << "slot " << c.slot;
    }
}

// Texts given by role and form: each has exactly the length in characters that its role allows.
TEST(EnglishTable, WrittenTextsHaveTheirLengths) {
    struct Case {
        int slot;
        std::size_t length;
    };
    // None of these slots is quoted in the word-for-word test. Only the length is fixed, so a
    // rewording with the same number of characters passes, while one added letter fails here and
    // in the total of characters.
    const Case cases[] = {
        {91, 24},   {92, 36},    {104, 273},  {201, 153},  {202, 159}, {204, 148},  {205, 136},  {208, 166},
        {209, 162}, {210, 103},  {212, 172},  {213, 86},   {214, 106}, {216, 73},   {217, 92},   {218, 165},
        {220, 111}, {221, 130},  {222, 125},  {224, 95},   {225, 182}, {226, 134},  {228, 126},  {229, 92},
        {230, 62},  {232, 141},  {233, 157},  {236, 200},  {237, 76},  {238, 262},  {240, 151},  {241, 175},
        {242, 122}, {243, 191},  {244, 124},  {245, 192},  {248, 153}, {249, 74},   {250, 177},  {252, 94},
        {302, 54},  {304, 45},   {306, 62},   {308, 60},   {310, 16},  {312, 67},   {314, 38},   {316, 33},
        {318, 32},  {320, 63},   {322, 48},   {324, 38},   {326, 45},  {328, 54},   {330, 109},  {332, 69},
        {334, 46},  {336, 64},   {338, 20},   {346, 54},   {348, 64},  {350, 52},   {353, 60},   {355, 39},
        {357, 59},  {360, 90},   {362, 23},   {364, 46},   {367, 30},  {369, 66},   {371, 64},   {373, 57},
        {375, 47},  {377, 37},   {380, 47},   {382, 106},  {384, 50},  {386, 51},   {402, 55},   {404, 59},
        {416, 65},  {418, 46},   {420, 106},  {442, 24},   {444, 31},  {452, 55},   {454, 75},   {456, 24},
        {458, 85},  {460, 66},   {462, 79},   {464, 54},   {466, 73},  {470, 67},   {472, 37},   {474, 117},
        {477, 81},  {487, 105},  {490, 98},   {493, 132},  {494, 31},  {496, 64},   {499, 156},  {502, 131},
        {504, 78},  {505, 78},   {507, 78},   {600, 103},  {602, 107}, {603, 192},  {604, 109},  {605, 165},
        {606, 395}, {607, 78},   {608, 111},  {609, 143},  {610, 194}, {611, 139},  {612, 70},   {613, 171},
        {614, 58},  {615, 130},  {616, 213},  {617, 171},  {618, 191}, {630, 150},  {702, 81},   {704, 48},
        {706, 165}, {708, 81},   {710, 45},   {712, 40},   {714, 64},  {716, 48},   {718, 114},  {720, 147},
        {722, 69},  {724, 18},   {726, 117},  {729, 49},   {731, 45},  {738, 59},   {750, 85},   {751, 72},
        {752, 60},  {753, 25},   {754, 64},   {755, 39},   {756, 70},  {757, 45},   {758, 134},  {759, 49},
        {760, 62},  {761, 83},   {762, 40},   {763, 89},   {764, 42},  {765, 21},   {768, 68},   {800, 75},
        {801, 81},  {802, 86},   {803, 92},   {804, 73},   {805, 74},  {806, 32},   {807, 62},   {808, 14},
        {809, 59},  {810, 88},   {811, 158},  {812, 130},  {813, 61},  {814, 69},   {815, 67},   {816, 26},
        {817, 39},  {818, 55},   {819, 53},   {820, 78},   {821, 72},  {822, 85},   {823, 116},  {824, 107},
        {825, 91},  {826, 71},   {827, 80},   {828, 64},   {829, 97},  {830, 41},   {831, 52},   {832, 89},
        {833, 102}, {834, 100},  {835, 47},   {836, 24},   {837, 60},  {838, 129},  {839, 38},   {840, 38},
        {841, 6},   {842, 26},   {843, 74},   {844, 123},  {845, 52},  {846, 89},   {847, 54},   {848, 71},
        {849, 82},  {850, 69},   {851, 55},   {852, 40},   {853, 86},  {854, 9},    {860, 72},   {861, 57},
        {862, 44},  {863, 83},   {864, 131},  {865, 86},   {866, 81},  {867, 69},   {868, 67},   {870, 16},
        {871, 26},  {872, 59},   {873, 41},   {874, 34},   {875, 83},  {876, 169},  {877, 32},   {878, 29},
        {879, 78},  {880, 53},   {881, 47},   {882, 26},   {883, 76},  {884, 68},   {885, 105},  {886, 93},
        {888, 155}, {889, 29},   {890, 50},   {891, 34},   {902, 107}, {907, 260},  {913, 142},  {918, 132},
        {923, 179}, {928, 252},  {936, 255},  {942, 165},  {948, 160}, {954, 130},  {960, 143},  {966, 188},
        {972, 182}, {1070, 176}, {1071, 116}, {1072, 78},  {1073, 63}, {1127, 230}, {1128, 200}, {1235, 179},
        {1296, 26}, {1297, 96},  {1298, 127}, {1299, 101},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(English().count(c.slot), 1u) << c.slot;
        // Decoding first makes the number one of characters, so an em dash in slot 606 adds one
        // and not three.
        EXPECT_EQ(Decode(English().at(c.slot)).size(), c.length) << "slot " << c.slot;
    }
}

// Any key the tables do not know loads English, which rewrites its slots and leaves the others as they were.
TEST(EnglishTable, LoadingWritesExactlyTheTable) {
    // Both objects stay alive until the test ends and are then destroyed in reverse order, keep
    // first.
    testing_support::ScopedUserData userData;
    ScopedTextList keep;
    // Fills each slot with a marker, so that a slot the load does not touch can be told from one
    // it writes, even where the table's own text is empty.
    for (int s = 0; s < TextList::kSlots; ++s) Localisation::Ltxt.Set(s, "earlier");
    // The list is not filled again between the two keys: the second round starts with English
    // already in place and the marker still in the gaps.
    for (const char* key : {"english", "English"}) {
        SwitchTo(key);
        // Runs over the full list and not only over the table, since the slots without an entry
        // are the ones that show whether the load wrote too much.
        for (int s = 0; s < TextList::kSlots; ++s) {
            // A slot without an entry, such as 7, must still read "earlier"; slot 0 has an entry
            // with an empty text and must therefore be empty.
            const auto it = English().find(s);
            EXPECT_EQ(Localisation::Ltxt[s], it == English().end() ? "earlier" : std::string(it->second))
                << key << ", slot " << s;
        }
    }
}

}  // namespace
}  // namespace norvane
