/*
 * Serves the game's statistics, daily, season, announcement and news requests over HTTP on
 * 127.0.0.1. Start reads the settings, opens the statistics store, registers the routes on a fresh
 * server, and only then binds and listens on a separate thread; Stop ends that thread before it
 * drops the server and closes the store. Each request first meets a pre-routing handler that caps
 * the query length and, with test hooks on, records the request and may answer it from a script.
 * Otherwise the matching route answers, and the statistics route passes validated values on to the
 * store.
 */
#include "server/ReferenceService.h"

#include <httplib.h>

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <regex>

#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Url.h"
#include "server/DailyChallenges.h"
#include "server/Announcements.h"
#include "server/NewsEndpoints.h"
#include "server/Replies.h"
#include "server/SeasonBoard.h"

namespace norvane::service {
namespace {

// Splits at "&" and the first "=" before decoding, so an encoded separator stays inside its value:
// "?a=1%262&&b" gives (a, "1&2") and (b, ""). Order and repeated keys are kept, which lets
// Statistics notice a key sent twice.
std::vector<std::pair<std::string, std::string>> DecodedQuery(const std::string& target) {
    std::vector<std::pair<std::string, std::string>> out;
    const auto q = target.find('?');
    if (q == std::string::npos) return out;
    const std::string query = target.substr(q + 1);
    std::size_t start = 0;
    // The last part sets end to the query's size, so start becomes size + 1 and the loop ends.
    while (start <= query.size()) {
        std::size_t end = query.find('&', start);
        if (end == std::string::npos) end = query.size();
        const std::string part = query.substr(start, end - start);
        if (!part.empty()) {
            const auto eq = part.find('=');
            out.emplace_back(engine::PercentDecode(part.substr(0, eq)),
                             eq == std::string::npos ? std::string() : engine::PercentDecode(part.substr(eq + 1)));
        }
        start = end + 1;
    }
    return out;
}

// Counts the raw, still encoded bytes after the "?": "/x?ab" gives 5 - 2 - 1 = 2.
std::size_t QueryBytes(const std::string& target) {
    const auto q = target.find('?');
    return q == std::string::npos ? 0 : target.size() - q - 1;
}

bool ValidName(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

// A finite decimal: an optional "-", digits, optionally "." and digits.
std::optional<double> Decimal(const std::string& text) {
    // The pattern keeps out forms that from_chars would accept by itself, such as "inf", "nan" and
    // "1e5".
    static const std::regex form("-?[0-9]{1,30}(\\.[0-9]{1,30})?");
    if (!std::regex_match(text, form)) return std::nullopt;
    double v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Plain decimal text with "." and no exponent; whole numbers without a point.
std::string PlainNumber(double v) {
    if (v == 0) v = 0;  // no "-0"
    // Shortest fixed notation needs at most 309 digits for the largest doubles and under 330
    // characters for the smallest, so 512 leaves room.
    char buf[512];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    return ec == std::errc() ? std::string(buf, end) : std::string("ERROR");
}

}  // namespace

ReferenceService::ReferenceService() { DailyChallenges::AddEndpoints(*this); }

// Stop joins the thread; destroying a std::thread that is still joinable would terminate the
// program.
ReferenceService::~ReferenceService() { Stop(); }

// The list outlives the server object, so Routes registers these handlers again on each new
// server. Adding one while the service runs has no effect until the next Start.
void ReferenceService::AddEndpoint(const std::string& path, Handler handler) {
    endpoints_.emplace_back(path, std::move(handler));
}

// Answers in plain text with status 200 even on refusal, where the body is "ERROR". The name is
// checked before f is looked at, and a missing or unknown f falls through to the last line.
void ReferenceService::Statistics(const httplib::Request& req, httplib::Response& res) {
    const auto query = DecodedQuery(req.target);
    std::map<std::string, std::string> q;
    for (const auto& [k, v] : query) {
        // A key sent twice is ambiguous.
        if (q.count(k)) return Text(res, "ERROR");
        q[k] = v;
    }
    auto has = [&](const char* k) { return q.count(k) != 0; };
    const std::string f = has("f") ? q["f"] : "";
    if (!has("name") || !ValidName(q["name"])) return Text(res, "ERROR");
    const std::string& name = q["name"];
    if (f == "add" || f == "new") {
        if (!has("value") || !has("user")) return Text(res, "ERROR");
        const auto value = Decimal(q["value"]);
        if (!value || q["user"].empty()) return Text(res, "ERROR");
        bool ok = false;
        if (f == "add") {
            ok = stats_.Add(name, *value);
        } else {
            const std::string only = has("updateonlyif") ? q["updateonlyif"] : "";
            if (!only.empty() && only != "lower" && only != "higher") return Text(res, "ERROR");
            // Record also reports success when the "lower" or "higher" condition keeps the old
            // value, so the reply is "OK" in that case too.
            ok = stats_.Record(name, q["user"], *value, only);
        }
        return Text(res, ok ? "OK" : "ERROR");
    }
    if (f == "average" || f == "max" || f == "min") {
        // Aggregates run over the per-user values that "new" stores; the totals built by "add" do
        // not enter them. A name without values gives "ERROR".
        const auto v = stats_.Aggregate(f, name);
        return Text(res, v ? PlainNumber(*v) : "ERROR");
    }
    Text(res, "ERROR");
}

// Needs options_ and settings_ to be filled already, because the route groups take the data folder
// and checksum suffix from them while registering.
void ReferenceService::Routes() {
    httplib::Server& s = *server_;
    s.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
        // Checked before recording, so an overlong request gets a 414 and does not appear among
        // the logged ones.
        if (QueryBytes(req.target) > kMaxQueryBytes) {
            Text(res, "query too long", 414);
            return httplib::Server::HandlerResponse::Handled;
        }
        // The control paths under "/_test/" are neither recorded nor scripted, so a test can still
        // clear a script and its own calls do not mix with the game's.
        if (!options_.testHooks || req.path.rfind("/_test/", 0) == 0) return httplib::Server::HandlerResponse::Unhandled;
        LoggedRequest logged{req.method, req.path, DecodedQuery(req.target), {}, req.body};
        for (const auto& [k, v] : req.headers) logged.headers.emplace_back(k, v);
        hooks_.Record(std::move(logged));
        const auto script = hooks_.ScriptFor(req.path);
        if (!script) return httplib::Server::HandlerResponse::Unhandled;
        // A hang is a wait of 600 seconds. The loop looks at stopping_ every 5 ms, so Stop does
        // not have to sit out the delay.
        const auto until = std::chrono::steady_clock::now() +
                           std::chrono::duration<double>(script->hang ? 600.0 : script->delaySeconds);
        while (!stopping_ && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // A hang cut short by Stop ends without the scripted reply; a merely delayed reply is
        // still filled in and sent early.
        if (stopping_ && script->hang) return httplib::Server::HandlerResponse::Handled;
        for (const auto& [k, v] : script->headers) res.set_header(k, v);
        res.status = script->status;
        // Announces the full body length but delivers half and then returns false, which makes the
        // server drop the connection. With a body of 10 bytes the client gets 5 and sees a broken
        // transfer.
        if (script->reset) {
            const std::string half = script->body.substr(0, script->body.size() / 2);
            res.set_content_provider(script->body.size(), "text/plain",
                                     [half](std::size_t, std::size_t, httplib::DataSink& sink) {
                                         sink.write(half.data(), half.size());
                                         return false;
                                     });
        } else {
            res.set_content(script->body, "text/plain; charset=utf-8");
        }
        return httplib::Server::HandlerResponse::Handled;
    });
    s.Get("/stats/index.php", [this](const httplib::Request& req, httplib::Response& res) { Statistics(req, res); });
    for (const auto& [path, handler] : endpoints_) s.Get(path, handler);
    SeasonBoard::AddRoutes(*this, s);
    Announcements::AddRoutes(*this, s);
    contentLoaded_ = NewsEndpoints::AddRoutes(*this, s);
    if (options_.testHooks) {
        s.Post("/_test/script", [this](const httplib::Request& req, httplib::Response& res) {
            // With exceptions turned off, bad JSON comes back as a discarded value. A field of the
            // wrong type, such as a text "status", still throws in value() below and ends as a 500
            // from the exception handler.
            const auto j = nlohmann::json::parse(req.body, nullptr, false);
            if (j.is_discarded() || !j.is_object() || !j.contains("path") || !j["path"].is_string())
                return Text(res, "ERROR", 400);
            ScriptedReply r;
            r.status = j.value("status", 200);
            r.body = j.value("body", std::string());
            r.delaySeconds = j.value("delay", 0.0);
            r.hang = j.value("hang", false);
            r.reset = j.value("reset", false);
            hooks_.Script(j["path"].get<std::string>(), r);
            Text(res, "OK");
        });
        s.Post("/_test/clear", [this](const httplib::Request&, httplib::Response& res) {
            hooks_.ClearScripts();
            hooks_.ClearRequests();
            Text(res, "OK");
        });
        s.Get("/_test/requests", [this](const httplib::Request&, httplib::Response& res) {
            nlohmann::json all = nlohmann::json::array();
            for (const LoggedRequest& r : hooks_.Requests()) {
                nlohmann::json q = nlohmann::json::array();
                for (const auto& [k, v] : r.query) q.push_back({k, v});
                nlohmann::json h = nlohmann::json::array();
                for (const auto& [k, v] : r.headers) h.push_back({k, v});
                all.push_back({{"method", r.method}, {"path", r.path}, {"query", q}, {"headers", h}, {"body", r.body}});
            }
            // Decoded values may be any bytes: replaced where they are not UTF-8.
            res.set_content(all.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), "application/json");
        });
    }
    s.set_logger([this](const httplib::Request& req, const httplib::Response& res) {
        if (options_.onRequest) options_.onRequest(req.method + " " + req.path + " " + std::to_string(res.status));
    });
    s.set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
        Text(res, "ERROR", 500);
    });
}

