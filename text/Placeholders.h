// Placeholders of the text list ("$param", "$param1" to "$param4") filled by plain replacement.
#pragma once

#include <string>
#include <string_view>

namespace norvane {

// Every occurrence of `placeholder` replaced by `value`; the replaced text is not searched again.
inline std::string Remplacer(std::string text, std::string_view placeholder, std::string_view value) {
    if (placeholder.empty()) return text;
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    return text;
}

}  // namespace norvane
