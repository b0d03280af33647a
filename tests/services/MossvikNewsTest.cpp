/*
 * Exercises the news client from its wire records and JSON readers to full exchanges with a local
 * service, and ends with the record of read and clicked news on disk. The plain tests feed text
 * straight to the readers, including damaged text. The NewsClientTest cases create a service
 * object with Make, run it with Run, and read from the fixture which callback fired. The local
 * record is held in a static pointer shared by all tests, so the fixture clears it on both sides
 * of a test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/Device.h"
#include "platform/DownloadedPicture.h"
#include "platform/Engine.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/TextFile.h"
#include "server/NewsEndpoints.h"
#include "services/MossvikNews.h"
#include "support/FileBytes.h"
#include "support/ScopedUserData.h"
#include "support/ScriptedReply.h"
#include "support/ServiceFixture.h"

namespace norvane {
namespace {

namespace fs = std::filesystem;
using namespace MossvikNewsEngine;

TEST(MossvikNewsTest, RequestRecordsAndErrorsHaveTheirWireForms) {
    engine::Device::SetSystemLanguageOverride(engine::SystemLanguage::French);
    // The language is read while the request is built: the override is removed on the next line
    // and the request still says French.
    ServerRequest r("n 1", ActionTypeOnNews::CLOSE);
    engine::Device::SetSystemLanguageOverride(std::nullopt);
    EXPECT_EQ(r.lang, "French");
    EXPECT_EQ(r.platform, 2);
    EXPECT_EQ(r.appId, OnlineSettings::Current().news_app_id);
    // Seconds are the finest part, with no fraction and no time zone.
    EXPECT_TRUE(std::regex_match(r.datetime, std::regex("\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d")));
    // The whole string is compared, so the order of the fields and the numeric form of platform
    // and action are part of the contract.
    EXPECT_EQ(r.ToJson(), "{\"newsId\":\"n 1\",\"appId\":\"" + r.appId + "\",\"lang\":\"French\",\"platform\":2,"
                          "\"datetime\":\"" + r.datetime + "\",\"action\":2}");
    r.appId = "a&b";
    // The address carries only the app, language and platform, not the news id or the action, and
    // its values are percent-encoded.
    EXPECT_EQ(r.GetParamInUrl(), "appId=a%26b&lang=French&platform=2");
    EXPECT_EQ((ServerError{426, "ERROR_CLIENT_OUTDATED"}).ToString(),
              "[ServerError: errorCode=426, errorMessage=ERROR_CLIENT_OUTDATED]");
    EXPECT_EQ(static_cast<int>(Platform::DRM_FREE), 10);
    MossvikNews n;
    // The normal picture wins over the large one, which serves only as a fallback; with neither
    // there is no address.
    EXPECT_FALSE(n.GetImageUrl());
    n.largeImageUrl = "L";
    EXPECT_EQ(n.GetImageUrl(), "L");
    n.imageUrl = "S";
    EXPECT_EQ(n.GetImageUrl(), "S");
}

TEST(MossvikNewsTest, ADeviceOfSixAndAHalfInchesOrLessIsAPhone) {
    // The diagonal is about 2203 pixels, and 2203 / 480 gives 4.59 inches.
    EXPECT_NEAR(MossvikNewsConfig::DiagonalInches(1080, 1920, 480), 4.59f, 0.01f);
    // A density of 0 must not lead to a finite size within the phone limit, so a screen of unknown
    // density does not count as a phone.
    EXPECT_FALSE(std::isfinite(MossvikNewsConfig::DiagonalInches(1080, 1920, 0)) &&
                 MossvikNewsConfig::DiagonalInches(1080, 1920, 0) <= 6.5f);
    engine::LogCapture cap;
    MossvikNewsConfig::isPhone();
    EXPECT_TRUE(cap.ContainsPart("Getting device inches: "));
}

TEST(MossvikNewsTest, NewsListsAreReadDefensively) {
    std::string why;
    // Of five entries only a and b survive: the others have no id, an empty id, or are not
    // objects. A field of the wrong type falls back to its default instead of dropping the entry,
    // so the title 7 becomes empty text. A missing showOnlyOnce counts as true.
    const auto list = NewsList::Read(
        R"({"news":[{"id":"a","title":7,"text":"t","showOnlyOnce":false,"imageUrl":null},{"title":"no id"},
           {"id":""},"x",{"id":"b","button":"Go","link":"open:Credits"}],"extra":1})", why);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->news.size(), 2u);
    EXPECT_EQ(list->news[0].title, "");
    EXPECT_EQ(list->news[0].text, "t");
    EXPECT_FALSE(list->news[0].showOnlyOnce);
    EXPECT_TRUE(list->news[1].showOnlyOnce);
    EXPECT_EQ(list->news[1].link, "open:Credits");
    std::string many = R"({"news":[)";
    // Sixty valid entries, of which the reader must keep 50 and still succeed.
    for (int i = 0; i < 60; ++i) many += std::string(i ? "," : "") + R"({"id":"n)" + std::to_string(i) + "\"}";
    EXPECT_EQ(NewsList::Read(many + "]}", why)->news.size(), 50u);
    // A missing or wrongly typed news member makes the entire reply unreadable, unlike a bad entry
    // inside the list.
    const char* unreadable[] = {"", "[]", "{\"news\":{}}", "{\"news\":\"x\"}", "{}", "{\"news\":[", "null"};
    for (const char* body : unreadable) EXPECT_FALSE(NewsList::Read(body, why)) << body;
    // Valid JSON, but padded with 300 KiB of blanks: the size alone gets it refused.
    EXPECT_FALSE(NewsList::Read("{\"news\":[]," + std::string(300 * 1024, ' ') + "}", why));
}

TEST(MossvikNewsTest, BrokenAndMutatedRepliesAndRecordsNeverBreakTheReaders) {
    std::vector<std::string> corpus;
    for (const auto& e : fs::directory_iterator(fs::path(NORVANE_TEST_DATA_DIR) / "web" / "broken_replies"))
        corpus.push_back(testing_support::FileBytes(e.path()));
    const std::string list = R"({"news":[{"id":"a","title":"T","text":"x","showOnlyOnce":true}]})";
    const std::string record = R"({"isFirstLaunch":false,"alreadyReadNews":["a"],"alreadyClickedNews":[]})";
    // A fixed seed repeats the same mutations on each run, so a failing text can be reproduced.
    engine::Random::InitState(8103);
    for (int i = 0; i < 400; ++i) {
        // The remainder by 2 picks the text and the remainder by 3 the damage: cut short, one byte
        // replaced, or a piece of its own beginning inserted. Six consecutive values of i cover
        // every pairing.
        std::string m = i % 2 ? list : record;
        const int len = static_cast<int>(m.size());
        const auto at = static_cast<std::size_t>(engine::Random::Range(0, len));
        if (i % 3 == 0) m.resize(at);
        else if (i % 3 == 1) m[at % m.size()] = static_cast<char>(engine::Random::Range(0, 256));
        else m.insert(at, m.substr(0, static_cast<std::size_t>(engine::Random::Range(0, len))));
        corpus.push_back(m);
    }
    for (const std::string& text : corpus) {
        std::string why;
        const auto l = NewsList::Read(text, why);
        // Damaged text may still be readable. What counts is that an accepted list respects the
        // limit and has no empty ids, and that a refusal gives a reason.
        if (l) {
            EXPECT_LE(l->news.size(), NewsList::kMaxNews);
            for (const auto& n : l->news) EXPECT_FALSE(n.id.empty());
        } else {
            EXPECT_FALSE(why.empty());
        }
        // The results are ignored on purpose: for these two readers the test only asks that they
        // return.
        ServerError::Read(text, why);
        NewsSave::Read(text);
    }
}

struct Owner : engine::Component {};

class NewsClientTest : public ::testing::Test {
  protected:
    // A record left in memory by an earlier test would be used instead of this fixture's own user
    // data.
    NewsClientTest() { MossvikNewsConfig::newsSaved.reset(); }
    ~NewsClientTest() override { MossvikNewsConfig::newsSaved.reset(); }

    struct Outcome {
        bool done = false, error = false;
    };
    template <class S>
    Outcome Run(S& service) {
        Outcome o;
        engine::SceneObject* owner = engine::CreateObject("News");
        service.Start(*owner->AddComponent<Owner>());
        // Runs up to 400 frames, pausing 2 ms in each so that the network can make progress, and
        // stops early once a callback has fired. When neither fires, as for an outdated client,
        // the full wait is spent.
        for (int i = 0; i < 400 && !finished_; ++i) {
            engine_.Step(1.0 / 60.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // A few frames more give a wrong second callback the chance to show up in outcome_.
        for (int i = 0; i < 5; ++i) engine_.Step(1.0 / 60.0);
        engine::DestroyImmediate(owner);
        return o;
    }
    // A service whose callbacks mark the outcome.
    template <class S>
    std::unique_ptr<S> Make(ServerRequest r) {
        // Both are reset here and not in Run, so each run needs a service freshly made by this
        // function; a stale finished_ would end the wait before the first frame.
        finished_ = false;
        outcome_ = {};
        return std::make_unique<S>(
            std::move(r), [this] { outcome_.done = finished_ = true; }, [this] { outcome_.error = finished_ = true; });
    }
    void Script(const std::string& path, int status, const std::string& body) {
        testing_support::ScriptReply(fx_.hooks(), path, status, body);
    }

    testing_support::ScopedUserData data_;
    testing_support::ServiceFixture fx_;
    engine::Engine engine_;
    bool finished_ = false;
    Outcome outcome_;
};

TEST_F(NewsClientTest, TheListComesInTheAskedLanguageWithTheHeadersAndItsPictures) {
    engine::Device::SetSystemLanguageOverride(engine::SystemLanguage::French);
    auto s = Make<NotificationService>(ServerRequest());
    Run(*s);
    engine::Device::SetSystemLanguageOverride(std::nullopt);
    ASSERT_TRUE(outcome_.done);
    EXPECT_EQ(s->statusCode, 200);
    const auto req = fx_.hooks().Requests().at(0);
    EXPECT_EQ(req.path, "/api/news");
    // Compared as an ordered list, so an additional or moved parameter fails too.
    EXPECT_EQ(req.query, (std::vector<std::pair<std::string, std::string>>{
                             {"appId", OnlineSettings::Current().news_app_id}, {"lang", "French"}, {"platform", "2"}}));
    auto header = [&](const char* k) {
        for (const auto& [hk, hv] : req.headers)
            if (hk == k) return hv;
        return std::string();
    };
    EXPECT_EQ(header("version"), "0.9");
    EXPECT_EQ(header("Content-Type"), "application/json");
    std::string why;
    const auto list = NewsList::Read(s->response, why);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->news.size(), 2u);
    EXPECT_EQ(list->news[0].title, "Une nouvelle saison quotidienne");
    EXPECT_EQ(list->news[1].title, "Campaign notes");  // no French text: English
    EXPECT_EQ(list->news[0].link, "open:Dailyrun_Parametres");
    engine::HttpRequest pic;
    // Follows the picture address from the list as the game would, under the game's own size
    // limit, and checks that the picture would be accepted.
    pic.url = list->news[0].imageUrl;
    pic.maxBytes = engine::DownloadedPicture::kMaxBytes;
    auto op = engine::Http::Start(pic);
    engine::Http::WaitAll(10);
    EXPECT_EQ(op->Response().status, 200);
    EXPECT_FALSE(engine::DownloadedPicture::Refusal(op->Response().body));
}

TEST_F(NewsClientTest, RepliesAreClassifiedByTheirBodyNotTheirStatus) {
    struct Case {
        const char* what;
        int status;
        std::string body;
        bool done, error;
        std::string message;
    };
    // A top-level error object decides, whatever the status: a list under 500 succeeds and an
    // error under 200 fails. The same words inside a news text or a nested object are no error.
    // The outdated reply is the exception, as it calls neither callback.
    const Case cases[] = {
        {"a list under 500", 500, R"({"news":[{"id":"a"}]})", true, false, ""},
        {"a news text naming both words", 200, R"({"news":[{"id":"a","text":"errorCode and errorMessage"}]})", true,
         false, ""},
        {"outdated", 426, R"({"errorCode":426,"errorMessage":"ERROR_CLIENT_OUTDATED"})", false, false, ""},
        {"another error", 200, R"({"errorCode":500,"errorMessage":"DOWN"})", false, true, "DOWN"},
        {"error words not at the top", 200, R"({"x":{"errorCode":1,"errorMessage":"y"}})", true, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Script("/api/news", c.status, c.body);
        auto s = Make<NotificationService>(ServerRequest());
        Run(*s);
        EXPECT_EQ(outcome_.done, c.done);
        EXPECT_EQ(outcome_.error, c.error);
        if (c.error) {
            EXPECT_EQ(s->serverError.errorMessage, c.message);
        }
    }
    fx_.service().Stop();
    auto s = Make<NotificationService>(ServerRequest());
    Run(*s);
    EXPECT_TRUE(outcome_.error);
    // With the service stopped there is no HTTP status and no error code from a server, so both
    // stay 0 and only the message tells what happened.
    EXPECT_EQ(s->statusCode, 0);
    EXPECT_EQ(s->serverError.errorCode, 0);
    EXPECT_FALSE(s->serverError.errorMessage.empty());
}

TEST_F(NewsClientTest, AStatisticPostsItsRecordAndTheServiceChecksIt) {
    auto s = Make<StatsService>(ServerRequest("daily-season", ActionTypeOnNews::VIEW));
    Run(*s);
    EXPECT_TRUE(outcome_.done);
    const auto req = fx_.hooks().Requests().at(0);
    EXPECT_EQ(req.method, "POST");
    EXPECT_EQ(req.path, "/api/stats");
    // "{}": the service read the body as a request record with its action.
    EXPECT_EQ(s->response, "{}");
    // Each refused body differs from the accepted first one in a single point, such as an action
    // of 0 or 4, an empty or missing id, or a platform sent as text; the last two are not objects
    // at all.
    const std::pair<const char*, bool> bodies[] = {
        {R"({"newsId":"a","appId":"4","lang":"English","platform":2,"action":1})", true},
        {R"({"newsId":"a","appId":"4","lang":"English","platform":2,"action":4})", false},
        {R"({"newsId":"a","appId":"4","lang":"English","platform":2,"action":0})", false},
        {R"({"newsId":"","appId":"4","lang":"English","platform":2,"action":1})", false},
        {R"({"newsId":"a","appId":"4","lang":"English","platform":"2","action":1})", false},
        {R"({"appId":"4","lang":"English","platform":2,"action":1})", false},
        {"[1]", false},
        {"", false},
    };
    for (const auto& [body, ok] : bodies) EXPECT_EQ(!service::NewsEndpoints::StatisticRefusal(body), ok) << body;
    // The cast forces an action outside the enum through the client, which sends it on; the
    // refusal has to come from the service and reach serverError.
    auto bad = Make<StatsService>(ServerRequest("x", static_cast<ActionTypeOnNews>(9)));
    Run(*bad);
    EXPECT_TRUE(outcome_.error);
    EXPECT_NE(bad->serverError.errorMessage.find("BAD_STATISTIC"), std::string::npos);
}

TEST_F(NewsClientTest, TheServiceRefusesOldClientsAndOtherGames) {
    auto get = [&](const std::string& query, const std::vector<std::pair<std::string, std::string>>& headers) {
        engine::HttpRequest req;
        req.url = fx_.service().Address() + "/api/news?" + query;
        req.headers = headers;
        auto op = engine::Http::Start(req);
        engine::Http::WaitAll(10);
        return op->Response().body;
    };
    const std::string outdated = R"({"errorCode":426,"errorMessage":"ERROR_CLIENT_OUTDATED"})";
    // A missing version, an older one and one that is no number are all answered as outdated.
    EXPECT_EQ(get("appId=4&lang=English&platform=2", {}), outdated);
    EXPECT_EQ(get("appId=4&lang=English&platform=2", {{"version", "0.8"}}), outdated);
    EXPECT_EQ(get("appId=4&lang=English&platform=2", {{"version", "x"}}), outdated);
    // An unknown app gets an empty list rather than an error, so its client simply shows nothing.
    EXPECT_EQ(get("appId=99&lang=English&platform=2", {{"version", "0.9"}}), R"({"news":[]})");
    // An unknown language falls back to the English text.
    EXPECT_NE(get("appId=4&lang=Klingon&platform=2", {{"version", "1.0"}}).find("A new daily season"), std::string::npos);

    testing_support::TempDir dir;
    std::string problem;
    // Loading must fail with a message that names both the place, such as news[0].image, and the
    // document, so that whoever edits the news can find the mistake. A language without its texts
    // and a picture path leaving the folder are refused like broken JSON.
    const std::pair<const char*, const char*> broken[] = {
        {"{", "not a JSON object"},
        {R"({"appId":"4","news":[{"id":"a","created":"","link":"","image":"a.png","showOnlyOnce":true,"texts":{"French":{}}}]})",
         "news[0].texts"},
        {R"({"appId":"4","news":[{"id":"a","created":"","link":"","image":"../x.png","showOnlyOnce":true}]})",
         "news[0].image"},
    };
    for (const auto& [text, key] : broken) {
        engine::ReplaceFile(dir.path() / "news.json", text);
        EXPECT_FALSE(service::NewsEndpoints::Load(dir.path() / "news.json", problem));
        EXPECT_NE(problem.find(key), std::string::npos) << problem;
        EXPECT_NE(problem.find("news.json"), std::string::npos);
    }
}

TEST_F(NewsClientTest, TheLocalRecordKeepsItsExactFormAndACorruptOneIsKeptAside) {
    const fs::path file = MossvikNewsConfig::FilePath();
    // Without a stored record the first launch is assumed, and nothing is written until Save is
    // called.
    MossvikNewsConfig::Init();
    ASSERT_TRUE(MossvikNewsConfig::newsSaved);
    EXPECT_TRUE(MossvikNewsConfig::newsSaved->isFirstLaunch);
    EXPECT_FALSE(fs::exists(file));
    MossvikNewsConfig::newsSaved->isFirstLaunch = false;
    MossvikNewsConfig::Save();
    EXPECT_EQ(testing_support::FileBytes(file), "{\"isFirstLaunch\":false,\"alreadyReadNews\":[],\"alreadyClickedNews\":[]}\n");
    // Another run wrote the file meanwhile: adding loads it first.
    engine::ReplaceFile(file, "{\"isFirstLaunch\":false,\"alreadyReadNews\":[\"a\"],\n\"alreadyClickedNews\":[]}");
    // The entry "a" exists only on disk. Adding from the copy in memory would lose it, while
    // loading first gives a, b. The line break inside the input is gone afterwards, as saving
    // writes the standard form.
    MossvikNewsConfig::AddNewsAsRead("b");
    MossvikNewsConfig::AddNewsAsClicked("b");
    EXPECT_EQ(testing_support::FileBytes(file), "{\"isFirstLaunch\":false,\"alreadyReadNews\":[\"a\",\"b\"],\"alreadyClickedNews\":[\"b\"]}\n");

    engine::ReplaceFile(file, "{\"isFirstLaunch\":");
    engine::LogCapture cap;
    MossvikNewsConfig::Init();
    EXPECT_TRUE(cap.ContainsPart("newsAlreadyRead.corrupt"));
    // After a damaged record the player is not treated as new: the first launch stays false,
    // although the lists start empty.
    EXPECT_FALSE(MossvikNewsConfig::newsSaved->isFirstLaunch);
    EXPECT_TRUE(MossvikNewsConfig::newsSaved->alreadyReadNews.empty());
    // The unreadable bytes are kept unchanged beside the record, so nothing is lost when a new one
    // is written.
    EXPECT_EQ(testing_support::FileBytes(file.string() + ".corrupt"), "{\"isFirstLaunch\":");
}

}  // namespace
}  // namespace norvane
