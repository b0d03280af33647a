/*
 * Checks the Random generator against fixed expected sequences and against its rules for ranges,
 * state and shapes. Random keeps one state shared by all callers, so each test seeds or sets it
 * first, and again before each sequence it compares. Many checks rest on how many draws a call
 * uses: two paths that use the same number must end in the same state. Changing the algorithm or
 * the number of draws per call therefore breaks tests here even when the results still look
 * random.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/Random.h"

namespace engine {
namespace {

// Expected values come from a separate reference implementation of the algorithm.
struct Golden {
    // The three lists below each start from a fresh seed and so show the same draws in different
    // forms. For seed 0 the first draw is 4221392575: Range(0, 100) gives its remainder 75, and
    // value() gives its share of the 32-bit span, about 0.98287.
    std::int32_t seed;
    RandomState state;
    std::uint32_t next[4];
    int range[6];
    float value[3];
};

const Golden kGolden[] = {
    {0,
     {0x7B1DCDAFu, 0xE220A839u, 0xA1B965F4u, 0x6E789E6Au},
     {4221392575u, 471550101u, 1994856487u, 3703984991u},
     {75, 1, 87, 91, 10, 0},
     {0.982869625f, 0.109791294f, 0.46446377f}},
    {1,
     {0x89025CC1u, 0x910A2DECu, 0x658EEC67u, 0xBEEB8DA1u},
     {630467305u, 3845195514u, 4157481967u, 363478578u},
     {5, 14, 67, 78, 56, 5},
     {0.146792069f, 0.895279408f, 0.967989266f}},
    {42,
     {0x2FEB6E95u, 0xBDD73226u, 0xB266F103u, 0x28EFE333u},
     {1543815037u, 1481044185u, 3710778427u, 2324458198u},
     {37, 85, 27, 98, 37, 49},
     {0.359447449f, 0.34483245f, 0.863983035f}},
    {-7,
     {0x5381F515u, 0x22A3C4B1u, 0xB1485A22u, 0x22264BF6u},
     {2119384058u, 1122631373u, 2978162168u, 2716512709u},
     {58, 73, 68, 9, 61, 42},
     {0.493457556f, 0.261382967f, 0.693407416f}},
    {20261226,
     {0x8062D722u, 0x9D61C241u, 0xF0A1AE5Fu, 0xD5F0363Cu},
     {1136472167u, 3495788955u, 762519193u, 2036763869u},
     {67, 55, 93, 69, 82, 34},
     {0.264605552f, 0.813926876f, 0.177537814f}},
};

TEST(RandomTest, MatchesReferenceSequences) {
    for (const Golden& g : kGolden) {
        SCOPED_TRACE(testing::Message() << "seed " << g.seed);
        Random::InitState(g.seed);
        // Compared before any draw, so a fault in seeding shows up apart from a fault in stepping.
        EXPECT_EQ(Random::GetState(), g.state);
        for (std::uint32_t expected : g.next) EXPECT_EQ(Random::NextUInt(), expected);

        Random::InitState(g.seed);
        for (int expected : g.range) EXPECT_EQ(Random::Range(0, 100), expected);

        Random::InitState(g.seed);
        for (float expected : g.value) EXPECT_EQ(Random::value(), expected);
    }
}

TEST(RandomTest, NegativeAndFullIntRangesMatchReference) {
    Random::InitState(42);
    // The span is 7, and the first draw for seed 42, 1543815037, leaves remainder 2, hence -10 + 2
    // = -8.
    for (int expected : {-8, -5, -4, -4}) EXPECT_EQ(Random::Range(-10, -3), expected);
    Random::InitState(42);
    // The span of 4294967295 does not fit a signed int, so the offset needs unsigned arithmetic:
    // -2147483648 + 1543815037 = -603668611.
    for (int expected : {-603668611, -666439463, 1563294779})
        EXPECT_EQ(Random::Range(INT_MIN, INT_MAX), expected);
}

TEST(RandomTest, SameSeedSameSequenceAndStateResumes) {
    auto draw = [] {
        std::vector<float> out;
        for (int i = 0; i < 50; ++i)
            out.push_back(static_cast<float>(Random::Range(-1000, 1000)) + Random::value());
        return out;
    };
    Random::InitState(1234);
    const auto first = draw();
    Random::InitState(1234);
    EXPECT_EQ(draw(), first);
    Random::InitState(1235);
    EXPECT_NE(draw(), first);

    Random::InitState(99);
    // Moves one step past the seed, so the saved state is one from the middle of a sequence.
    Random::NextUInt();
    const RandomState saved = Random::GetState();
    const std::uint32_t expected = Random::NextUInt();
    // Moves the generator elsewhere, so only SetState can bring the expected draw back.
    Random::InitState(5);
    Random::SetState(saved);
    EXPECT_EQ(Random::NextUInt(), expected);
}

TEST(RandomTest, EmptyRangeReturnsMinAndStillAdvances) {
    // Covers an empty range and two reversed ones; for the last, max - min would overflow an int.
    for (const auto& [min, max] : {std::pair{5, 5}, std::pair{7, -3}, std::pair{INT_MAX, INT_MIN}}) {
        SCOPED_TRACE(testing::Message() << min << ".." << max);
        Random::InitState(77);
        EXPECT_EQ(Random::Range(min, max), min);
        const std::uint32_t afterEmpty = Random::NextUInt();
        Random::InitState(77);
        // Skips one draw by hand. The two sequences match only if the empty range used up exactly
        // one draw as well.
        Random::NextUInt();
        EXPECT_EQ(afterEmpty, Random::NextUInt());
    }
}

TEST(RandomTest, IntRangesStayInBounds) {
    Random::InitState(2024);
    bool sawLow = false;
    bool sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        EXPECT_EQ(Random::Range(5, 6), 5);
        const int v = Random::Range(-3, 2);
        EXPECT_GE(v, -3);
        EXPECT_LT(v, 2);
        sawLow = sawLow || v == -3;
        // The upper bound is exclusive, so 1 is the highest result of Range(-3, 2). Both ends must
        // turn up within the 2000 rounds.
        sawHigh = sawHigh || v == 1;
        const int wide = Random::Range(INT_MIN, INT_MAX);
        EXPECT_LT(wide, INT_MAX);
        const int top = Random::Range(INT_MAX - 1, INT_MAX);
        EXPECT_EQ(top, INT_MAX - 1);
    }
    EXPECT_TRUE(sawLow);
    EXPECT_TRUE(sawHigh);
}

TEST(RandomTest, FloatRangeReachesBothEnds) {
    // x = 0 and w = 0 make the next output 0; w = 0xFFFFE000 makes it 0xFFFFFFFF.
    Random::SetState({0, 1, 1, 0});
    EXPECT_EQ(Random::value(), 0.0f);
    Random::SetState({0, 1, 1, 0xFFFFE000u});
    // Unlike the int ranges, value() includes its upper end, so callers must allow for exactly
    // 1.0.
    EXPECT_EQ(Random::value(), 1.0f);

    Random::SetState({0, 1, 1, 0});
    EXPECT_EQ(Random::Range(2.0f, 5.0f), 2.0f);
    Random::SetState({0, 1, 1, 0xFFFFE000u});
    EXPECT_EQ(Random::Range(2.0f, 5.0f), 5.0f);
    Random::SetState({0, 1, 1, 0xFFFFE000u});
    // Reversed float bounds are not treated as empty: the highest draw lands on the second
    // argument, here 2.
    EXPECT_EQ(Random::Range(5.0f, 2.0f), 2.0f);

    Random::InitState(8);
    for (int i = 0; i < 1000; ++i) {
        const float v = Random::Range(-1.5f, 2.5f);
        EXPECT_GE(v, -1.5f);
        EXPECT_LE(v, 2.5f);
    }
}

TEST(RandomTest, AllZeroStateDoesNotStick) {
    // A state of four zero words could produce zeros forever, so SetState must replace it with
    // another state.
    Random::SetState({});
    EXPECT_NE(Random::GetState(), RandomState{});
    // A single zero is a legal output, so three draws are combined and only all of them being zero
    // fails.
    EXPECT_NE(Random::NextUInt() | Random::NextUInt() | Random::NextUInt(), 0u);
}

TEST(RandomTest, InsideShapesUseFixedDrawsAndStayInside) {
    Random::InitState(31);
    Random::insideUnitSphere();
    const RandomState afterSphere = Random::GetState();
    Random::InitState(31);
    // The sphere takes exactly three draws and the circle two, whatever the values. Redrawing
    // points that fall outside would make the count vary and shift every later result for a seed.
    for (int i = 0; i < 3; ++i) Random::value();
    EXPECT_EQ(Random::GetState(), afterSphere);

    Random::InitState(31);
    Random::insideUnitCircle();
    const RandomState afterCircle = Random::GetState();
    Random::InitState(31);
    Random::value();
    Random::value();
    EXPECT_EQ(Random::GetState(), afterCircle);

    Random::InitState(32);
    Vector3 sum;
    for (int i = 0; i < 5000; ++i) {
        const Vector3 p = Random::insideUnitSphere();
        // The small margin allows for float rounding on points at the very edge.
        EXPECT_LE(p.magnitude(), 1.0f + 1e-6f);
        sum += p;
        EXPECT_LE(Random::insideUnitCircle().magnitude(), 1.0f + 1e-6f);
    }
    // Points fill the ball rather than one side of it.
    EXPECT_LT((sum / 5000.0f).magnitude(), 0.05f);
}

}  // namespace
}  // namespace engine
