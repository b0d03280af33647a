// The reference service's test hooks: scripted replies per path and the log of requests received.
#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace norvane::service {

struct ScriptedReply {
    int status = 200;
    std::string body;
    double delaySeconds = 0;
    // Never answers (until the service stops): the client's time-out is what ends it.
    bool hang = false;
    // Sends half of the body under the full length, then closes the connection.
    bool reset = false;
    std::vector<std::pair<std::string, std::string>> headers;
};

struct LoggedRequest {
    std::string method;
    std::string path;
    // Decoded, in the order sent.
    std::vector<std::pair<std::string, std::string>> query;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    std::string Value(const std::string& key) const {
        for (const auto& [k, v] : query)
            if (k == key) return v;
        return {};
    }
};

class TestHooks {
  public:
    void Script(const std::string& path, ScriptedReply reply);
    void ClearScripts();
    std::optional<ScriptedReply> ScriptFor(const std::string& path);

    void Record(LoggedRequest request);
    std::vector<LoggedRequest> Requests();
    void ClearRequests();
    // Waits until at least `count` requests have arrived; false at the time-out.
    bool WaitForRequests(std::size_t count, std::chrono::milliseconds timeout);

  private:
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::map<std::string, ScriptedReply> scripts_;
    std::vector<LoggedRequest> requests_;
};

}  // namespace norvane::service
