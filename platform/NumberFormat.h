// Locale-independent number text: fixed decimals, shortest round-trip output and strict parsing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class NumberFormat {
  public:
    // Fixed decimals, rounded half away from zero on the exact decimal value of the
    // double (1.005 is really 1.00499..., so it gives "1.00"); never prints "-0".
    // decimals is clamped to 0..99. NaN and infinities print as "NaN", "Infinity", "-Infinity".
    static std::string FormatFixed(double value, int decimals);

    // Shortest text that reads back as the same value: "2", "0.5", "0.1", "-3.25".
    // Plain decimals for magnitudes in [1e-5, 1e15), otherwise "1E+15" style; zero is "0".
    static std::string FormatShortest(float value);
    static std::string FormatShortest(double value);

    static double RoundHalfEven(double value);
    static double RoundHalfAwayFromZero(double value);

    // The whole text must be a number, optionally with a leading '+' and surrounding ASCII
    // spaces. Out-of-range, NaN and infinite values are rejected.
    static std::optional<float> ParseFloat(std::string_view text);
    static std::optional<int> ParseInt(std::string_view text);
};

}  // namespace engine
