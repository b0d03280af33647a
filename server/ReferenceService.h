// The local reference web service: answers the game's requests on loopback, for offline play and tests.
#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "server/StatsStore.h"
#include "server/TestHooks.h"
#include "services/OnlineSettings.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace norvane::service {

class ReferenceService {
  public:
    struct Options {
        // 0 takes a free port.
        int port = 0;
        std::filesystem::path dataDir;
        // "YYYY-MM-DD": the date the daily endpoints take as today; empty for the system date.
        std::string today;
        bool testHooks = false;
        // One line per request ("GET /stats/index.php 200"), from the service's threads.
        std::function<void(const std::string&)> onRequest;
    };
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    static constexpr std::size_t kMaxQueryBytes = 8 * 1024;

    ReferenceService();
    ~ReferenceService();
    ReferenceService(const ReferenceService&) = delete;
    ReferenceService& operator=(const ReferenceService&) = delete;

    // Binds 127.0.0.1 and serves on a thread of its own; false (with a log line) when it cannot.
    bool Start(Options options);
    void Stop();
    int Port() const { return port_; }
    std::string Address() const { return "http://127.0.0.1:" + std::to_string(port_); }
    const Options& options() const { return options_; }
    const OnlineSettings& settings() const { return settings_; }

    // Null unless started with test hooks.
    TestHooks* Hooks() { return options_.testHooks ? &hooks_ : nullptr; }
    StatsStore& Stats() { return stats_; }
    // Further endpoints (GET), served from the next Start.
    void AddEndpoint(const std::string& path, Handler handler);

  private:
    void Routes();
    void Statistics(const httplib::Request& req, httplib::Response& res);

    // False when a content file of the endpoints does not load.
    bool contentLoaded_ = true;
    Options options_;
    OnlineSettings settings_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    std::atomic<bool> stopping_{false};
    int port_ = 0;
    std::vector<std::pair<std::string, Handler>> endpoints_;
    TestHooks hooks_;
    StatsStore stats_;
};

}  // namespace norvane::service
