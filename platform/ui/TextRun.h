// A stretch of text in one style on one line, as the renderer draws it.
#pragma once

#include <string>

#include "platform/Color.h"

namespace engine {

struct TextRun {
    std::string text;
    Color color;
    int size = 14;
    bool bold = false;
    bool italic = false;
    // 0 for the first line; a line break starts the next.
    int line = 0;

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

}  // namespace engine
