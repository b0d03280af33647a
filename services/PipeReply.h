// Reader of the service's "|"-separated replies: pieces, key-value pairs, and an allow-list of the keys a
// reply may write, so a reply only ever writes the stored keys its client owns.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace norvane {

class PipeReply {
  public:
    static constexpr std::size_t kMaxPieces = 1000;
    static constexpr std::size_t kMaxPieceBytes = 256;

    // Split at every "|", empty pieces kept, nothing trimmed; nullopt (with a log line naming `what`) beyond
    // the limits.
    static std::optional<std::vector<std::string>> Split(std::string_view what, std::string_view text);
    // Pieces 2k and 2k+1 form pair k; a last unpaired piece is ignored.
    static std::vector<std::pair<std::string, std::string>> Pairs(const std::vector<std::string>& pieces);
    // The pairs whose key is in `allowed`; each other key gets one log line and is dropped.
    static std::vector<std::pair<std::string, std::string>> Allowed(
        std::string_view what, std::vector<std::pair<std::string, std::string>> pairs,
        std::span<const std::string_view> allowed);
};

}  // namespace norvane
