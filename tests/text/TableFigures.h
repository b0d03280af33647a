// Helpers shared by the language table tests: slot ranges, code points, placeholders, markup and a scene of
// labels.
#pragma once

#include <cstddef>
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

namespace norvane::table_figures {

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

using Table = std::map<int, std::string_view>;

inline Table BySlot(std::span<const TextSlot> writes) {
    Table m;
    for (const TextSlot& w : writes) m.emplace(w.slot, w.text);
    return m;
}

inline const Table& English() {
    static const Table english = BySlot(EnglishTable());
    return english;
}

template <typename Pred>
std::set<int> SlotsWhere(const Table& table, Pred pred) {
    std::set<int> out;
    for (const auto& [slot, text] : table)
        if (pred(text)) out.insert(slot);
    return out;
}

inline std::set<int> SlotsContaining(const Table& table, std::string_view piece) {
    return SlotsWhere(table, [piece](std::string_view t) { return t.find(piece) != t.npos; });
}

inline std::size_t Count(std::string_view text, std::string_view piece) {
    std::size_t n = 0;
    for (std::size_t at = text.find(piece); at != text.npos; at = text.find(piece, at + piece.size())) ++n;
    return n;
}

// Placeholder names in their order of appearance: "$param" followed by at most one digit.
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

// Every "<...>" of a text, in order.
inline std::vector<std::string> Tags(std::string_view text) {
    std::vector<std::string> out;
    for (std::size_t at = text.find('<'); at != text.npos; at = text.find('<', at + 1)) {
        const std::size_t end = text.find('>', at);
        if (end == text.npos) break;
        out.emplace_back(text.substr(at, end - at + 1));
    }
    return out;
}

// Whether every tag is one the tables use and each closes the last one still open.
inline bool WellFormedMarkup(std::string_view text) {
    static const std::set<std::string> kOpen = {
        "<color=#ff9600>", "<color=#f0e8e1>", "<color=maroon>", "<size=40>", "<size=38>", "<size=30>", "<b>"};
    std::vector<std::string> open;
    for (const std::string& tag : Tags(text)) {
        if (kOpen.count(tag)) {
            open.push_back(tag.substr(1, tag.find_first_of("=>") - 1));
        } else if (tag.size() > 3 && tag[1] == '/') {
            if (open.empty() || "</" + open.back() + ">" != tag) return false;
            open.pop_back();
        } else {
            return false;
        }
    }
    return open.empty();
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

}  // namespace norvane::table_figures
