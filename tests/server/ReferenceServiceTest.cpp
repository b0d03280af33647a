/*
 * Exercises the statistics endpoint over real HTTP, first with a service object inside the test
 * and last with the built program as a child process. Requests go through the engine's own HTTP
 * client, except for malformed ones, which a plain socket sends byte for byte. A typical test
 * stores a value, sends something that must be refused, and reads the value back to see that it is
 * unchanged. Order matters throughout, because later queries depend on what earlier ones stored.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <string>
#include <thread>

#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/Url.h"
#include "server/ReferenceService.h"
#include "support/ChildProcess.h"
#include "support/TestAssets.h"

namespace norvane {
namespace {

using service::ReferenceService;

// Turns the client's asynchronous request into a plain call: the response is read only after
// WaitAll has returned. Callers get the status as well as the body, since some refusals show only
// in the status.
engine::HttpResponse Get(const std::string& url) {
    engine::HttpRequest req;
    req.url = url;
    req.timeoutSeconds = 5;
    auto op = engine::Http::Start(req);
    engine::Http::WaitAll(10);
    return op->Response();
}

// The query is appended as it stands, so callers write their own percent escapes.
std::string Stats(const ReferenceService& s, const std::string& query) {
    return Get(s.Address() + "/stats/index.php?" + query).body;
}

// Given a directory, the service works there and the temporary one stays unused. This lets several
// instances follow each other on the same data; the caller's directory must outlive them.
struct Running {
    testing_support::TempDir dir;
    ReferenceService service;
    explicit Running(const std::filesystem::path& data = {}) {
        ReferenceService::Options o;
        o.dataDir = data.empty() ? dir.path() : data;
        EXPECT_TRUE(service.Start(o));
    }
};

TEST(ReferenceServiceTest, StatisticsFollowTheirRules) {
    Running r;
    struct Case {
        const char* query;
        const char* reply;
    };
    // The rows run in order against one store. For map1_duree, 50 is kept, 60 is not lower and is
    // ignored although the reply is still OK, then 40 replaces it. For map1_tuees, user a stays at
    // 5 and user b has 6, average 5.5; once b is replaced by 2 the average is 3.5.
    const Case cases[] = {
        {"f=new&name=map1_duree&user=a&value=50&updateonlyif=lower", "OK"},  // a first value is always kept
        {"f=new&name=map1_duree&user=a&value=60&updateonlyif=lower", "OK"},
        {"f=max&name=map1_duree", "50"},
        {"f=new&name=map1_duree&user=a&value=40&updateonlyif=lower", "OK"},
        {"f=min&name=map1_duree", "40"},
        {"f=new&name=map1_tuees&user=a&value=5&updateonlyif=higher", "OK"},
        {"f=new&name=map1_tuees&user=a&value=3&updateonlyif=higher", "OK"},
        {"f=new&name=map1_tuees&user=b&value=6", "OK"},
        {"f=average&name=map1_tuees", "5.5"},
        {"f=new&name=map1_tuees&user=b&value=2", "OK"},  // without a condition it is replaced
        {"f=average&name=map1_tuees", "3.5"},
        {"f=new&name=map1_x&user=a&value=-2.25", "OK"},
        {"f=average&name=map1_x", "-2.25"},
        {"f=add&name=map1_commencees&user=a&value=1", "OK"},
        {"f=average&name=map1_nothing", "ERROR"},
        {"f=&name=map1_duree", "ERROR"},
        {"f=sum&name=map1_duree", "ERROR"},
        {"name=map1_duree", "ERROR"},
        {"f=new&name=map1_duree&user=a", "ERROR"},
        {"f=new&name=map1_duree&value=3", "ERROR"},
        {"f=new&name=map1_duree&user=a&value=1e5", "ERROR"},
        {"f=new&name=map1_duree&user=a&value=nan", "ERROR"},
        {"f=new&name=map1_duree&user=a&value=inf", "ERROR"},
        {"f=new&name=map1_duree&user=a&value=3.", "ERROR"},
        {"f=new&name=map1_duree&user=a&value=3&updateonlyif=sideways", "ERROR"},
        {"f=new&name=map-1&user=a&value=3", "ERROR"},
        {"f=new&name=&user=a&value=3", "ERROR"},
        {"f=new&f=add&name=map1_duree&user=a&value=3", "ERROR"},
        {"f=average&name=map1%27%3B%20DROP%20TABLE%20player_values%3B--", "ERROR"},
        {"f=min&name=map1_duree", "40"},
    };
    // The last row reads 40 again, which shows that none of the refused rows before it altered the
    // value or damaged the table.
    for (const Case& c : cases) EXPECT_EQ(Stats(r.service, c.query), c.reply) << c.query;
    // Reads the counter from the service object, not over HTTP. The single f=add of 1 must have
    // arrived there as 1.
    EXPECT_EQ(r.service.Stats().Counter("map1_commencees"), 1.0);
}

TEST(ReferenceServiceTest, HostileNamesAreRefusedAndTheDataStaysIntact) {
    Running r;
    // The value that each later read must still find.
    EXPECT_EQ(Stats(r.service, "f=new&name=map2_tours&user=a&value=9"), "OK");
    const std::string hostile[] = {
        "map2_tours'", "map2_tours\"", "map2_tours%27%20OR%20%271%27%3D%271", std::string(65, 'a'),
        std::string(20000, 'a'), "%00map2_tours", "map2_tours%0A",
    };
    for (const std::string& name : hostile) {
        // Uses the same user and a value of 1 without a condition. If a name were trimmed or cut
        // down to map2_tours, the 9 would be replaced and the read below would return 1.
        const auto res = Get(r.service.Address() + "/stats/index.php?f=new&user=a&value=1&name=" + name);
        // A refusal may come from either layer: the statistics code answers "ERROR", while the
        // HTTP server may reject a request, such as one with a very long address, by its status.
        EXPECT_TRUE(res.body == "ERROR" || res.status >= 400) << name.substr(0, 40);
        EXPECT_EQ(Stats(r.service, "f=max&name=map2_tours"), "9");
    }
    EXPECT_EQ(Get(r.service.Address() + "/nowhere").status, 404);
}

TEST(ReferenceServiceTest, ARestartKeepsTheDataAndAForeignDataFileIsSetAside) {
    testing_support::TempDir dir;
    {
        // The inner scope destroys this service before the next one opens the same directory, so
        // the 7 can only come from disk.
        Running r(dir.path());
        EXPECT_EQ(Stats(r.service, "f=new&name=map3_tours&user=a&value=7"), "OK");
    }
    {
        Running r(dir.path());
        EXPECT_EQ(Stats(r.service, "f=average&name=map3_tours"), "7");
    }
    const auto file = dir.path() / "stats.sqlite";
    std::filesystem::remove(file);
    // Plain text under the database's name, which SQLite cannot open as a database.
    std::ofstream(file) << "these are somebody else's notes, not a database";
    // Must exist before the service starts, because the message is logged during the start.
    engine::LogCapture cap;
    Running r(dir.path());
    EXPECT_TRUE(cap.ContainsPart("Statistics: " + file.string() + " is not this service's data; set aside as "));
    // The earlier 7 is gone with the removed file, so the name has no values and the average is an
    // error. The next line shows that the new store accepts writes.
    EXPECT_EQ(Stats(r.service, "f=average&name=map3_tours"), "ERROR");
    EXPECT_EQ(Stats(r.service, "f=new&name=map3_tours&user=a&value=8"), "OK");
    // Matches by prefix, since the end of the name is not fixed. Exactly one such file means that
    // the foreign data was renamed and not deleted.
    int aside = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        if (e.path().filename().string().rfind("stats.sqlite.not-ours-", 0) == 0) ++aside;
    EXPECT_EQ(aside, 1);
}

// Sends raw bytes and reads until the service closes or goes quiet.
std::string Raw(int port, const std::string& bytes) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // One second without data makes recv fail and ends the loop below, so a connection the service
    // leaves open cannot hang the test.
    timeval tv{1, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    std::string got;
    if (connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
        // The service may close the connection before it has read everything. MSG_NOSIGNAL turns
        // the SIGPIPE that would kill the test into an error, and the result is ignored because a
        // partial send is fine here.
        send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        // Closes only the sending side: the service sees the end of an incomplete request instead
        // of waiting for more, and its reply can still be read.
        shutdown(fd, SHUT_WR);
        char buf[4096];
        for (ssize_t n; (n = recv(fd, buf, sizeof buf, 0)) > 0;) got.append(buf, static_cast<std::size_t>(n));
    }
    close(fd);
    return got;
}

TEST(ReferenceServiceTest, TheBuiltProgramServesOnAFreePortAnswersBrokenRequestsAndStopsCleanly) {
    testing_support::TempDir dir;
    testing_support::ChildProcess program;
    const auto out = dir.path() / "out.txt";
    // Port 0 lets the system pick a free port, so the test has to learn the number from the
    // program's output.
    ASSERT_TRUE(program.Start(std::string(NORVANE_TEST_BINARY_DIR) + "/norvane-service",
                              {"--port", "0", "--data-dir", dir.path().string(), "--today", "2027-01-15"},
                              testing_support::ChildProcess::Environment({}), out));
    int port = 0;
    const std::regex listening("Listening on http://127\\.0\\.0\\.1:([0-9]+)");
    // Polls the output file up to 500 times with 10 ms pauses, about five seconds, and stops as
    // soon as the port is known.
    for (int i = 0; i < 500 && !port; ++i) {
        std::smatch m;
        const std::string text = testing_support::ChildProcess::ReadFile(out);
        if (std::regex_search(text, m, listening)) port = std::stoi(m[1]);
        else std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_GT(port, 0);
    const std::string base = "http://127.0.0.1:" + std::to_string(port);
    EXPECT_EQ(Get(base + "/stats/index.php?f=new&name=dr1_duree&user=x&value=3").body, "OK");

    // Covers missing and incomplete request lines, bad escapes, oversized parts, false body
    // lengths and binary data. The binary entry needs its explicit length of 14 because it starts
    // with a zero byte, which would otherwise end the string.
    const std::string broken[] = {
        "",
        "\r\n\r\n",
        "GET\r\n\r\n",
        "GET /stats/index.php\r\n\r\n",
        "GARBAGE /stats/index.php HTTP/1.1\r\nHost: x\r\n\r\n",
        "GET /stats/index.php?f=new&name=%ZZ&user=%&value=%4 HTTP/1.1\r\nHost: x\r\n\r\n",
        "GET /stats/index.php?" + std::string(9000, 'a') + " HTTP/1.1\r\nHost: x\r\n\r\n",
        "GET /stats/index.php HTTP/1.1\r\nHost: x\r\nX-Big: " + std::string(20000, 'h') + "\r\n\r\n",
        "POST /stats/index.php HTTP/1.1\r\nHost: x\r\nContent-Length: 99999999999\r\n\r\nabc",
        "GET /stats/index.php HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\nZZZ\r\n",
        "GET /../../etc/passwd HTTP/1.1\r\nHost: x\r\n\r\n",
        "GET /_test/requests HTTP/1.1\r\nHost: x\r\n\r\n",
        std::string("\x00\xff\xfe\x01 binary \x80\x81", 14),
        std::string(70000, 'G'),
    };
    for (const std::string& b : broken) {
        // The reply does not matter and is dropped. What counts is that the next normal request is
        // still answered and still finds the 3 stored at the start.
        Raw(port, b);
        EXPECT_EQ(Get(base + "/stats/index.php?f=max&name=dr1_duree").body, "3") << b.substr(0, 40);
    }
    EXPECT_EQ(program.Terminate(), 0);
    // Read after the program has ended, so the output is complete up to its last message.
    const std::string text = testing_support::ChildProcess::ReadFile(out);
    // The log gives method, path and status without the query. The newlines on both sides make the
    // search match a whole line.
    EXPECT_NE(text.find("\nGET /stats/index.php 200\n"), std::string::npos);
    EXPECT_NE(text.find("\nGET /_test/requests 404\n"), std::string::npos);
    EXPECT_NE(text.find("Stopped"), std::string::npos);
}

}  // namespace
}  // namespace norvane
