// Figures shared by the tests of the Portuguese, Italian, Danish and Dutch tables, on top of TableChecks.h.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Localisation.h"
#include "support/ScopedUserData.h"
#include "tests/text/TableChecks.h"
#include "text/SecondFamilyTable.h"

namespace norvane::second_family_checks {

// The shared helpers by name: the loaded tables of this catalogue hold strings, not the views of
// table_checks::Table.
using table_checks::Balanced;
using table_checks::Decode;
using table_checks::English;
using table_checks::Has;
using table_checks::Occurrences;
using table_checks::ScopedTextList;
using table_checks::Slots;
using table_checks::SlotsWhere;
using table_checks::SwitchTo;
using table_checks::Tags;

using Table = std::map<int, std::string>;

// The slots of the older catalogue, the same for the four tables.
inline constexpr std::string_view kFamilySlots =
    "0-93, 100-110, 130-140, 150-164, 201-261, 301-341, 343, 345-397, 401-404, 415-420, 441-444, 451-478, "
    "486-506, 600-618, 624-630, 701-738, 750-765, 768, 800-854, 860-868, 870-886, 888-891, 898-899, 901-904, "
    "906-910, 912-931, 935-939, 941-945, 947-951, 953-957, 959-963, 965-969, 971-1028, 1050-1067, 1070-1073, "
    "1100-1199";
inline constexpr std::string_view kFamilyEmpty =
    "0, 340, 351, 358, 488, 491, 497, 389, 393, 395, 397, 455-458, 461-462, 467-468, 498-500, 1050, 57-58, "
    "62, "
    "84-89, 108, 203, 206-207, 211, 215, 219, 223, 227, 231, 234-235, 239, 246-247, 251, 253-261, 390-391, "
    "732, 734, 736, 903-904, 908-910, 914-916, 919-921, 924-926, 929-931, 937-939, 943-945, 949-951, "
    "955-957, 961-963, 967-969, 973-975, 1107-1109, 1156-1199";
// Slots that all four tables keep exactly in English.
inline constexpr std::string_view kFamilyEnglish =
    "20, 39, 52, 100, 103, 343, 475, 478, 506, 1061, 1129, 309, 313, 315, 329, 335, 337, 352, 363, 365, 385, "
    "387, 417, 101-102, 105, 1118, 202, 204-205, 208-210, 212-214, 216-218, 220, 222, 224-226, 228-230, 233, "
    "236-238, 240-244, 248-250, 252, 302, 304, 306, 308, 310, 312, 314, 316, 318, 320, 322, 324, 326, 328, "
    "332, 334, 336, 338, 346, 348, 350, 353, 355, 357, 360, 362, 364, 367, 369, 371, 373, 375, 377, 380, "
    "382, "
    "384, 386, 402, 404, 416, 418, 420, 442, 452, 454, 460, 464, 466, 470, 474, 477, 487, 490, 493, 496, "
    "505, "
    "600-615, 617-618, 630, 702, 704, 708, 710, 712, 714, 716, 718, 724, 750-765, 768, 800-814, 816-854, "
    "860-868, 870-886, 888-891, 902, 913, 918, 923, 936, 942, 948, 954, 960, 966, 972, 1070-1072, 1127-1128";
// Texts common to the four tables that are not the English table's.
inline constexpr std::string_view kFamilyCommon =
    "80, 104, 201, 221, 232, 245, 330, 444, 472, 494, 502, 504, 616, 706, 720, 722, 726, 729, 731, 738, 815, "
    "899, 907, 928, 977, 979, 981, 983, 985, 987, 989, 991, 993, 995, 997, 999, 1073, 1135-1140";
// Slots with text that only this catalogue writes.
inline constexpr std::string_view kFamilyOnlyTexts = "7, 11, 93, 898-899, 976-999";
inline constexpr std::string_view kLineBreaks = "43, 600-603, 605-606, 608-611, 613, 616-617, 630";
inline constexpr std::string_view kTagged =
    "104, 202, 204, 209-210, 218, 221-222, 226, 232-233, 236, 238, 240-241, 243-245, 250, 252, 600-618, 630, "
    "722, 726, 729, 731, 738";

inline std::set<int> Minus(std::set<int> a, const std::set<int>& b) {
    for (int s : b) a.erase(s);
    return a;
}

// What the table leaves in each slot once loaded: its last write there.
inline Table Loaded(std::span<const FamilyWrite> language) {
    Table m;
    for (const FamilyTextSlot& w : SecondFamilyWrites(language)) m[w.slot] = w.text;
    return m;
}

inline std::set<int> EnglishEqual(const Table& table) {
    std::set<int> out;
    for (const auto& [slot, text] : table) {
        const auto it = English().find(slot);
        if (!text.empty() && it != English().end() && it->second == text) out.insert(slot);
    }
    return out;
}

inline bool LowerInitial(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'\u00DF' && c <= U'\u00FF');
}
inline bool UpperInitial(char32_t c) {
    return (c >= U'A' && c <= U'Z') || (c >= U'\u00C0' && c <= U'\u00DE');
}

