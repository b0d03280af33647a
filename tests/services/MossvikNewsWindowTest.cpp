/*
 * Runs the news window and the news panel in a stepped engine, with a test service answering their
 * requests, and checks the widgets, the saved record and the requests received. A window is wired
 * by hand, then frames are stepped until a condition holds, or for a fixed count where nothing
 * should happen. The static flag and record in MossvikNewsConfig outlive a window, so tests set
 * them before making one. Clearing them while the file stays on disk plays a restart of the game.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "app/GameComponents.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "services/MossvikNewsWindow.h"
#include "support/FileBytes.h"
#include "support/ScopedUserData.h"
#include "support/ScriptedReply.h"
#include "support/ServiceFixture.h"

namespace norvane {
namespace {

using namespace MossvikNewsEngine;

class NewsWindowTest : public ::testing::Test {
  protected:
    NewsWindowTest() {
        RegisterGameComponents();
        Reset();
        engine::Device::SetOpenUrlHandler([this](std::string_view url) { opened_.emplace_back(url); });
    }
    ~NewsWindowTest() override {
        // The handler captures this fixture, so it has to go before opened_ is destroyed.
        engine::Device::SetOpenUrlHandler({});
        Reset();
    }
    // A new run of the game: nothing of the last one in memory.
    void Reset() {
        // With the flag up the next window may fetch news. Dropping newsSaved forces the record to
        // be read from its file again, and the file itself is left alone.
        MossvikNewsConfig::firstTimeOnTheScene = true;
        MossvikNewsConfig::newsSaved.reset();
    }
    // Builds the object tree a window expects and returns the window. The component is added
    // before its fields are filled, so callers step frames only after this returns.
    MossvikNewsWindow* Make() {
        engine::SceneObject* root = engine::CreateObject("News");
        auto* w = root->AddComponent<MossvikNewsWindow>();
        auto child = [&](engine::SceneObject* parent, const char* name) {
            return engine::CreateObject(name, &parent->transform());
        };
        engine::SceneObject* c = child(root, "content");
        w->content = c;
        w->blur = child(root, "blur");
        w->titleText = child(c, "title")->AddComponent<engine::Text>();
        w->contentText = child(c, "text")->AddComponent<engine::Text>();
        w->buttonText = child(c, "label")->AddComponent<engine::Text>();
        w->imageContent = child(c, "imageContent");
        // The small picture hangs under imageContent while the large one hangs directly under
        // content, so hiding imageContent leaves the large one visible.
        w->image = child(w->imageContent.get(), "image")->AddComponent<engine::Image>();
        w->largeImage = child(c, "large")->AddComponent<engine::Image>();
        return w;
    }
    // Each frame advances game time by 1/60 s, and the real 2 ms pause lets a request be answered
    // between steps: 20 frames are a third of a second in the game but about 40 ms at least on the
    // clock.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine_.Step(1.0 / 60.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    // Tests the condition before each frame and gives up after 500, which is at least a second of
    // real time. The condition is evaluated once more for the result, so it must have no side
    // effects.
    template <class F>
    bool Until(F done) {
        for (int i = 0; i < 500 && !done(); ++i) Frames(1);
        return done();
    }
    std::size_t Count(const std::string& path) {
        std::size_t n = 0;
        for (const auto& r : fx_.hooks().Requests())
            if (r.path == path) ++n;
        return n;
    }
    void Script(const std::string& path, const std::string& body, int status = 200) {
        testing_support::ScriptReply(fx_.hooks(), path, status, body);
    }
    // The fixed texts are not empty, so a test can tell a text that was shown from one the window
    // emptied.
    MossvikNews News(std::string id, std::string link, std::string image = "", std::string large = "") {
        MossvikNews n;
        n.id = std::move(id);
        n.title = "T";
        n.text = "X";
        n.button = "Go";
        n.link = std::move(link);
        n.imageUrl = std::move(image);
        n.largeImageUrl = std::move(large);
        return n;
    }

    // Members are destroyed in reverse order, so the user data folder outlasts the service and the
    // engine.
    testing_support::ScopedUserData data_;
    testing_support::ServiceFixture fx_;
    engine::Engine engine_;
    std::vector<std::string> opened_;
};

TEST_F(NewsWindowTest, TheFirstLaunchOnlyWritesTheRecordAndTheSecondShowsTheFirstUnreadNews) {
    MossvikNewsWindow* w = Make();
    Frames(20);
    EXPECT_TRUE(fx_.hooks().Requests().empty());
    EXPECT_EQ(testing_support::FileBytes(MossvikNewsConfig::FilePath()),
              "{\"isFirstLaunch\":false,\"alreadyReadNews\":[],\"alreadyClickedNews\":[]}\n");
    EXPECT_FALSE(w->content->activeSelf());

    // Only the file now knows that the first launch is over, so news appearing below proves that
    // it was written and read back.
    Reset();
    w = Make();
    // The statistic may reach the service later than the content becomes visible, so both are
    // awaited.
    ASSERT_TRUE(Until([&] { return w->content->activeSelf() && Count("/api/stats") == 1; }));
    EXPECT_EQ(Count("/api/news"), 1u);
    EXPECT_EQ(w->titleText->text, "A new daily season");
    EXPECT_EQ(w->buttonText->text, "Play");
    EXPECT_FALSE(w->blur->activeSelf());
    EXPECT_EQ(w->image->sprite, "Downloaded/News/daily-season");
    EXPECT_EQ(MossvikNewsConfig::newsSaved->alreadyReadNews, (std::vector<std::string>{"daily-season"}));

    // Back in the main menu in the same run: nothing is fetched again.
    MossvikNewsWindow* again = Make();
    Frames(20);
    EXPECT_EQ(Count("/api/news"), 1u);
    EXPECT_FALSE(again->Displayed());

    // The next run shows the next unread news; CLOSE goes out at every close.
    Reset();
    w = Make();
    ASSERT_TRUE(Until([&] { return w->Displayed() && w->content->activeSelf(); }));
    EXPECT_EQ(w->Displayed()->id, "campaign-notes");
    // Emptying the list makes the wait below count from the close and not from the requests made
    // for the display.
    fx_.hooks().ClearRequests();
    w->Close();
    EXPECT_FALSE(w->object()->activeSelf());
    ASSERT_TRUE(fx_.hooks().WaitForRequests(1, std::chrono::seconds(5)));

    // All read and shown once only: nothing.
    Reset();
    w = Make();
    // There is no event to wait for when nothing is shown, so a full second of game time is run
    // instead.
    Frames(60);
    EXPECT_FALSE(w->Displayed());
}

TEST_F(NewsWindowTest, ListsAreShownByTheirContentWhateverTheStatus) {
    MossvikNewsConfig::Init();
    // A record still marked as a first launch would keep the window from fetching at all.
    MossvikNewsConfig::newsSaved->isFirstLaunch = false;
    MossvikNewsConfig::newsSaved->alreadyReadNews = {"a"};
    MossvikNewsConfig::Save();
    struct Case {
        const char* what;
        int status;
        std::string body;
        const char* shown;
    };
    // A null in the last column means nothing is shown. The first row has the error words in a
    // title and a 500 status, yet its news counts; the last has status 200 but a real errorCode
    // field, and shows nothing. In the second, "a" is already read but wins over the unread "c",
    // because it comes first and showOnlyOnce is false.
    const Case cases[] = {
        {"status 500", 500, R"({"news":[{"id":"b","title":"errorCode errorMessage"}]})", "b"},
        {"read but shown every time", 200, R"({"news":[{"id":"a","showOnlyOnce":false},{"id":"c"}]})", "a"},
        {"unreadable", 200, "[1,2]", nullptr},
        {"outdated", 200, R"({"errorCode":426,"errorMessage":"ERROR_CLIENT_OUTDATED"})", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The flag is static and a window made with it down fetches nothing, so it is raised again
        // for each case.
        MossvikNewsConfig::firstTimeOnTheScene = true;
        Script("/api/news", c.body, c.status);
        fx_.hooks().ClearRequests();
        MossvikNewsWindow* w = Make();
        Frames(1);
        ASSERT_TRUE(fx_.hooks().WaitForRequests(1, std::chrono::seconds(5)));
        // The request has arrived, but its reply still has to come back and be handled in the
        // engine's frames.
        Frames(40);
        if (c.shown) {
            ASSERT_TRUE(w->Displayed());
            EXPECT_EQ(w->Displayed()->id, c.shown);
        } else {
            EXPECT_FALSE(w->Displayed());
        }
    }
}

TEST_F(NewsWindowTest, LinksOpenOnlyListedScenesThePublishersPageAndWebAddresses) {
    // With the flag down the window fetches nothing by itself, and the news given to LoadNews is
    // the one under test. Init is still needed so that a record exists to note the click in.
    MossvikNewsConfig::firstTimeOnTheScene = false;
    MossvikNewsConfig::Init();
    struct Case {
        const char* link;
        const char* scene;
        const char* url;
    };
    // The table keeps a pointer into this string, so it must live as long as the cases.
    const std::string publisher = OnlineSettings::Current().publisher_page;
    // A null scene or address means that nothing of that kind may happen. The prefix counts only
    // at the very start and only once: neither "xopen:Credits" nor "open:open:Credits" reaches the
    // Credits scene.
    const Case cases[] = {
        {"open:Credits", "Credits", nullptr},
        {"open:Campagne1_Bataille_3", nullptr, nullptr},
        {"xopen:Credits", nullptr, nullptr},
        {"open:open:Credits", nullptr, nullptr},
        {"special:mossvikPage", nullptr, publisher.c_str()},
        {"https://norvane.example.com/a", nullptr, "https://norvane.example.com/a"},
        {"http://norvane.example.com/b", nullptr, "http://norvane.example.com/b"},
        {"javascript:alert(1)", nullptr, nullptr},
        {"file:///etc/passwd", nullptr, nullptr},
        {"", nullptr, nullptr},
    };
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        opened_.clear();
        fx_.hooks().ClearRequests();
        MossvikNewsWindow* w = Make();
        Frames(1);
        // Each case gets its own id, n0 to n9, because a click is recorded by id and a repeated
        // one would take the "already contains it" path.
        w->LoadNews(News("n" + std::to_string(i++), c.link));
        engine::LogCapture cap;
        w->ShowMore();
        // The scene request is looked at before ProcessPending carries it out, which also keeps it
        // from leaking into the next case.
        const auto& pending = engine_.scenes().pending();
        EXPECT_EQ(pending.has_value(), c.scene != nullptr);
        if (c.scene && pending) {
            EXPECT_EQ(*pending, c.scene);
        }
        engine_.scenes().ProcessPending();
        EXPECT_EQ(opened_.size(), c.url ? 1u : 0u);
        if (c.url && !opened_.empty()) {
            EXPECT_EQ(opened_[0], c.url);
        }
        // The statistic and the record follow whatever the link.
        EXPECT_TRUE(cap.Contains("send analytics"));
        EXPECT_FALSE(w->object()->activeSelf());
    }
    // The same news' button in a later run: no second ACTION.
    MossvikNewsConfig::newsSaved.reset();
    MossvikNewsWindow* w = Make();
    Frames(1);
    w->LoadNews(News("n0", "https://norvane.example.com/a"));
    engine::LogCapture cap;
    w->ShowMore();
    EXPECT_TRUE(cap.Contains("new save alreadyReadNews already contains it"));
}

TEST_F(NewsWindowTest, PicturesOnlyFromTheWebAsPngAndALargeOneEmptiesTheTexts) {
    MossvikNewsConfig::firstTimeOnTheScene = false;
    MossvikNewsConfig::Init();
    const std::string base = fx_.service().Address();
    MossvikNewsWindow* w = Make();
    Frames(1);
    // Hidden by hand so that its return marks the moment the picture has been dealt with.
    w->content->SetActive(false);
    w->LoadNews(News("large", "", "", base + "/api/news/image/daily.png"));
    ASSERT_TRUE(Until([&] { return w->content->activeSelf(); }));
    EXPECT_EQ(w->titleText->text, "");
    EXPECT_EQ(w->contentText->text, "");
    EXPECT_EQ(w->buttonText->text, "Go");
    EXPECT_TRUE(w->largeImage->object()->activeSelf());
    EXPECT_FALSE(w->imageContent->activeSelf());
    EXPECT_EQ(w->largeImage->sprite, "Downloaded/News/large");

    // Three ways to fail: a scheme that is not the web, a reply with status 200 whose body is no
    // PNG, and a picture no reply was scripted for.
    Script("/api/news/image/bad.png", "<html>not a picture</html>");
    const std::string refused[] = {"file:///etc/hosts", base + "/api/news/image/bad.png", base + "/api/news/image/none.png"};
    for (const std::string& url : refused) {
        SCOPED_TRACE(url);
        MossvikNewsWindow* r = Make();
        Frames(1);
        // A known sprite is set first. If it is still there afterwards, the refused picture
        // replaced nothing, and the window must open with its texts all the same.
        r->image->sprite = "Gen/Square/FFFFFF";
        r->content->SetActive(false);
        r->LoadNews(News("r", "", url));
        ASSERT_TRUE(Until([&] { return r->content->activeSelf(); }));
        EXPECT_EQ(r->image->sprite, "Gen/Square/FFFFFF");
        EXPECT_EQ(r->titleText->text, "T");
    }
}

TEST_F(NewsWindowTest, APanelShowsItsFirstThreeNewsAsItemsThatFetchNothing) {
    std::string body = R"({"news":[)";
    // Gives p0 to p4, with a comma before every entry but the first. Five are offered so that the
    // limit of three shows.
    for (int i = 0; i < 5; ++i) body += std::string(i ? "," : "") + R"({"id":"p)" + std::to_string(i) + R"(","title":"P"})";
    Script("/api/news", body + "]}");
    engine::SceneObject* o = engine::CreateObject("Panel");
    engine::SceneObject* list = engine::CreateObject("list", &o->transform());
    auto* p = o->AddComponent<MossvikNewsPanel>();
    p->list = list;
    p->itemTemplate.path = "UI/MossvikNewsItem";
    // The record is empty until the panel loads it, so it is tested before being looked into.
    ASSERT_TRUE(Until([&] { return MossvikNewsConfig::newsSaved && MossvikNewsConfig::newsSaved->alreadyReadNews.size() == 3; }));
    // Leaves time for a fourth item or a second fetch to show up, if there were one.
    Frames(30);
    EXPECT_EQ(list->transform().childCount(), 3u);
    EXPECT_EQ(MossvikNewsConfig::newsSaved->alreadyReadNews, (std::vector<std::string>{"p0", "p1", "p2"}));
    // The panel fetches the list once for all its items, while each of the three reports its own
    // display.
    EXPECT_EQ(Count("/api/news"), 1u);
    EXPECT_EQ(Count("/api/stats"), 3u);
    // A panel leaves the flag up, so it does not use up the window's one fetch of the run.
    EXPECT_TRUE(MossvikNewsConfig::firstTimeOnTheScene);
    for (engine::Transform* t : list->transform().children()) {
        auto* item = t->object().GetComponent<MossvikNewsWindow>();
        ASSERT_TRUE(item);
        EXPECT_TRUE(item->content->activeSelf());
        item->ShowMore();  // an item stays where it is
        EXPECT_TRUE(t->object().activeSelf());
    }
}

}  // namespace
}  // namespace norvane
