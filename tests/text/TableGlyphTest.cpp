// The game's fonts draw every character that the Russian, Turkish and Chinese tables can put on screen.
#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string>

#include "support/ChildProcess.h"
#include "support/RunProcess.h"
#include "support/TestAssets.h"
#include "tests/text/TableChecks.h"
#include "text/LocalisationCH_Table.h"
#include "text/LocalisationRU_Table.h"
#include "text/LocalisationTU_Table.h"

namespace norvane {
namespace {

using testing_support::ChildProcess;

// Inverse of table_checks::Decode for well-formed text: the size of the code point picks the
// shortest form, one to four bytes.
std::string Utf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // U+683C takes this branch: 0x683C >> 12 is 6, giving E6, then the two six-bit groups 0x20
        // and 0x3C give A0 and BC.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

TEST(TableGlyphs, EveryCharacterOfTheTablesHasAGlyph) {
    std::set<char32_t> characters;
    // The set keeps one copy of a character shared by several texts; spaces and control characters
    // such as line breaks are left out.
    for (std::span<const TextSlot> table : {RussianTable(), TurkishTable(), ChineseTable()})
        for (const TextSlot& w : table)
            for (char32_t c : table_checks::Decode(w.text))
                if (c > U' ') characters.insert(c);
    // The ability card adds this unit word after a range under Chinese.
    characters.insert(U'\u683C');
    std::string sample;
    for (char32_t c : characters) sample += Utf8(c);

    // Declared before the child process, so it is destroyed after it.
    testing_support::TempDir dir;
    const auto out = dir.path() / "out.txt";
    ChildProcess game;
    // A failed start ends the test here, before Wait is called.
    ASSERT_TRUE(game.Start(testing_support::GameBinary(),
                           {"--glyph-check", sample, "--data-dir", dir.path().string()},
                           ChildProcess::Environment({}), out));
    // Wait comes before the read, so the report is read only once the game has ended.
    const int exitCode = game.Wait();
    const std::string report = ChildProcess::ReadFile(out);
    EXPECT_EQ(exitCode, 0) << report;
    // A zero exit code alone would also pass a run that never reached the glyph check.
    EXPECT_NE(report.find("every character has a glyph"), std::string::npos) << report;
}

}  // namespace
}  // namespace norvane
