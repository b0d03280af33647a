/*
 * Checks sprites that are drawn from a name of the form Gen/shape/colour. FromName parses the name
 * into an optional sprite, and Pixels renders it as a square of RGBA bytes, from which the shape
 * tests sample single points through At. Names that are malformed must give no sprite and one log
 * line, while names without the prefix are turned down silently. The last test puts the names
 * found in the game's JSON files through the same parser.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/GeneratedSprite.h"
#include "platform/Log.h"
#include "platform/Paths.h"

using engine::GeneratedSprite;

namespace {

struct Pixel {
    int r, g, b, a;
};

// The pixel under (u, v), both from -1 to 1 with v upwards.
Pixel At(const std::vector<std::uint8_t>& pixels, float u, float v) {
    constexpr int n = GeneratedSprite::kSize;
    // Maps -1 to 1 onto 0 to n, so u = 0 gives n / 2. A u of exactly 1 would give n, one past the
    // last column, so callers stay inside the range.
    const int x = static_cast<int>((u + 1.0f) * 0.5f * n);
    // Row 0 is the top, so v is turned round: 0.97 lands 1.5 percent of the way down.
    const int y = static_cast<int>((1.0f - v) * 0.5f * n);
    const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * n + static_cast<std::size_t>(x)) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// At does no range check, so all coordinates here must lie strictly between -1 and 1.
struct ShapeCase {
    const char* name;
    float inU, inV;    // a point well inside the shape
    float outU, outV;  // a point well outside it that a neighbouring shape would cover
};

class GeneratedSpriteShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(GeneratedSpriteShapes, FillTheShapeWithTheNamedColourOnATransparentGround) {
    const ShapeCase& c = GetParam();
    // The digits mix upper and lower case, and both must be read.
    const std::optional<GeneratedSprite> sprite = GeneratedSprite::FromName(std::string("Gen/") + c.name + "/4A90d9");
    ASSERT_TRUE(sprite);
    const std::vector<std::uint8_t> pixels = sprite->Pixels();
    // Fatal on failure, because At indexes the buffer without looking at its size.
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(GeneratedSprite::kSize * GeneratedSprite::kSize * 4));

    const Pixel in = At(pixels, c.inU, c.inV);
    EXPECT_EQ(in.r, 0x4A);
    EXPECT_EQ(in.g, 0x90);
    EXPECT_EQ(in.b, 0xD9);
    EXPECT_EQ(in.a, 255);
    EXPECT_EQ(At(pixels, c.outU, c.outV).a, 0);
    // No shape reaches the corners of its square.
    EXPECT_EQ(At(pixels, -0.97f, 0.97f).a, 0);
    EXPECT_EQ(At(pixels, 0.97f, -0.97f).a, 0);
}

// An outside point tells similar shapes apart. For the Diamond, (0.6, 0.6) has |u| + |v| = 1.2,
// past a diamond that reaches 1, yet it is only 0.85 from the centre, where a disc would cover it.
// The function at the end names each case after its shape, so the names must be unique and free of
// punctuation.
INSTANTIATE_TEST_SUITE_P(Shapes, GeneratedSpriteShapes,
                         ::testing::Values(ShapeCase{"Disc", 0.0f, 0.0f, 0.8f, 0.8f},
                                           ShapeCase{"Circle", 0.0f, 0.9f, 0.75f, 0.75f},
                                           ShapeCase{"Square", 0.75f, 0.75f, 0.0f, 0.95f},
                                           ShapeCase{"Diamond", 0.4f, 0.4f, 0.6f, 0.6f},
                                           ShapeCase{"Triangle", -0.8f, -0.7f, 0.6f, 0.5f},
                                           ShapeCase{"Star", 0.0f, 0.8f, 0.35f, 0.48f},
                                           ShapeCase{"Hex", 0.0f, 0.9f, 0.8f, 0.6f},
                                           ShapeCase{"Cross", 0.0f, 0.8f, 0.6f, 0.6f},
                                           ShapeCase{"Ring", 0.8f, 0.0f, 0.0f, 0.0f},
                                           // Each arrow's head spreads on its own side only.
                                           ShapeCase{"ArrowUp", 0.5f, 0.3f, 0.5f, -0.3f},
                                           ShapeCase{"ArrowDown", 0.5f, -0.3f, 0.5f, 0.3f},
                                           ShapeCase{"ArrowLeft", -0.3f, 0.5f, 0.3f, 0.5f},
                                           ShapeCase{"ArrowRight", 0.3f, 0.5f, -0.3f, 0.5f}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(GeneratedSpriteTest, EdgesArePartlyTransparent) {
    const std::vector<std::uint8_t> pixels = GeneratedSprite(GeneratedSprite::Shape::Disc, 255, 255, 255).Pixels();
    int soft = 0;
    // Alpha is the fourth byte of each pixel, hence the start at 3. Each comparison adds 0 or 1,
    // which counts the pixels that are neither clear nor solid.
    for (std::size_t i = 3; i < pixels.size(); i += 4) soft += pixels[i] > 0 && pixels[i] < 255;
    EXPECT_GT(soft, 0);
}

TEST(GeneratedSpriteTest, MalformedNamesAreRefusedWithOneLineAndOtherNamesSilently) {
    struct Case {
        const char* name;
        const char* line;
    };
    // Both length and digits count: FF000080 has eight valid digits, and #F0000 has six characters
    // of which one is no digit. A missing colour gives the same message as a bad one.
    const Case cases[] = {
        {"Gen/Blob/FF0000", "Sprite 'Gen/Blob/FF0000': unknown shape 'Blob'; drawn as a plain rectangle"},
        {"Gen/Disc/GG0000",
         "Sprite 'Gen/Disc/GG0000': the colour must be six hex digits (RRGGBB); drawn as a plain rectangle"},
        {"Gen/Disc/FF000080",
         "Sprite 'Gen/Disc/FF000080': the colour must be six hex digits (RRGGBB); drawn as a plain rectangle"},
        {"Gen/Disc/#F0000",
         "Sprite 'Gen/Disc/#F0000': the colour must be six hex digits (RRGGBB); drawn as a plain rectangle"},
        {"Gen/Disc", "Sprite 'Gen/Disc': the colour must be six hex digits (RRGGBB); drawn as a plain rectangle"},
    };
    for (const Case& c : cases) {
        engine::LogCapture cap;
        // True even for a name that FromName refuses: the answer does not depend on the shape or
        // colour being valid.
        EXPECT_TRUE(GeneratedSprite::IsGenerated(c.name));
        EXPECT_FALSE(GeneratedSprite::FromName(c.name)) << c.name;
        EXPECT_EQ(cap.Lines().size(), 1u) << c.name;
        EXPECT_TRUE(cap.Contains(c.line)) << c.name;
    }
    engine::LogCapture cap;
    EXPECT_FALSE(GeneratedSprite::IsGenerated("UI/ButtonFrame"));
    EXPECT_FALSE(GeneratedSprite::FromName("UI/ButtonFrame"));
    EXPECT_TRUE(cap.Lines().empty());
}

// A mistyped shape or colour in a data file would draw as a plain rectangle; catch it here.
TEST(GeneratedSpriteTest, EveryGeneratedNameInTheGameDataIsWellFormed) {
    // Group 1 is the JSON string without its quotes, and it must start with Gen/.
    const std::regex name("\"(Gen/[^\"]*)\"");
    int found = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(engine::Paths::AssetDir())) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        // The regex iterator refers to the text it searches, so the text needs a variable that
        // outlives the loop.
        const std::string s = text.str();
        for (std::sregex_iterator m(s.begin(), s.end(), name), end; m != end; ++m) {
            ++found;
            EXPECT_TRUE(GeneratedSprite::FromName((*m)[1].str())) << (*m)[1].str() << " in " << entry.path();
        }
    }
    // Without this the test would pass if the folder or the pattern no longer matched anything.
    EXPECT_GT(found, 0);
}

}  // namespace
