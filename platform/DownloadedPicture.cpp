/*
 * Checks downloaded PNG bytes by their header alone and keeps the accepted ones in a process-wide
 * map under a sprite name. Register runs the check before taking the lock, and one mutex guards
 * every access to the map.
 */
#include "platform/DownloadedPicture.h"

#include <map>
#include <mutex>

namespace engine {
namespace {

struct Store {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<const std::string>> pictures;
};

Store& store() {
    static Store s;
    return s;
}

// Needs four bytes from `at` on; callers check the size first. The bytes 00 00 08 00 give 2048,
// and the cast stops bytes above 0x7f from sign-extending.
unsigned BigEndian(std::string_view b, std::size_t at) {
    unsigned v = 0;
    for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

}  // namespace

std::optional<std::string> DownloadedPicture::Refusal(std::string_view bytes) {
    static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
    if (bytes.size() > kMaxBytes) return "over 4 MiB";
    // The signature, then the header chunk: length 13, "IHDR", width, height.
    if (bytes.size() < 33 || bytes.substr(0, 8) != kSignature || BigEndian(bytes, 8) != 13 ||
        bytes.substr(12, 4) != "IHDR")
        return "not a PNG picture";
    const unsigned w = BigEndian(bytes, 16), h = BigEndian(bytes, 20);
    if (w == 0 || h == 0) return "a picture without pixels";
    if (w > kMaxSide || h > kMaxSide) return "over 2048 pixels a side";
    return std::nullopt;
}

// A refused picture leaves the one already held under that name in place.
bool DownloadedPicture::Register(const std::string& sprite, std::string bytes, std::string& why) {
    if (auto refused = Refusal(bytes)) {
        why = *refused;
        return false;
    }
    Store& s = store();
    std::lock_guard lock(s.mutex);
    s.pictures[sprite] = std::make_shared<const std::string>(std::move(bytes));
    return true;
}

// The shared pointer keeps the bytes alive for its holder even after Forget or a replacement.
std::shared_ptr<const std::string> DownloadedPicture::Bytes(const std::string& sprite) {
    Store& s = store();
    std::lock_guard lock(s.mutex);
    const auto it = s.pictures.find(sprite);
    return it == s.pictures.end() ? nullptr : it->second;
}

void DownloadedPicture::Forget(const std::string& sprite) {
    Store& s = store();
    std::lock_guard lock(s.mutex);
    s.pictures.erase(sprite);
}

}  // namespace engine
