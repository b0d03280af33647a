// MD5 digests, for the checksums the game's web service agrees with its clients.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// The MD5 digest of `bytes` as 32 lower-case hex digits.
std::string Md5Hex(std::string_view bytes);

}  // namespace engine
