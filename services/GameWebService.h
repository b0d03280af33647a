// The client side of the game's web service, shared by every client of it: one base address, plain GETs
// with encoded values, a time-out, no retry, and one rule for what counts as a failure.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Http.h"
#include "platform/Routine.h"

namespace norvane {

struct WebReply {
    bool ok = false;
    // The reply's text (a leading byte-order mark dropped); empty on failure.
    std::string text;
    // Why it failed; empty on success.
    std::string reason;
};

class GameWebService {
  public:
    using Query = std::vector<std::pair<std::string, std::string>>;
    using Done = std::function<void(const WebReply&)>;

    static constexpr std::size_t kTextCap = 64 * 1024;

    // Base address + path + encoded query.
    static std::string Address(std::string_view path, const Query& query);
    // Starts a GET at once; the reply is dropped with the handle.
    static std::shared_ptr<engine::HttpOperation> Send(std::string_view path, const Query& query);
    // A GET awaited by a routine started on a component: `done` runs on the frame after the reply, and never
    // when the routine ends first (its object disabled or destroyed, its scene unloaded).
    static engine::Routine Get(std::string path, Query query, Done done);
    // The failure rule for a text reply; a failure writes one log line naming the path and the reason.
    static WebReply Judge(std::string_view path, const engine::HttpResponse& response);
    // A reply's text without the blanks (spaces, tabs, line breaks) around it.
    static std::string_view Trimmed(std::string_view text);
};

}  // namespace norvane
