// Pictures downloaded at run time: PNG bytes checked and kept under a sprite name that an image can show.
// The window's front end decodes them when it draws; headless they stay undecoded.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class DownloadedPicture {
  public:
    static constexpr std::size_t kMaxBytes = 4 * 1024 * 1024;
    static constexpr unsigned kMaxSide = 2048;

    // Why the bytes are not a picture we take (not PNG, too large, too wide or high); nullopt when they are.
    static std::optional<std::string> Refusal(std::string_view bytes);
    // Keeps the bytes under `sprite`, replacing what it held; false with `why` set when they are refused.
    static bool Register(const std::string& sprite, std::string bytes, std::string& why);
    // The bytes kept under `sprite`, or null.
    static std::shared_ptr<const std::string> Bytes(const std::string& sprite);
    static void Forget(const std::string& sprite);
};

}  // namespace engine
