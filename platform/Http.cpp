/*
 * Runs each web request on its own thread and hands the results to the main thread in batches.
 * Start launches a worker that fills the response and then sets finished_; HandOver joins it and
 * sets delivered_, which is what Done reports. Until then the response belongs to the worker, and
 * g_pending, guarded by g_mutex, keeps the operation alive even if the caller drops its handle.
 */
#include "platform/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <mutex>

#include "platform/Time.h"

namespace engine {
namespace {

std::mutex g_mutex;
std::vector<std::shared_ptr<HttpOperation>> g_pending;
// Mirrors the size of g_pending, so a frame without requests takes no lock.
std::atomic<std::size_t> g_count{0};

}  // namespace

// Joins the workers still running when the process ends; their time-outs bound the wait.
struct HttpJoiner {
    ~HttpJoiner() {
        Http::WaitAll(60.0);
        std::lock_guard lock(g_mutex);
        // Destroying a std::thread that is still joinable would terminate the process.
        for (auto& op : g_pending)
            if (op->worker_.joinable()) op->worker_.detach();
    }
};

namespace {
// Defined after the mutex and the list, so it is destroyed before them and can still use both.
HttpJoiner g_joiner;

struct Body {
    std::string* text;
    std::size_t cap;
    bool over = false;
};

std::size_t OnData(char* data, std::size_t size, std::size_t count, void* user) {
    auto* b = static_cast<Body*>(user);
    const std::size_t n = size * count;
    // The cap is tested before appending: with 65000 bytes held and a cap of 65536, a chunk of
    // 1000 is refused whole.
    if (b->text->size() + n > b->cap) {
        b->over = true;
        return 0;  // aborts the transfer
    }
    b->text->append(data, n);
    return n;
}

// libcurl does not read 0 as an immediate time-out, so a tiny value becomes 1 ms.
long Millis(double seconds) { return std::max(1L, static_cast<long>(seconds * 1000.0)); }

void Perform(const HttpRequest& req, HttpResponse& res) {
    static std::once_flag init;
    std::call_once(init, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    CURL* curl = curl_easy_init();
    if (!curl) {
        res.error = "the HTTP client could not start";
        return;
    }
    char errbuf[CURL_ERROR_SIZE] = {};
    Body body{&res.body, req.maxBytes};
    curl_slist* headers = nullptr;
    // libcurl copies the string, so the temporary may die here.
    for (const auto& [k, v] : req.headers) headers = curl_slist_append(headers, (k + ": " + v).c_str());
    curl_easy_setopt(curl, CURLOPT_URL, req.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect is not followed; its 3xx status comes back and Failure reports it.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    // Time-outs must not use signals, which do not suit worker threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, Millis(req.timeoutSeconds));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS,
                     Millis(std::min(req.connectTimeoutSeconds, req.timeoutSeconds)));
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errbuf);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &OnData);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    if (headers) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    if (req.method == "POST" || !req.body.empty()) {
        // libcurl keeps only the pointer, so the body must outlive the transfer. The explicit size
        // lets it hold zero bytes.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, req.body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(req.body.size()));
    }
    if (req.method != "GET" && req.method != "POST") curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, req.method.c_str());

    const CURLcode rc = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &res.status);
    // Tested before the result code, because the abort from OnData would otherwise show up as a
    // plain write error.
    if (body.over) {
        res.overCap = true;
        res.error = "reply over " + std::to_string(req.maxBytes) + " bytes";
    } else if (rc == CURLE_OPERATION_TIMEDOUT) {
        res.timedOut = true;
        res.error = "timed out";
    } else if (rc != CURLE_OK) {
        res.error = errbuf[0] ? errbuf : curl_easy_strerror(rc);
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
}

}  // namespace

bool IsWebAddress(std::string_view url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }

std::string HttpResponse::Failure() const {
    // Errors go first: a reply over the cap may carry status 200 and still fails.
    if (!error.empty()) return error;
    if (status < 200 || status > 299) return "HTTP status " + std::to_string(status);
    return {};
}

std::shared_ptr<HttpOperation> Http::Start(HttpRequest request) {
    auto op = std::make_shared<HttpOperation>();
    op->startFrame_ = Time::frameCount();
    // Two seconds beyond libcurl's own limit, so the worker can normally report the time-out
    // itself.
    op->waitBound_ = request.timeoutSeconds + 2.0;
    if (!IsWebAddress(request.url)) {
        op->response_.error = "not an http or https address";
        // No worker is started, but the operation still joins the list and is delivered like the
        // others.
        op->finished_ = true;
    } else {
        op->worker_ = std::thread([op = op.get(), req = std::move(request)] {
            Perform(req, op->response_);
            // The release store pairs with the acquire loads elsewhere: whoever sees true also
            // sees the complete response.
            op->finished_.store(true, std::memory_order_release);
        });
    }
    std::lock_guard lock(g_mutex);
    g_pending.push_back(op);
    g_count = g_pending.size();
    return op;
}

void Http::HandOver() {
    std::lock_guard lock(g_mutex);
    // Unfinished operations slide to the front in their old order, and the tail is erased.
    auto keep = g_pending.begin();
    for (auto& op : g_pending) {
        if (op->finished_.load(std::memory_order_acquire)) {
            if (op->worker_.joinable()) op->worker_.join();
            op->delivered_ = true;
        } else {
            *keep++ = op;
        }
    }
    g_pending.erase(keep, g_pending.end());
    g_count = g_pending.size();
}

void Http::Deliver(bool waitForEarlierFrames) {
    if (g_count.load(std::memory_order_relaxed) == 0) return;
    std::vector<std::shared_ptr<HttpOperation>> ops;
    {
        std::lock_guard lock(g_mutex);
        // A copy, so the lock is not held during the waits.
        ops = g_pending;
    }
    const int64_t frame = Time::frameCount();
    for (auto& op : ops) {
        // In frame 7 a request from frame 6 is waited for. One that outlasts its bound stays
        // pending for a later frame.
        if (!waitForEarlierFrames || op->startFrame_ >= frame) continue;
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(op->waitBound_);
        while (!op->finished_.load(std::memory_order_acquire) && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    HandOver();
}

void Http::WaitAll(double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        std::vector<std::shared_ptr<HttpOperation>> ops;
        {
            std::lock_guard lock(g_mutex);
            ops = g_pending;
        }
        bool all = true;
        for (auto& op : ops) all = all && op->finished_.load(std::memory_order_acquire);
        // With zero seconds this checks once; finished requests are handed over even when others
        // are not.
        if (all || std::chrono::steady_clock::now() >= until) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    HandOver();
}

// Includes finished requests that are not yet handed over.
std::size_t Http::InFlight() { return g_count.load(); }

}  // namespace engine
