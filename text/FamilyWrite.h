// One write of a Portuguese, Italian, Danish or Dutch table: a text of its own, or a reference to the
// English text of the same slot, as it stands or in one of the older forms that these tables keep.
#pragma once

#include <string_view>

namespace norvane {

enum class EnglishForm : unsigned char {
    None,                  // not English: the write's own text
    AsIs,                  // the English text exactly
    OneLine,               // every line break replaced by one space
    WithoutLastCharacter,  // the final space or full stop dropped
    LowerFirst,            // the first letter in lower case
    LowerCase,             // every letter in lower case
    OneLineLowerFirst,     // both of the above
    WithoutArticle,        // the first word and its space dropped
};

struct FamilyWrite {
    int slot;
    std::string_view text;
    EnglishForm english = EnglishForm::None;
};

// A write that refers to the English table, so that each English text exists once in the program.
constexpr FamilyWrite English(int slot, EnglishForm form = EnglishForm::AsIs) {
    return {slot, {}, form};
}

}  // namespace norvane
