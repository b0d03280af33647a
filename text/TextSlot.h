// One write of a language table: the text that goes into one slot of the text list.
#pragma once

#include <string_view>

namespace norvane {

struct TextSlot {
    int slot;
    std::string_view text;
};

}  // namespace norvane
