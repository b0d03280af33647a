/*
 * Checks the single GET path to the game's web service: how a reply becomes text or a failure,
 * what is logged, how values are encoded, and on which frame the callback runs. Requests run as
 * routines on a component, so the tests create a small owner object and step the engine until the
 * callback has stored its reply. Scripted replies on a local service stand for good, broken and
 * slow answers. A failure is still handed to the caller, as a reply without ok, so having a reply
 * and having a good one are checked separately.
 */
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>

#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Url.h"
#include "services/GameWebService.h"
#include "support/ClosedPort.h"
#include "support/ServiceFixture.h"

namespace norvane {
namespace {

using service::ScriptedReply;

// Carries no behaviour; routines have to be started on some component.
struct Caller : engine::Component {};

// The defaults give a plain immediate reply, so a case names only what makes it special.
ScriptedReply R(int status, std::string body, double delay = 0, bool hang = false, bool reset = false,
                std::vector<std::pair<std::string, std::string>> headers = {}) {
    ScriptedReply r = testing_support::Reply(status, std::move(body), delay);
    r.hang = hang;
    r.reset = reset;
    r.headers = std::move(headers);
    return r;
}

// Steps frames until the reply is handed over (or `frames` pass).
std::optional<WebReply> Fetch(engine::Engine& engine, const std::string& path, int frames = 400) {
    std::optional<WebReply> got;
    auto* caller = engine::CreateObject("Caller")->AddComponent<Caller>();
    caller->StartRoutine(GameWebService::Get(path, {{"user", "p 1"}}, [&](const WebReply& r) { got = r; }));
    for (int i = 0; i < frames && !got; ++i) engine.Step(1.0 / 60.0);
    // The callback writes into the local result. Destroying the owner ends a routine that is still
    // waiting, which could otherwise write there after this function has returned.
    engine::DestroyImmediate(caller->object());
    return got;
}

using testing_support::ClosedPort;

TEST(GameWebServiceTest, EachReplyGivesItsTextOrTheFailureWithOneLineNamingThePath) {
    testing_support::ServiceFixture fx(1.0);
    engine::Engine engine;
    struct Case {
        const char* name;
        ScriptedReply reply;
        std::optional<std::string> text;  // nullopt: a failure
        const char* reason;
    };
    // One byte more than the cap of 65536, the smallest reply that must fail.
    const std::string big(GameWebService::kTextCap + 1, 'x');
    // The error word counts only as the entire reply: "ERROR" with a line break is passed on as
    // text. A byte-order mark is removed before the check for emptiness, so a mark alone is an
    // empty reply. A redirect is reported by its status and not followed. In the invalid text, C3
    // announces a second byte that 28 cannot be. The literal before the 7 is split because the
    // digit would otherwise join the hex escape. An empty reason on a failure means its wording is
    // not checked.
    const Case cases[] = {
        {"text", R(200, "12.5"), "12.5", ""},
        {"empty", R(200, ""), std::nullopt, "empty reply"},
        {"error word", R(200, "ERROR"), std::nullopt, "reply ERROR"},
        {"error and a line break", R(200, "ERROR\n"), "ERROR\n", ""},
        {"not found page", R(404, "<html>Not found</html>"), std::nullopt, "HTTP status 404"},
        {"server error page", R(500, "<html>oops</html>"), std::nullopt, "HTTP status 500"},
        {"hang", R(200, "late", 0, true), std::nullopt, "timed out"},
        {"reset in mid-reply", R(200, std::string(4000, 'r'), 0, false, true), std::nullopt, ""},
        {"over the cap", R(200, big), std::nullopt, "reply over 65536 bytes"},
        {"not UTF-8", R(200, "ab\xC3\x28"), std::nullopt, "reply not valid UTF-8"},
        {"redirect", R(302, "moved", 0, false, false, {{"Location", "http://127.0.0.1:1/elsewhere"}}), std::nullopt,
         "HTTP status 302"},
        {"byte-order mark", R(200, "\xEF\xBB\xBF" "7"), "7", ""},
        {"byte-order mark alone", R(200, "\xEF\xBB\xBF"), std::nullopt, "empty reply"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = "/case/" + std::string(c.name);
        // The case name becomes the path, which has to match both the script and the log line, so
        // its blanks are replaced.
        std::replace(path.begin(), path.end(), ' ', '_');
        fx.hooks().Script(path, c.reply);
        // A fresh capture for each case keeps the line count at one.
        engine::LogCapture cap;
        const auto got = Fetch(engine, path);
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(got->ok, c.text.has_value());
        if (c.text) {
            EXPECT_EQ(got->text, *c.text);
            EXPECT_EQ(cap.Count(engine::LogLevel::Warning), 0u);
            continue;
        }
        EXPECT_TRUE(got->text.empty());
        if (*c.reason) {
            EXPECT_EQ(got->reason, c.reason);
        }
        ASSERT_EQ(cap.Lines().size(), 1u);
        EXPECT_EQ(cap.Lines()[0].text, "Game web service: " + path + " failed: " + got->reason);
        // The query carries player ids: never in the log.
        EXPECT_EQ(cap.Lines()[0].text.find("user"), std::string::npos);
    }
}

TEST(GameWebServiceTest, ARefusedConnectionIsATransportFailure) {
    ClosedPort closed;
    OnlineSettings s = OnlineSettings::Current();
    // The settings are shared by the whole process, so the earlier ones are kept for restoring.
    const OnlineSettings kept = s;
    s.web_service = "http://127.0.0.1:" + std::to_string(closed.port);
    OnlineSettings::Set(s);
    engine::Engine engine;
    engine::LogCapture cap;
    const auto got = Fetch(engine, "/stats/index.php");
    // Restored before the first assertion, because a failing ASSERT returns at once and would
    // leave later tests with the closed port.
    OnlineSettings::Set(kept);
    ASSERT_TRUE(got.has_value());
    EXPECT_FALSE(got->ok);
    EXPECT_FALSE(got->reason.empty());
    EXPECT_TRUE(cap.ContainsPart("Game web service: /stats/index.php failed: "));
}

TEST(GameWebServiceTest, PercentEncodingKeepsTheUnreservedSetAndEncodesEveryOtherByte) {
    // Encoding works on bytes, not characters: é is two bytes and becomes two escapes, the Chinese
    // character three. Hex digits are upper case.
    const std::pair<const char*, const char*> cases[] = {
        {"a b", "a%20b"},
        {"&", "%26"},
        {"=", "%3D"},
        {"+", "%2B"},
        {"%", "%25"},
        {"\xC3\xA9", "%C3%A9"},           // é
        {"\xE4\xB8\xAD", "%E4%B8%AD"},    // a Chinese character
        {"AZaz09-._~", "AZaz09-._~"},
        {"/?#", "%2F%3F%23"},
        {"", ""},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(engine::PercentEncode(in), out) << in;
}

TEST(GameWebServiceTest, TheServiceReceivesTheValuesDecodedAsSent) {
    testing_support::ServiceFixture fx;
    engine::Engine engine;
    // Left raw, the & and = would split this value into further parameters, and + and % have
    // meanings of their own in a query.
    const std::string value = "a b&c=d+e%f\xC3\xA9\xE4\xB8\xAD";
    std::optional<WebReply> got;
    auto* caller = engine::CreateObject("Caller")->AddComponent<Caller>();
    caller->StartRoutine(GameWebService::Get("/echo", {{"user", value}, {"n", "1"}}, [&](const WebReply& r) { got = r; }));
    for (int i = 0; i < 200 && !got; ++i) engine.Step(1.0 / 60.0);
    const auto reqs = fx.hooks().Requests();
    ASSERT_EQ(reqs.size(), 1u);
    EXPECT_EQ(reqs[0].method, "GET");
    EXPECT_EQ(reqs[0].path, "/echo");
    // Exactly two parameters, in the order given, show that nothing inside the value was taken for
    // a separator.
    ASSERT_EQ(reqs[0].query.size(), 2u);
    EXPECT_EQ(reqs[0].query[0], (std::pair<std::string, std::string>{"user", value}));
    EXPECT_EQ(reqs[0].query[1], (std::pair<std::string, std::string>{"n", "1"}));
}

TEST(GameWebServiceTest, HeadlessAReplyArrivesOnTheFrameAfterItsRequest) {
    testing_support::ServiceFixture fx;
    // The 0.2 second delay is far longer than one frame of 1/60 second, so the reply can only be
    // there after a single step if that step waits for it.
    fx.hooks().Script("/slow", R(200, "done", 0.2));
    engine::Engine engine;
    int calls = 0;
    auto* caller = engine::CreateObject("Caller")->AddComponent<Caller>();
    caller->StartRoutine(GameWebService::Get("/slow", {}, [&](const WebReply& r) {
        ++calls;
        EXPECT_EQ(r.text, "done");
    }));
    // Starting the routine must not call back by itself; the caller gets the reply only from a
    // frame.
    EXPECT_EQ(calls, 0);
    engine.Step(1.0 / 60.0);
    EXPECT_EQ(calls, 1);
}

TEST(GameWebServiceTest, ARequestWhoseObjectIsDestroyedStillArrivesAndCallsBackNothing) {
    testing_support::ServiceFixture fx;
    fx.hooks().Script("/gone", R(200, "late", 0.1));
    engine::Engine engine;
    bool called = false;
    auto* caller = engine::CreateObject("Caller")->AddComponent<Caller>();
    caller->StartRoutine(GameWebService::Get("/gone", {}, [&](const WebReply&) { called = true; }));
    // Destroyed before the first frame, while the reply is still outstanding.
    engine::DestroyImmediate(caller->object());
    for (int i = 0; i < 30; ++i) engine.Step(1.0 / 60.0);
    // The request must reach the service even though nobody is left to hear the answer, which
    // matters for sends that accompany a scene change.
    EXPECT_TRUE(fx.hooks().WaitForRequests(1, std::chrono::seconds(2)));
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace norvane
