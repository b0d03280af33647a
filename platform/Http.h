// HTTP requests run by libcurl on worker threads; results reach the main thread at the start of a frame.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace engine {

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    double timeoutSeconds = 15.0;
    // Never more than the whole time-out.
    double connectTimeoutSeconds = 5.0;
    std::size_t maxBytes = 64 * 1024;
};

struct HttpResponse {
    // 0 when no reply came.
    long status = 0;
    std::string body;
    // Empty when the exchange completed; otherwise why it did not (time-out, refused, reset, size cap...).
    std::string error;
    bool timedOut = false;
    bool overCap = false;

    // Why the exchange brought no 2xx reply ("HTTP status 404" for a refusal); empty when it did.
    std::string Failure() const;
};

// An http or https address: the only schemes a request, or a link handed to the system, may use.
bool IsWebAddress(std::string_view url);

// One request in flight. The main thread sees it done only from the frame after the reply arrived.
class HttpOperation {
  public:
    bool Done() const { return delivered_; }
    const HttpResponse& Response() const { return response_; }

  private:
    friend class Http;
    friend struct HttpJoiner;
    HttpResponse response_;
    std::atomic<bool> finished_{false};
    bool delivered_ = false;
    int64_t startFrame_ = 0;
    double waitBound_ = 0.0;
    std::thread worker_;
};

class Http {
  public:
    // The request leaves at once; dropping the returned handle drops only the reply.
    static std::shared_ptr<HttpOperation> Start(HttpRequest request);
    // Start of a frame: hands finished replies to the main thread. On the virtual clock it first waits, in
    // real time and up to each time-out, for the requests started in earlier frames, so a headless run
    // against a server replays the same way.
    static void Deliver(bool waitForEarlierFrames);
    // A normal quit: waits up to `seconds` for the requests already started.
    static void WaitAll(double seconds);
    static std::size_t InFlight();

  private:
    friend struct HttpJoiner;
    static void HandOver();
};

}  // namespace engine
