/*
 * Checks what the Portuguese, Italian, Danish and Dutch tables have in common: one shared part
 * holding the texts equal in all four, and a list per language that repeats none of them. It also
 * checks that English wording is stored as a reference, not as a copy, and that a reference to a
 * slot without English text gives an empty text and a log line.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Log.h"
#include "tests/text/SecondFamilyChecks.h"
#include "text/LocalisationDA_Table.h"
#include "text/LocalisationIT_Table.h"
#include "text/LocalisationNL_Table.h"
#include "text/LocalisationPT_Table.h"

namespace norvane {
namespace {

using namespace second_family_checks;

struct Language {
    const char* name;
    // A function pointer lets the list be constexpr; the table itself is fetched when a test calls
    // it.
    std::span<const FamilyWrite> (*table)();
};
constexpr Language kLanguages[] = {{"Portuguese", &PortugueseTable},
                                   {"Italian", &ItalianTable},
                                   {"Danish", &DanishTable},
                                   {"Dutch", &DutchTable}};

TEST(SecondFamilyTable, TheSharedPartHoldsTheTextsCommonToTheFourTables) {
    std::set<int> shared;
    // insert() reports false for a slot already present, so a double entry in the shared part
    // fails here, before the set would hide it.
    for (const FamilyWrite& w : SecondFamilyShared()) EXPECT_TRUE(shared.insert(w.slot).second) << w.slot;
    EXPECT_EQ(shared, Slots(std::string(kFamilyEmpty) + ", " + std::string(kFamilyEnglish) + ", " +
                            std::string(kFamilyCommon)));
    const Table portuguese = Loaded(PortugueseTable());
    for (const Language& l : kLanguages) {
        const Table table = Loaded(l.table());
        // Portuguese serves as the yardstick for the others; its own turn in the loop compares it
        // with itself.
        for (int slot : shared) EXPECT_EQ(table.at(slot), portuguese.at(slot)) << l.name << ", slot " << slot;
        // A language lists no shared slot, so each shared text is written once in the program.
        for (const FamilyWrite& w : l.table())
            EXPECT_EQ(shared.count(w.slot), 0u) << l.name << ", slot " << w.slot;
    }
}

// Where a table holds the English text of its slot, it refers to the English table instead of repeating it.
TEST(SecondFamilyTable, EnglishTextsAreReferencesToTheEnglishTable) {
    std::vector<std::span<const FamilyWrite>> tables = {SecondFamilyShared()};
    for (const Language& l : kLanguages) tables.push_back(l.table());
    for (const auto& table : tables) {
        for (const FamilyWrite& w : table) {
            // References and empty texts are passed over, leaving the texts written out in the
            // tables.
            if (w.english != EnglishForm::None || w.text.empty()) continue;
            const auto en = English().find(w.slot);
            if (en == English().end()) continue;
            EXPECT_NE(w.text, en->second) << "slot " << w.slot;
            // The one-line form counts as a copy too: an English "A\nB" becomes "A B", so writing
            // out "A B" also fails.
            std::string oneLine(en->second);
            std::replace(oneLine.begin(), oneLine.end(), '\n', ' ');
            EXPECT_NE(w.text, oneLine) << "slot " << w.slot;
        }
    }
}

TEST(SecondFamilyTable, AReferenceToASlotWithoutEnglishTextYieldsNothing) {
    // The capture has to exist before the lookup, or the message would be logged unseen.
    engine::LogCapture cap;
    EXPECT_EQ(FamilyText(English(7)), "");
    EXPECT_TRUE(cap.Contains("Text slot 7 has no English text to refer to"));
}

}  // namespace
}  // namespace norvane
