// Percent-encoding of a query value (RFC 3986): letters, digits and "-._~" kept, every other byte as %XX.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

std::string PercentEncode(std::string_view value);
// Decodes %XX (and "+" as a space, as forms send it); a broken escape is kept as it is.
std::string PercentDecode(std::string_view text);
// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text);
// "?k=v&k2=v2" with every value encoded; keys are the caller's own and left as they are.
std::string QueryString(const std::vector<std::pair<std::string, std::string>>& pairs);

}  // namespace engine
