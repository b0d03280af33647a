/*
 * Escapes and unescapes text for URLs and checks that bytes form well-formed UTF-8. Both
 * conversions work byte by byte and know nothing of characters, so decoded text may be invalid
 * UTF-8 until IsValidUtf8 has passed it. QueryString builds on PercentEncode for its values.
 */
#include "platform/Url.h"

namespace engine {

std::string PercentEncode(std::string_view value) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    for (char ch : value) {
        // Where char is signed, bytes from 0x80 up are negative and would index hex out of range.
        const auto c = static_cast<unsigned char>(ch);
        const bool kept = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                          c == '-' || c == '.' || c == '_' || c == '~';
        if (kept) {
            out += ch;
        } else {
            out += '%';
            // High four bits first: a space, 0x20, becomes %20.
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::string PercentDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0) {
            // "%41" gives 4 * 16 + 1 = 65, the letter A. A cut-off "%4" at the end fails the
            // length test and is copied as text.
            out += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        int len = 0;
        // Range of the first continuation byte. Some lead bytes narrow it: E0 needs A0 or more and
        // F0 needs 90 or more (overlong), ED stops at 9F (surrogates), F4 at 8F (above the
        // maximum).
        unsigned lo = 0x80, hi = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            len = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 2;
            if (c == 0xE0) lo = 0xA0;
            if (c == 0xED) hi = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 3;
            if (c == 0xF0) lo = 0x90;
            if (c == 0xF4) hi = 0x8F;
        } else {
            return false;
        }
        // i + len is the index of the sequence's last byte, so a sequence cut off by the end of
        // the text is refused before it is read.
        if (i + static_cast<std::size_t>(len) >= n) return false;
        for (int k = 1; k <= len; ++k) {
            const auto d = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if (d < (k == 1 ? lo : 0x80u) || d > (k == 1 ? hi : 0xBFu)) return false;
        }
        i += static_cast<std::size_t>(len) + 1;
    }
    return true;
}

std::string QueryString(const std::vector<std::pair<std::string, std::string>>& pairs) {
    std::string q;
    for (const auto& [key, value] : pairs) {
        // No pairs give an empty string, without a lone "?".
        q += q.empty() ? '?' : '&';
        q += key;
        q += '=';
        q += PercentEncode(value);
    }
    return q;
}

}  // namespace engine
