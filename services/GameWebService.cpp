/*
 * Sends the web service's GET requests and decides whether their replies are usable. Get is Send
 * followed by a wait and by Judge, while callers that need no reply use Send alone. Settings are
 * read anew for each request, so a change applies from the next one.
 */
#include "services/GameWebService.h"

#include "platform/Log.h"
#include "platform/Url.h"
#include "services/OnlineSettings.h"

namespace norvane {

std::string GameWebService::Address(std::string_view path, const Query& query) {
    return OnlineSettings::Current().web_service + std::string(path) + engine::QueryString(query);
}

std::shared_ptr<engine::HttpOperation> GameWebService::Send(std::string_view path, const Query& query) {
    engine::HttpRequest req;
    req.url = Address(path, query);
    req.timeoutSeconds = OnlineSettings::Current().request_timeout_seconds;
    // Connecting has its own fixed limit, apart from the configurable one for the request.
    req.connectTimeoutSeconds = 5.0;
    req.maxBytes = kTextCap;
    return engine::Http::Start(std::move(req));
}

// Path and query are taken by value because the routine outlives the call that created it.
engine::Routine GameWebService::Get(std::string path, Query query, Done done) {
    std::shared_ptr<engine::HttpOperation> op = Send(path, query);
    // A named awaitable: g++ 12 destroys a temporary one's captures twice.
    const engine::WaitUntil arrived{[op] { return op->Done(); }};
    co_await arrived;
    const WebReply reply = Judge(path, op->Response());
    if (done) done(reply);
}

WebReply GameWebService::Judge(std::string_view path, const engine::HttpResponse& response) {
    WebReply r;
    std::string text = response.body;
    // Removed before the checks, so a reply holding nothing but the mark counts as empty.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    r.reason = response.Failure();
    if (r.reason.empty()) {
        if (!engine::IsValidUtf8(text))
            r.reason = "reply not valid UTF-8";
        else if (text.empty())
            r.reason = "empty reply";
        else if (text == "ERROR")
            r.reason = "reply ERROR";
    }
    if (!r.reason.empty()) {
        // The path only: the query carries player identifiers.
        engine::Log::Warning("Game web service: " + std::string(path) + " failed: " + r.reason);
        return r;
    }
    r.ok = true;
    r.text = std::move(text);
    return r;
}

std::string_view GameWebService::Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    // For two spaces, "ab" and a line break, first is 2 and last is 3, giving length 2. The result
    // points into the caller's text, which must outlive it.
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace norvane
