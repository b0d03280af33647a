// RGBA colour with float channels in 0..1, plus hex text conversion for data files.
#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Mathf.h"

namespace engine {

// Arithmetic does not clamp, so sums and differences may leave 0..1; only ToHex brings the
// channels back into range. A default colour is opaque black.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float nr, float ng, float nb, float na = 1.0f) : r(nr), g(ng), b(nb), a(na) {}

    // Only declared here, because Color is still incomplete inside its own body; the values are
    // defined below the class.
    static const Color white;
    static const Color black;
    static const Color red;
    static const Color green;
    static const Color blue;
    static const Color yellow;
    static const Color cyan;
    static const Color magenta;
    static const Color grey;
    static const Color gray;
    static const Color clear;

    // Compares floats exactly, so a colour that went through hex text may differ from its source:
    // 0.5 comes back as 128 / 255, about 0.502.
    friend constexpr bool operator==(const Color&, const Color&) = default;
    friend constexpr Color operator+(const Color& x, const Color& y) {
        return Color(x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a);
    }
    // Alpha is subtracted too: the difference of two opaque colours has alpha 0.
    friend constexpr Color operator-(const Color& x, const Color& y) {
        return Color(x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a);
    }
    // Channel-wise tint.
    friend constexpr Color operator*(const Color& x, const Color& y) {
        return Color(x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a);
    }
    // Scales all four channels, alpha included.
    friend constexpr Color operator*(const Color& c, float s) {
        return Color(c.r * s, c.g * s, c.b * s, c.a * s);
    }
    friend constexpr Color operator*(float s, const Color& c) { return c * s; }

    // A t outside 0..1 extrapolates: from 0 to 1 at t = 1.5 a channel becomes 1.5. At t = 0 the
    // result is x.
    static constexpr Color LerpUnclamped(const Color& x, const Color& y, float t) {
        return Color(x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
                     x.a + (y.a - x.a) * t);
    }
    static constexpr Color Lerp(const Color& x, const Color& y, float t) {
        return LerpUnclamped(x, y, Mathf::Clamp01(t));
    }

    // "#RRGGBB" or "#RRGGBBAA", '#' optional, either case; anything else is nullopt.
    static std::optional<Color> FromHex(std::string_view text) {
        if (!text.empty() && text.front() == '#') text.remove_prefix(1);
        // Checked after the '#' is gone. The even length also keeps text[i + 1] in range in the
        // loop below.
        if (text.size() != 6 && text.size() != 8) return std::nullopt;
        // Alpha starts at 1, so six digits give an opaque colour.
        float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
        for (std::size_t i = 0; i < text.size(); i += 2) {
            const int hi = HexDigit(text[i]);
            const int lo = HexDigit(text[i + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            // Two digits make one byte: "80" is 8 * 16 + 0 = 128, stored as about 0.502. Dividing
            // by 255 makes "FF" exactly 1.
            channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        return Color(channels[0], channels[1], channels[2], channels[3]);
    }

    // Upper-case "#RRGGBB", or "#RRGGBBAA" with alpha; channels are clamped to 0..1 first.
    std::string ToHex(bool withAlpha = false) const {
        static constexpr char kDigits[] = "0123456789ABCDEF";
        std::string out = "#";
        const float channels[4] = {r, g, b, a};
        for (int i = 0; i < (withAlpha ? 4 : 3); ++i) {
            // Rounds to the nearest byte, so a channel read by FromHex is written back as the same
            // digits; truncation could lose a step. A channel of 0.5 gives 127.5, rounded to 128
            // and written as "80".
            const int v = static_cast<int>(std::lround(Mathf::Clamp01(channels[i]) * 255.0f));
            out += kDigits[v / 16];
            out += kDigits[v % 16];
        }
        return out;
    }

  private:
    // Returns -1 for a character that is no hex digit, which FromHex turns into nullopt.
    static constexpr int HexDigit(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }
};

// Inline lets several source files include these definitions without clashing at link time.
inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::yellow{1.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
// Black with alpha 0, so it is not equal to black or to a default colour.
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

}  // namespace engine
