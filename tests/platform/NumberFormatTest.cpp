/*
 * Fixes how numbers turn into text and back, independent of any locale's decimal comma. Fixed
 * formatting rounds on the exact binary value, shortest formatting gives digits that read back to
 * the same number, and the parsers return an empty optional for text they can't take whole. One
 * test joins the two directions by parsing what FormatShortest wrote.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "platform/NumberFormat.h"

namespace engine {
namespace {

struct FixedCase {
    double value;
    int decimals;
    const char* expected;
};

TEST(NumberFormatTest, FixedRoundsHalfAwayOnTheExactValue) {
    // A true tie such as 0.125 moves away from zero to 0.13. A result that rounds to zero loses
    // its minus sign, so -0.4 gives 0, and a negative count of decimals acts like 0.
    const FixedCase cases[] = {
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {0.5, 0, "1"},
        {1.5, 0, "2"},
        {0.125, 2, "0.13"},
        {-1.25, 1, "-1.3"},
        {1.005, 2, "1.00"},   // really 1.00499999999999989...
        {9.995, 2, "9.99"},   // really 9.99499999999999921...
        {99.95, 1, "100.0"},  // really 99.9500000000000028...
        {999.5, 0, "1000"},
        {-0.4, 0, "0"},
        {-0.004, 2, "0.00"},
        {-0.0, 1, "0.0"},
        {0.0, 3, "0.000"},
        {3.0, 2, "3.00"},
        {123456789.0, 2, "123456789.00"},
        {1e20, 0, "100000000000000000000"},
        {0.1, 20, "0.10000000000000000555"},
        {2.675, 2, "2.67"},  // really 2.67499999999999982...
        {0.045, 2, "0.04"},  // really 0.04499999999999999833...
        {5e-324, 3, "0.000"},
        {7.25, -1, "7"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberFormat::FormatFixed(c.value, c.decimals), c.expected)
            << c.value << " F" << c.decimals;
    }
    EXPECT_EQ(NumberFormat::FormatFixed(std::numeric_limits<double>::quiet_NaN(), 2), "NaN");
    EXPECT_EQ(NumberFormat::FormatFixed(-std::numeric_limits<double>::infinity(), 2), "-Infinity");
}

TEST(NumberFormatTest, ShortestReadsBackTheSameValue) {
    // The digits depend on the type: 0.1f prints as 0.1 here, but the same value widened to double
    // needs 0.10000000149011612 below. Exponents start at 1E+15 for large values, and 0.00001 is
    // still written out while 1e-6 is not.
    const std::pair<float, const char*> floats[] = {
        {2.0f, "2"},
        {0.5f, "0.5"},
        {0.1f, "0.1"},
        {-3.25f, "-3.25"},
        {100000.0f, "100000"},
        {123456.7f, "123456.7"},
        {16777216.0f, "16777216"},
        {0.00001f, "0.00001"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {1e15f, "1E+15"},
        {1e-6f, "1E-06"},
    };
    for (const auto& [value, expected] : floats)
        EXPECT_EQ(NumberFormat::FormatShortest(value), expected) << value;

    const std::pair<double, const char*> doubles[] = {
        {0.1, "0.1"}, {1.0 / 3.0, "0.3333333333333333"}, {1e14, "100000000000000"},
        {-2.0, "-2"}, {0.1f, "0.10000000149011612"},     {2.5e-7, "2.5E-07"},
    };
    for (const auto& [value, expected] : doubles)
        EXPECT_EQ(NumberFormat::FormatShortest(value), expected) << value;

    // The last two values lie near the largest and the smallest normal float, where lost digits or
    // a range error would show first.
    for (float value : {0.3f, 1.0f / 3.0f, 1234.5678f, -98765.43f, 3.4e38f, 1.2e-38f}) {
        EXPECT_EQ(NumberFormat::ParseFloat(NumberFormat::FormatShortest(value)), value) << value;
    }
}

TEST(NumberFormatTest, RoundingModes) {
    // The three arrays are matched by index, so a new input needs an entry in both result arrays.
    // 0.49999999999999994 plus 0.5 rounds to 1 in double, so adding a half and flooring would
    // fail.
    const double inputs[] = {2.5, 3.5, -2.5, -3.5, 0.5, -0.5, 2.4, 2.6, -2.6, 0.49999999999999994, 4.0};
    const double halfEven[] = {2, 4, -2, -4, 0, 0, 2, 3, -3, 0, 4};
    const double halfAway[] = {3, 4, -3, -4, 1, -1, 2, 3, -3, 0, 4};
    for (std::size_t i = 0; i < std::size(inputs); ++i) {
        EXPECT_EQ(NumberFormat::RoundHalfEven(inputs[i]), halfEven[i]) << inputs[i];
        EXPECT_EQ(NumberFormat::RoundHalfAwayFromZero(inputs[i]), halfAway[i]) << inputs[i];
    }
}

TEST(NumberFormatTest, ParseFloatIsStrict) {
    const std::pair<const char*, float> good[] = {
        {"1.5", 1.5f}, {"  2 ", 2.0f}, {"+3.25", 3.25f}, {"-0.5", -0.5f}, {"1e3", 1000.0f}, {".25", 0.25f},
    };
    for (const auto& [text, expected] : good) EXPECT_EQ(NumberFormat::ParseFloat(text), expected) << text;
    // Spaces around a number are accepted, but tabs and newlines are not. 1e99 is well formed yet
    // too large for a float, so it is refused instead of becoming infinity.
    for (const char* bad :
         {"", "   ", "1.5x", "abc", "+-1", "++1", "1,5", "\t1", "1\n", "nan", "inf", "1e99", "- 1"}) {
        EXPECT_EQ(NumberFormat::ParseFloat(bad), std::nullopt) << bad;
    }
}

TEST(NumberFormatTest, ParseIntIsStrict) {
    const std::pair<const char*, int> good[] = {
        {"42", 42},
        {" -7 ", -7},
        {"+5", 5},
        {"0", 0},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
    };
    for (const auto& [text, expected] : good) EXPECT_EQ(NumberFormat::ParseInt(text), expected) << text;
    // 2147483648 is one past the largest int and must be refused, not wrapped or clamped.
    for (const char* bad : {"", "+", "-", "++1", "+-1", "2147483648", "4.0", "0x10", "1 2", "12a", "\t3"}) {
        EXPECT_EQ(NumberFormat::ParseInt(bad), std::nullopt) << bad;
    }
}

}  // namespace
}  // namespace engine
