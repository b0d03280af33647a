/*
 * Checks Md5Hex against known lowercase hex digests, covering empty, ASCII, UTF-8 and zero-byte
 * input.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Md5.h"

namespace engine {
namespace {

TEST(Md5Test, DigestsMatchTheReferenceSuiteAndTakeUtf8Bytes) {
    // The explicit length 3 keeps the zero byte, where a plain C string would end after the a.
    const std::pair<std::string, const char*> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"S\xC3\xA9gol\xC3\xA8ne_saison3", "98a7f54d5e786a1a321030ccc016cfbd"},
        {std::string("a\0b", 3), "70350f6027bce3713f6b76473084309b"},
    };
    for (const auto& [text, digest] : cases) EXPECT_EQ(Md5Hex(text), digest) << text;
}

}  // namespace
}  // namespace engine