// Slots whose text begins with a lower-case letter where the English text begins with a capital.
inline std::set<int> LoweredInitials(const Table& table) {
    std::set<int> out;
    for (const auto& [slot, text] : table) {
        const auto it = English().find(slot);
        if (text.empty() || it == English().end() || it->second.empty()) continue;
        if (LowerInitial(Decode(text)[0]) && UpperInitial(Decode(it->second)[0])) out.insert(slot);
    }
    return out;
}

// The older forms of English texts that the four tables share.
inline void ExpectSharedTexts(const Table& table) {
    auto oneLine = [](std::string_view english) {
        std::string text(english);
        std::replace(text.begin(), text.end(), '\n', ' ');
        return text;
    };
    for (int slot : Slots("330, 706, 720, 722, 726, 729, 731, 738, 907, 928, 1073, 1135-1140")) {
        EXPECT_EQ(table.at(slot), oneLine(English().at(slot))) << "slot " << slot;
    }
    for (int slot : {201, 221, 232, 245, 815}) {
        EXPECT_EQ(table.at(slot) + " ", English().at(slot)) << "slot " << slot;
    }
    for (int slot : {444, 472, 494}) EXPECT_EQ(table.at(slot) + ".", English().at(slot)) << "slot " << slot;
    // Slot 104: an older wording, its paragraphs run together.
    EXPECT_EQ(Decode(table.at(104)).size(), 264u);
    EXPECT_EQ(Occurrences(table.at(104), "  "), 1u);
    // The war machines: one sentence each, without the damage lines.
    for (int slot : {502, 504}) {
        EXPECT_FALSE(Has(table.at(slot), "->")) << "slot " << slot;
        EXPECT_EQ(Occurrences(table.at(slot), "."), 1u) << "slot " << slot;
        EXPECT_TRUE(Has(table.at(slot), "one shot per turn")) << "slot " << slot;
    }
    EXPECT_TRUE(Has(table.at(502), "Citadel"));
    EXPECT_TRUE(Has(table.at(504), "Norvane"));
    EXPECT_EQ(std::count(table.at(616).begin(), table.at(616).end(), '\n'), 2);
    struct Introduction {
        int slot;
        std::size_t length;
    };
    const Introduction introductions[] = {{977, 85},  {979, 54},  {981, 91}, {983, 92}, {985, 81},
                                          {987, 144}, {989, 82},  {991, 60}, {993, 82}, {995, 80},
                                          {997, 82},  {999, 105}, {899, 98}};
    for (const Introduction& i : introductions) {
        EXPECT_EQ(Decode(table.at(i.slot)).size(), i.length) << "slot " << i.slot;
    }
}

