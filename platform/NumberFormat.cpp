/*
 * Converts numbers to text and back with to_chars and from_chars, which ignore the locale.
 * FormatFixed first writes the double's full decimal expansion and then rounds that digit string
 * by hand, while FormatShortest leaves the choice of digits to to_chars. Both parsers share
 * NumberBody for trimming and then require from_chars to consume all that remains.
 */
#include "platform/NumberFormat.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

constexpr int kMaxDecimals = 99;
// Longest integer part of a finite double (about 1.8e308), plus sign and point.
constexpr int kMaxIntegerChars = 312;

// Fraction digits needed to write the double exactly: at most 1074, for the smallest denormal.
int ExactFractionDigits(double value) {
    if (value == 0.0) return 0;
    int exponent = 0;
    const double mantissa = std::frexp(std::fabs(value), &exponent);
    // frexp gives a mantissa in [0.5, 1), so scaling by 2^53 yields an integer that holds every
    // significant bit.
    const auto bits = static_cast<std::uint64_t>(std::ldexp(mantissa, 53));
    // The power of two of the lowest set bit; n binary places need exactly n decimals. For 0.375
    // the exponent is -1 and the bits are 3 * 2^51, so this is -1 - 53 + 51 = -3 and three digits
    // suffice.
    const int lowestBit = exponent - 53 + std::countr_zero(bits);
    return lowestBit >= 0 ? 0 : -lowestBit;
}

std::optional<std::string> NonFinite(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    return std::nullopt;
}

template <typename T>
std::string Shortest(T value) {
    if (auto text = NonFinite(value)) return *text;
    // Also catches negative zero, which to_chars would write as "-0".
    if (value == 0) return "0";
    const T magnitude = std::fabs(value);
    // The range also keeps the plain form within the buffer; 1e300 in fixed notation would need
    // 301 characters.
    const bool plain = magnitude >= static_cast<T>(1e-5) && magnitude < static_cast<T>(1e15);
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      plain ? std::chars_format::fixed : std::chars_format::scientific);
    std::string out(buffer, result.ptr);
    std::replace(out.begin(), out.end(), 'e', 'E');
    return out;
}

std::string_view TrimSpaces(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// Drops one leading '+', which from_chars does not accept; "+-1" stays invalid.
std::optional<std::string_view> NumberBody(std::string_view text) {
    text = TrimSpaces(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    return text;
}

}  // namespace

std::string NumberFormat::FormatFixed(double value, int decimals) {
    if (auto text = NonFinite(value)) return *text;
    decimals = std::clamp(decimals, 0, kMaxDecimals);

    // Write every digit exactly, then round the decimal text; printf-style rounding would
    // round ties to even and rounding twice could drift.
    const int precision = std::max(ExactFractionDigits(value), decimals + 1);
    // Sized for the longest integer part plus the chosen precision, so to_chars cannot run out of
    // room and its error code needs no check.
    std::string exact(static_cast<std::size_t>(kMaxIntegerChars + precision), '\0');
    const auto result =
        std::to_chars(exact.data(), exact.data() + exact.size(), value, std::chars_format::fixed, precision);
    exact.resize(static_cast<std::size_t>(result.ptr - exact.data()));

    std::string_view text = exact;
    const bool negative = text.front() == '-';
    if (negative) text.remove_prefix(1);
    const std::size_t point = text.find('.');
    std::string digits(text.substr(0, point));
    digits.append(text.substr(point + 1, static_cast<std::size_t>(decimals)));
    // The precision is at least decimals + 1, so this digit exists. Because the digits are exact,
    // it alone decides: 0.125 at two decimals is cut to "012", sees 5 and becomes "013", which
    // prints as "0.13".
    if (text[point + 1 + static_cast<std::size_t>(decimals)] >= '5') {
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        // The carry ran through every digit, so the number grows by one: 9.99 at one decimal goes
        // from "99" to "00" to "100", printed as "10.0".
        if (i == 0) {
            digits.insert(digits.begin(), '1');
        } else {
            ++digits[i - 1];
        }
    }

    std::string out;
    // The sign stays only if a nonzero digit survived: -0.04 at one decimal prints "0.0".
    if (negative && digits.find_first_not_of('0') != std::string::npos) out += '-';
    // Counted from the end, because a carry may have added a digit at the front.
    const std::size_t integerDigits = digits.size() - static_cast<std::size_t>(decimals);
    out.append(digits, 0, integerDigits);
    if (decimals > 0) {
        out += '.';
        out.append(digits, integerDigits);
    }
    return out;
}

std::string NumberFormat::FormatShortest(float value) {
    return Shortest(value);
}
std::string NumberFormat::FormatShortest(double value) {
    return Shortest(value);
}

double NumberFormat::RoundHalfEven(double value) {
    double whole = 0.0;
    const double fraction = std::modf(value, &whole);  // exact
    // Halving turns a tie into a quarter fraction that rounds cleanly: -3.5 becomes -1.75, then
    // -2, then -4.
    if (std::fabs(fraction) == 0.5) return 2.0 * std::round(value / 2.0);
    return std::round(value);
}

double NumberFormat::RoundHalfAwayFromZero(double value) {
    return std::round(value);
}

std::optional<float> NumberFormat::ParseFloat(std::string_view text) {
    const auto body = NumberBody(text);
    if (!body) return std::nullopt;
    float value = 0.0f;
    const auto result = std::from_chars(body->data(), body->data() + body->size(), value);
    // The pointer check rejects trailing text such as "1.5x"; isfinite rejects "inf" and "nan",
    // which from_chars accepts.
    if (result.ec != std::errc{} || result.ptr != body->data() + body->size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> NumberFormat::ParseInt(std::string_view text) {
    const auto body = NumberBody(text);
    if (!body) return std::nullopt;
    int value = 0;
    const auto result = std::from_chars(body->data(), body->data() + body->size(), value);
    // Overflow shows up in ec; "12.5" stops at the point and fails the end check.
    if (result.ec != std::errc{} || result.ptr != body->data() + body->size()) return std::nullopt;
    return value;
}

}  // namespace engine
