/*
 * Checks, in a temporary directory, how text files are read and replaced.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/TextFile.h"
#include "support/TestAssets.h"

namespace engine {
namespace {

TEST(TextFileTest, ReadsLinesJoinedAndReplacesWholeFiles) {
    testing_support::TempDir dir;
    const auto file = dir.path() / "f.txt";
    EXPECT_FALSE(ReadTextFile(file));
    // Content, then what is read: the final line break goes, CRLF becomes a newline, inner blank
    // lines stay, and an empty file reads as empty text.
    const std::pair<std::string, std::string> cases[] = {
        {"one", "one"}, {"one\n", "one"}, {"a\r\nb\r\n", "a\nb"}, {"a\n\nb", "a\n\nb"}, {"", ""}};
    for (const auto& [content, read] : cases) {
        ASSERT_TRUE(ReplaceFile(file, content));
        EXPECT_EQ(ReadTextFile(file), read);
    }
    EXPECT_FALSE(ReplaceFile(dir.path() / "missing" / "f.txt", "x"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "missing"));
}

}  // namespace
}  // namespace engine