// The figures every table of the catalogue shares: its writes, its slot classes, lines, tags and
// placeholders.
inline void ExpectFamilyForm(std::span<const FamilyWrite> language, std::string_view character) {
    const std::vector<FamilyTextSlot> writes = SecondFamilyWrites(language);
    EXPECT_EQ(writes.size(), 758u);
    std::multiset<int> slots;
    std::vector<int> order;
    for (const FamilyTextSlot& w : writes) {
        slots.insert(w.slot);
        order.push_back(w.slot);
        if (w.slot == 68) {
            EXPECT_EQ(w.text, character);
        }
    }
    EXPECT_EQ(std::set<int>(slots.begin(), slots.end()), Slots(kFamilySlots));
    EXPECT_EQ(slots.count(68), 2u);
    // Slot order, but for the second write of slot 68, which comes right after slot 90.
    const std::set<int> family = Slots(kFamilySlots);
    std::vector<int> expected(family.begin(), family.end());
    const std::size_t after90 =
        static_cast<std::size_t>(std::find(expected.begin(), expected.end(), 90) - expected.begin());
    expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(after90) + 1, 68);
    EXPECT_EQ(order, expected);

    const Table table = Loaded(language);
    EXPECT_EQ(SlotsWhere(table, [](const std::string& t) { return t.empty(); }), Slots(kFamilyEmpty));
    for (int slot : Slots(kFamilyCommon)) {
        EXPECT_NE(table.at(slot), English().count(slot) ? English().at(slot) : std::string_view("-"))
            << "slot " << slot;
    }
    ExpectSharedTexts(table);
    EXPECT_EQ(SlotsWhere(table, [](const std::string& t) { return Has(t, "\n"); }), Slots(kLineBreaks));
    for (int slot : Minus(Slots(kLineBreaks), {43, 616})) {
        EXPECT_EQ(table.at(slot), English().at(slot)) << "slot " << slot;
    }
    EXPECT_EQ(SlotsWhere(table, [](const std::string& t) { return Has(t, "<"); }), Slots(kTagged));
    for (int slot : Slots(kTagged)) {
        EXPECT_EQ(Tags(table.at(slot)), Tags(English().at(slot))) << "tags of slot " << slot;
        EXPECT_TRUE(Balanced(Tags(table.at(slot)))) << "tags of slot " << slot;
    }
    for (const auto& [slot, text] : table) {
        EXPECT_EQ(text.find_first_of("${}%"), std::string::npos) << "slot " << slot;
        for (char32_t c : Decode(text)) {
            EXPECT_TRUE(c == U'\n' || c >= 0x20) << "slot " << slot;
            EXPECT_NE(c, U'\uFFFD') << "slot " << slot;
            EXPECT_NE(c, U'\u00A0') << "slot " << slot;
        }
    }
    EXPECT_EQ(SlotsWhere(table, [](const std::string& t) { return Has(t, "\u00AD"); }), std::set<int>{821});
    EXPECT_EQ(table.at(821), English().at(821));
}

// What a run sees: a fresh start in the language, then English -> language -> English in one run.
inline void ExpectLoadsAndSwitches(std::string_view key, std::span<const FamilyWrite> language) {
    testing_support::ScopedUserData userData;
    const ScopedTextList saved;
    const Table table = Loaded(language);
    const std::set<int> family = Slots(kFamilySlots);

    // A fresh run: what the table does not write stays empty.
    for (int s = 0; s < TextList::kSlots; ++s) Localisation::Ltxt.Set(s, "");
    SwitchTo(key);
    for (int s = 0; s < TextList::kSlots; ++s) {
        const auto it = table.find(s);
        EXPECT_EQ(Localisation::Ltxt[s], it == table.end() ? std::string() : it->second)
            << key << ", slot " << s;
    }

    // After English, the slots only the first family writes (1200 up among them) keep the English texts.
    SwitchTo("english");
    SwitchTo(key);
    for (int s = 0; s < TextList::kSlots; ++s) {
        const auto it = table.find(s);
        const auto en = English().find(s);
        const std::string expected = it != table.end()       ? it->second
                                     : en != English().end() ? std::string(en->second)
                                                             : std::string();
        EXPECT_EQ(Localisation::Ltxt[s], expected) << key << " after English, slot " << s;
    }
    EXPECT_EQ(Localisation::Ltxt[1281], English().at(1281));
    EXPECT_EQ(Localisation::Ltxt[1050], "");

    // Back to English: every English slot is English again; the texts only this catalogue writes stay.
    SwitchTo("english");
    for (int s = 0; s < TextList::kSlots; ++s) {
        const auto en = English().find(s);
        if (en != English().end()) {
            EXPECT_EQ(Localisation::Ltxt[s], en->second) << "English after " << key << ", slot " << s;
        } else if (family.count(s)) {
            EXPECT_EQ(Localisation::Ltxt[s], table.at(s)) << "English after " << key << ", slot " << s;
        }
    }
    for (int s : Slots(kFamilyOnlyTexts)) EXPECT_FALSE(Localisation::Ltxt[s].empty()) << "slot " << s;

    // The key must match exactly; anything else is English.
    for (int s = 0; s < TextList::kSlots; ++s) Localisation::Ltxt.Set(s, "");
    std::string lower(key);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    SwitchTo(lower);
    EXPECT_EQ(Localisation::Ltxt[68], English().at(68));
    EXPECT_EQ(Localisation::Ltxt[7], "");
}

}  // namespace norvane::second_family_checks
