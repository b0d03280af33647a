// Helpers shared by the language table tests: slot ranges, code points, placeholders, markup, loading a
// language and a scene of labels.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Localisation.h"
#include "foundation/SolidPlayerPrefs.h"
#include "text/LocalisationEN_Table.h"
#include "text/TextSlot.h"

namespace norvane::table_checks {

using Table = std::map<int, std::string_view>;

// Every table test checks that each slot is written once, so the first write is the only one.
inline Table BySlot(std::span<const TextSlot> table) {
    Table m;
    for (const TextSlot& w : table) m.emplace(w.slot, w.text);
    return m;
}

inline const Table& English() {
    static const Table english = BySlot(EnglishTable());
    return english;
}

inline std::set<int> EnglishSlots() {
    std::set<int> out;
    for (const auto& [slot, text] : English()) out.insert(slot);
    return out;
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

// Works on tables of views and on loaded tables of strings alike.
template <typename Map, typename Pred>
std::set<int> SlotsWhere(const Map& table, Pred pred) {
    std::set<int> out;
    for (const auto& [slot, text] : table)
        if (pred(text)) out.insert(slot);
    return out;
}

inline bool Has(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

template <typename Map>
std::set<int> SlotsContaining(const Map& table, std::string_view piece) {
    return SlotsWhere(table, [piece](std::string_view t) { return Has(t, piece); });
}

// Non-overlapping: "\n\n\n" holds one "\n\n".
inline std::size_t Count(std::string_view text, std::string_view piece) {
    std::size_t n = 0;
    for (std::size_t at = text.find(piece); at != text.npos; at = text.find(piece, at + piece.size())) ++n;
    return n;
}

// Overlapping: "   " holds two "  ".
inline std::size_t Occurrences(std::string_view text, std::string_view part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++n;
    return n;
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

// The text with each numbered placeholder given a value, as a share text is sent.
inline std::string FillPlaceholders(std::string_view text, std::string_view value) {
    std::string out(text);
    for (const char* name : {"$param1", "$param2", "$param3", "$param4"})
        for (std::size_t at = out.find(name); at != std::string::npos; at = out.find(name))
            out.replace(at, 7, value);
    return out;
}

// Every "<...>" of a text in order; an unclosed "<" yields the rest of the text, which no check accepts.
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

// Every tag closed in order by its own closing tag, whatever its name.
inline bool Balanced(const std::vector<std::string>& tags) {
    std::vector<std::string> open;
    for (const std::string& t : tags) {
        if (t.rfind("</", 0) != 0) {
            open.push_back(t.substr(1, t.find_first_of("=>") - 1));
        } else {
            if (open.empty() || t != "</" + open.back() + ">") return false;
            open.pop_back();
        }
    }
    return open.empty();
}

// The opening tags the interface knows.
inline constexpr std::string_view kInterfaceTags[] = {"<color=#ff9600>", "<color=#f0e8e1>", "<color=maroon>",
                                                      "<size=40>",       "<size=30>",       "<b>"};
// The smaller heading size that the French, Spanish and German tests also accept.
inline constexpr std::string_view kSmallHeading[] = {"<size=38>"};

// Every tag is one the interface knows (or one of `alsoKnown`), and each closes the last one opened.
inline bool WellFormedMarkup(std::string_view text, std::span<const std::string_view> alsoKnown = {}) {
    const std::vector<std::string> tags = Tags(text);
    for (const std::string& tag : tags) {
        if (tag.rfind("</", 0) == 0) continue;
        auto is = [&tag](std::string_view k) { return tag == k; };
        if (std::none_of(std::begin(kInterfaceTags), std::end(kInterfaceTags), is) &&
            std::none_of(alsoKnown.begin(), alsoKnown.end(), is))
            return false;
    }
    return Balanced(tags);
}

// The pieces of a text between an orange opening tag and its closing tag.
inline std::vector<std::string> Highlighted(std::string_view text) {
    std::vector<std::string> out;
    constexpr std::string_view kOrange = "<color=#ff9600>";
    for (std::size_t at = text.find(kOrange); at != text.npos; at = text.find(kOrange, at + 1)) {
        const std::size_t from = at + kOrange.size();
        out.emplace_back(text.substr(from, text.find("</color>", from) - from));
    }
    return out;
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

// Restores every slot of the text list when a test ends, so tests do not see each other's languages.
class ScopedTextList {
  public:
    ScopedTextList() {
        for (int s = 0; s < TextList::kSlots; ++s) saved_.push_back(Localisation::Ltxt[s]);
    }
    ~ScopedTextList() {
        for (int s = 0; s < TextList::kSlots; ++s)
            Localisation::Ltxt.Set(s, saved_[static_cast<std::size_t>(s)]);
    }
    ScopedTextList(const ScopedTextList&) = delete;
    ScopedTextList& operator=(const ScopedTextList&) = delete;

  private:
    std::vector<std::string> saved_;
};

// Stands in for a screen of localised labels: each label shows one slot and reads it again when the
// language changes, as the interface's labels do.
class LabelScene {
  public:
    explicit LabelScene(const std::set<int>& slots) : slots_(slots.begin(), slots.end()) {
        Refresh();
        Localisation::onChangementLangueE.Add(this, [this] { Refresh(); });
    }
    ~LabelScene() { Localisation::onChangementLangueE.Remove(this); }
    LabelScene(const LabelScene&) = delete;
    LabelScene& operator=(const LabelScene&) = delete;

    std::map<int, std::string> Shown() const {
        std::map<int, std::string> out;
        for (std::size_t i = 0; i < slots_.size(); ++i) out.emplace(slots_[i], shown_[i]);
        return out;
    }

  private:
    void Refresh() {
        shown_.clear();
        for (int slot : slots_) shown_.push_back(Localisation::Ltxt[slot]);
    }
    std::vector<int> slots_;
    std::vector<std::string> shown_;
};

// Stores a language key and loads it, as the options screen does.
inline void SwitchTo(std::string_view key) {
    SolidPlayerPrefs::SetString("Langue", key);
    Localisation::ChargementLangue();
}

// The table holds `size` writes, no slot twice, and writes exactly `slots`.
inline void ExpectWritesEachSlotOnce(std::span<const TextSlot> table, std::size_t size,
                                     const std::set<int>& slots, std::string_view language) {
    EXPECT_EQ(table.size(), size) << language;
    std::set<int> written;
    for (const TextSlot& w : table)
        EXPECT_TRUE(written.insert(w.slot).second) << language << ", slot written twice: " << w.slot;
    EXPECT_EQ(written, slots) << language;
}

// The board joins slot 131, the turn limit and slot 132 with nothing between them.
inline void ExpectStarRuleStandsTheNumberApart(const Table& table, std::string_view language) {
    const std::string_view before = table.at(131);
    const std::string_view after = table.at(132);
    const std::string rule = std::string(before) + "12" + std::string(after);
    const std::size_t at = before.size();
    ASSERT_GE(at, 2u) << language;
    ASSERT_GE(after.size(), 2u) << language;
    EXPECT_EQ(rule.substr(at - 1, 4), " 12 ") << language;
    EXPECT_NE(rule[at - 2], ' ') << language;
    EXPECT_NE(rule[at + 3], ' ') << language;
}

// Loading writes exactly the table, twice gives the same, and going back to English leaves none of it
// behind. The caller keeps the text list and the user data for the whole test.
inline void ExpectLoadsTwiceAndSwitchesBack(std::string_view key, const Table& table) {
    for (int s = 0; s < TextList::kSlots; ++s) Localisation::Ltxt.Set(s, "earlier");
    for (int round = 0; round < 2; ++round) {
        SwitchTo(key);
        for (int s = 0; s < TextList::kSlots; ++s) {
            const auto it = table.find(s);
            EXPECT_EQ(Localisation::Ltxt[s], it == table.end() ? "earlier" : std::string(it->second))
                << key << ", round " << round << ", slot " << s;
        }
    }
    for (std::string_view k : {std::string_view("english"), key, std::string_view("english")}) SwitchTo(k);
    for (const auto& [slot, text] : English())
        EXPECT_EQ(Localisation::Ltxt[slot], text) << "English after " << key << ", slot " << slot;
}

// Under its exact key the table is loaded; under a near miss of it, English is.
inline void ExpectLoadsUnderItsExactKeyOnly(std::string_view key, const Table& table,
                                            std::initializer_list<const char*> nearMisses) {
    SwitchTo(key);
    EXPECT_EQ(Localisation::langue, key);
    for (const auto& [slot, text] : table)
        EXPECT_EQ(Localisation::Ltxt[slot], text) << key << ", slot " << slot;
    for (const char* miss : nearMisses) {
        SwitchTo(miss);
        for (const auto& [slot, text] : English())
            EXPECT_EQ(Localisation::Ltxt[slot], text) << miss << " " << slot;
    }
}

// A screen showing every English slot follows a live switch to the language and back.
inline void ExpectLiveSwitchLeavesNoLabelInTheOtherLanguage(std::string_view key, const Table& table) {
    SwitchTo("english");
    LabelScene scene(EnglishSlots());
    SwitchTo(key);
    for (const auto& [slot, shown] : scene.Shown())
        EXPECT_EQ(shown, table.at(slot)) << key << ", slot " << slot;
    SwitchTo("english");
    for (const auto& [slot, shown] : scene.Shown())
        EXPECT_EQ(shown, English().at(slot)) << "English after " << key << ", slot " << slot;
}

}  // namespace norvane::table_checks