bool ReferenceService::Start(Options options) {
    // Makes Start usable as a restart: the old thread and store are gone before options_ and the
    // server are replaced.
    Stop();
    options_ = std::move(options);
    if (options_.dataDir.empty()) options_.dataDir = engine::Paths::UserDataDir() / "service";
    settings_ = OnlineSettings::Read(engine::Paths::AssetDir() / "settings" / "online.json",
                                     options_.dataDir / "online.json", std::nullopt);
    if (!stats_.Open(options_.dataDir / "stats.sqlite")) return false;
    server_ = std::make_unique<httplib::Server>();
    Routes();
    if (!contentLoaded_) return false;
    // Stop left the flag set; it must be cleared before requests arrive, or scripted delays would
    // end at once.
    stopping_ = false;
    if (options_.port == 0) {
        port_ = server_->bind_to_any_port("127.0.0.1");
    } else {
        port_ = server_->bind_to_port("127.0.0.1", options_.port) ? options_.port : -1;
    }
    if (port_ <= 0) {
        engine::Log::Error("Reference service: cannot listen on 127.0.0.1 port " + std::to_string(options_.port));
        port_ = 0;
        return false;
    }
    // The port is bound before the thread starts, so port_ is final here. Waiting until the server
    // runs matters for Stop, whose stop() call only takes effect on a running server.
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

void ReferenceService::Stop() {
    // The flag comes first so that waiting handlers return and the join can finish. The server and
    // the store are released after the join, since handlers use both. Repeated calls, or one
    // without a Start, do nothing harmful.
    stopping_ = true;
    if (server_) server_->stop();
    if (thread_.joinable()) thread_.join();
    server_.reset();
    stats_.Close();
    port_ = 0;
}

}  // namespace norvane::service
