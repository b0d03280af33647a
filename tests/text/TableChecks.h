// Helpers shared by the figures tests of the translated tables: slot ranges, code points, placeholders,
// markup.
#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "text/LocalisationEN_Table.h"
#include "text/TextSlot.h"

namespace norvane::table_checks {

using Table = std::map<int, std::string_view>;

// A later write of a slot replaces the earlier one, as a load would.
inline Table BySlot(std::span<const TextSlot> table) {
    Table m;
    for (const TextSlot& w : table) m[w.slot] = w.text;
    return m;
}

inline const Table& English() {
    static const Table english = BySlot(EnglishTable());
    return english;
}

// "1-3, 7" -> {1, 2, 3, 7}
inline std::set<int> Slots(std::string_view ranges) {
    std::set<int> out;
    std::size_t i = 0;
    auto number = [&] {
        int n = 0;
        while (i < ranges.size() && ranges[i] >= '0' && ranges[i] <= '9') n = n * 10 + (ranges[i++] - '0');
        return n;
    };
    while (i < ranges.size()) {
        const int first = number();
        int last = first;
        if (i < ranges.size() && ranges[i] == '-') {
            ++i;
            last = number();
        }
        for (int s = first; s <= last; ++s) out.insert(s);
        while (i < ranges.size() && (ranges[i] == ',' || ranges[i] == ' ')) ++i;
    }
    return out;
}

template <typename Pred>
std::set<int> SlotsWhere(const Table& table, Pred pred) {
    std::set<int> out;
    for (const auto& [slot, text] : table)
        if (pred(text)) out.insert(slot);
    return out;
}

// Code points of a UTF-8 text; a malformed sequence yields U+FFFD, which no text may contain.
inline std::u32string Decode(std::string_view s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto lead = static_cast<unsigned char>(s[i]);
        const std::size_t extra = lead < 0x80           ? 0
                                  : (lead >> 5) == 0x6  ? 1
                                  : (lead >> 4) == 0xE  ? 2
                                  : (lead >> 3) == 0x1E ? 3
                                                        : 9;
        char32_t c = extra == 0 ? lead : lead & (0x3Fu >> extra);
        bool ok = extra <= 3 && i + extra < s.size();
        for (std::size_t k = 1; ok && k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(s[i + k]);
            ok = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3Fu);
        }
        out.push_back(ok ? c : U'\uFFFD');
        i += ok ? extra + 1 : 1;
    }
    return out;
}

// Placeholder names in order of appearance: "$param" followed by at most one digit.
inline std::vector<std::string> Placeholders(std::string_view text) {
    std::vector<std::string> out;
    for (std::size_t at = text.find("$param"); at != std::string_view::npos;
         at = text.find("$param", at + 1)) {
        std::string name = "$param";
        if (at + 6 < text.size() && text[at + 6] >= '0' && text[at + 6] <= '9') name += text[at + 6];
        out.push_back(name);
    }
    return out;
}

inline std::set<std::string> PlaceholderNames(std::string_view text) {
    const auto all = Placeholders(text);
    return {all.begin(), all.end()};
}

// What is left of a text once its placeholders are taken out.
inline std::string WithoutPlaceholders(std::string_view text) {
    std::string rest(text);
    for (std::size_t at = rest.find("$param"); at != std::string::npos; at = rest.find("$param")) {
        std::size_t len = 6;
        if (at + 6 < rest.size() && rest[at + 6] >= '0' && rest[at + 6] <= '9') ++len;
        rest.erase(at, len);
    }
    return rest;
}

// Every "<...>" of a text in order.
inline std::vector<std::string> Tags(std::string_view text) {
    std::vector<std::string> out;
    for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
        const std::size_t end = text.find('>', at);
        if (end == std::string_view::npos) {
            out.emplace_back(text.substr(at));
            break;
        }
        out.emplace_back(text.substr(at, end - at + 1));
    }
    return out;
}

// Every tag is one the interface knows, and each closes the last one opened.
inline bool WellFormedMarkup(std::string_view text) {
    static const std::map<std::string, std::string> kOpen = {
        {"<color=#ff9600>", "</color>"}, {"<color=#f0e8e1>", "</color>"}, {"<color=maroon>", "</color>"},
        {"<size=40>", "</size>"},        {"<size=30>", "</size>"},        {"<b>", "</b>"}};
    std::vector<std::string> open;
    for (const std::string& tag : Tags(text)) {
        if (const auto it = kOpen.find(tag); it != kOpen.end()) {
            open.push_back(it->second);
        } else if (!open.empty() && open.back() == tag) {
            open.pop_back();
        } else {
            return false;
        }
    }
    return open.empty();
}

inline int LineBreaks(std::string_view text) {
    int n = 0;
    for (char c : text) n += c == '\n';
    return n;
}

// The text as shown, without its tags, its placeholders and the two names kept in Latin letters.
inline std::string VisibleWords(std::string_view text) {
    std::string rest = WithoutPlaceholders(text);
    for (std::size_t at = rest.find('<'); at != std::string::npos; at = rest.find('<')) {
        const std::size_t end = rest.find('>', at);
        rest.erase(at, end == std::string::npos ? std::string::npos : end - at + 1);
    }
    for (std::string_view name : {"Norvane", "Brenwics"})
        for (std::size_t at = rest.find(name); at != std::string::npos; at = rest.find(name))
            rest.erase(at, name.size());
    return rest;
}

inline bool HasLatinLetter(std::string_view text) {
    for (char c : VisibleWords(text))
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
    return false;
}

// Characters that would show as nothing or break a line where no one sees a reason.
inline bool HasInvisibleCharacter(std::string_view text) {
    for (char32_t c : Decode(text))
        if (c == U'\u00AD' || c == U'\u200B' || c == U'\u200C' || c == U'\u200D' || c == U'\uFEFF' ||
            c == U'\r' || c == U'\t' || c == U'\uFFFD')
            return true;
    return false;
}

}  // namespace norvane::table_checks
