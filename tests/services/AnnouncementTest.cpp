/*
 * Tests the announcement panel against a local service, together with the picture check it relies
 * on and the server side that hands out its files. A panel fetches four files for the current
 * language: title, text, link and picture. The fixture builds the panel by hand, lets the answers
 * arrive and then looks at what is shown and which link a tap opens. Scripted replies replace
 * single files, while the remaining ones come from the service as shipped. Recorded requests add
 * up until cleared, so a second fetch in the same test needs ClearRequests before it is waited
 * for.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/GameComponents.h"
#include "foundation/Localisation.h"
#include "foundation/SolidPlayerPrefs.h"
#include "platform/Device.h"
#include "platform/DownloadedPicture.h"
#include "platform/Engine.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "server/Announcements.h"
#include "services/Announcement.h"
#include "support/ScopedUserData.h"
#include "support/ScriptedReply.h"
#include "support/ServiceFixture.h"

namespace norvane {
namespace {

// Builds just the start of a PNG: 8 signature bytes, the header chunk's length and name, width and
// height as big-endian 32-bit numbers, then 9 bytes for the remaining header fields and an
// all-zero checksum, 33 bytes in total. No pixel data follows, and pad only adds bytes to reach a
// size limit.
std::string Png(unsigned w, unsigned h, std::size_t pad = 0) {
    // The explicit length 16 is needed because the literal contains zero bytes, at which a plain C
    // string would end.
    std::string b("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (unsigned v : {w, h})
        for (int s = 24; s >= 0; s -= 8) b += static_cast<char>((v >> s) & 0xff);
    b += std::string("\x08\x02\0\0\0\0\0\0\0", 9);
    b += std::string(pad, '\0');
    return b;
}

TEST(DownloadedPictureTest, OnlyPngWithinTheLimitsIsKept) {
    // A side of 2048 is accepted, 4096 or 0 is not. The padded case has small sides but exceeds 4
    // MiB, and the last one is cut to 20 bytes, before its height is complete.
    const std::pair<std::string, bool> cases[] = {
        {Png(64, 32), true},
        {Png(2048, 2048), true},
        {Png(4096, 10), false},
        {Png(10, 4096), false},
        {Png(0, 10), false},
        {Png(16, 16, 4 * 1024 * 1024), false},
        {"GIF89a" + std::string(40, '\0'), false},
        {"", false},
        {Png(16, 16).substr(0, 20), false},
    };
    for (const auto& [bytes, kept] : cases) {
        std::string why;
        EXPECT_EQ(engine::DownloadedPicture::Register("Downloaded/Test", bytes, why), kept) << why;
        // A reason must be given exactly when the picture is refused.
        EXPECT_EQ(why.empty(), kept);
    }
    // Seven refusals came after the last accepted picture, so a refusal must leave the stored
    // bytes alone.
    ASSERT_TRUE(engine::DownloadedPicture::Bytes("Downloaded/Test"));
    EXPECT_EQ(engine::DownloadedPicture::Bytes("Downloaded/Test")->size(), Png(2048, 2048).size());
    engine::DownloadedPicture::Forget("Downloaded/Test");
    EXPECT_FALSE(engine::DownloadedPicture::Bytes("Downloaded/Test"));
}

class AnnouncementTest : public ::testing::Test {
  protected:
    // The language is stored before it is loaded, and both happen after the members exist, so the
    // preference goes into the temporary user data. The link handler records addresses instead of
    // opening a browser.
    AnnouncementTest() {
        RegisterGameComponents();
        SolidPlayerPrefs::SetString("Langue", "english");
        Localisation::ChargementLangue();
        engine::Device::SetOpenUrlHandler([this](std::string_view url) { opened_.emplace_back(url); });
    }
    // The handler holds a pointer to this fixture and must be removed before the fixture goes
    // away.
    ~AnnouncementTest() override { engine::Device::SetOpenUrlHandler({}); }

    // Wires the panel by hand and returns before any frame has run. The white square stands as the
    // panel's own picture, so a test can tell whether a download replaced it.
    Announcement* Make() {
        engine::SceneObject* root = engine::CreateObject("Announcement");
        engine::SceneObject* panel = engine::CreateObject("Panel", &root->transform());
        auto* a = root->AddComponent<Announcement>();
        a->MonPanel = panel;
        a->MonImage = engine::CreateObject("Image", &panel->transform())->AddComponent<engine::Image>();
        a->MonImage->sprite = "Gen/Square/FFFFFF";
        a->MonTitre = engine::CreateObject("Titre", &panel->transform())->AddComponent<engine::Text>();
        a->MonTexte = engine::CreateObject("Texte", &panel->transform())->AddComponent<engine::Text>();
        return a;
    }
    template <class F>
    bool Until(F done, int frames = 600) {
        for (int i = 0; i < frames && !done(); ++i) {
            engine_.Step(1.0 / 60.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    // Waits for the four answers of the latest fetch.
    void Settle(std::size_t requests = 4) {
        engine_.Step(1.0 / 60.0);
        // A failed assertion here leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(fx_.hooks().WaitForRequests(requests, std::chrono::seconds(5)));
        // Arrival at the service does not mean the answers are back, so some frames with short
        // real pauses let them be processed.
        for (int i = 0; i < 20; ++i) {
            engine_.Step(1.0 / 60.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        }
    }
    void Script(const std::string& file, int status, const std::string& body, const std::string& lang = "english") {
        testing_support::ScriptReply(fx_.hooks(), "/Announcement/" + lang + "/" + file, status, body);
    }

    testing_support::ScopedUserData data_;
    testing_support::ServiceFixture fx_;
    engine::Engine engine_;
    std::vector<std::string> opened_;
};

TEST_F(AnnouncementTest, TheShippedEnglishFilesShowThePanelAndTheTapOpensTheLinkTrimmed) {
    Announcement* a = Make();
    Settle();
    std::vector<std::string> paths;
    for (const auto& r : fx_.hooks().Requests()) paths.push_back(r.path);
    EXPECT_EQ(paths.size(), 4u);
    EXPECT_TRUE(a->MonPanel->activeSelf());
    EXPECT_EQ(a->MonTitre->text, "Season news");
    // A match at position 0 means the sprite name starts with this prefix, so the downloaded
    // picture is in use.
    EXPECT_EQ(a->MonImage->sprite.rfind("Downloaded/Announcement/", 0), 0u);
    a->ClickMe();
    ASSERT_EQ(opened_.size(), 1u);
    EXPECT_EQ(opened_[0], "https://norvane.example.com/news/season?lang=english");
}

TEST_F(AnnouncementTest, EachBrokenFileDecidesThePanelAndTheTap) {
    struct Case {
        const char* what;
        const char* file;
        int status;
        std::string body;
        bool shown;
        bool opens;
        bool ownPicture;
    };
    // One file is broken per case. The picture is optional: without it the panel keeps its own.
    // Title, text and link are required for showing, but a tap depends on the link alone, so an
    // empty title hides the panel and still lets the tap open the address. An ftp or javascript
    // link shows the panel, yet the tap opens nothing.
    const Case cases[] = {
        {"picture missing", "image.png", 404, "", true, true, true},
        {"picture not PNG", "image.png", 200, "<html>", true, true, true},
        {"link missing", "url_Android.txt", 404, "", false, false, false},
        {"title empty", "titre.txt", 200, "", false, true, false},
        {"text not UTF-8", "texte.txt", 200, "caf\xE9", false, true, false},
        {"text over 4 KiB", "texte.txt", 200, std::string(5000, 'a'), false, true, false},
        {"ftp link", "url_Android.txt", 200, "ftp://norvane.example.com/x", true, false, false},
        {"javascript link", "url_Android.txt", 200, "javascript:alert(1)", true, false, false},
        {"link with a line break", "url_Android.txt", 200, "https://norvane.example.org/a\r\n", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Scripts from the previous case would otherwise keep breaking a second file.
        fx_.hooks().ClearScripts();
        fx_.hooks().ClearRequests();
        Script(c.file, c.status, c.body);
        Announcement* a = Make();
        Settle();
        EXPECT_EQ(a->MonPanel->activeSelf(), c.shown);
        if (c.ownPicture) {
            EXPECT_EQ(a->MonImage->sprite, "Gen/Square/FFFFFF");
        }
        opened_.clear();
        // Starts after loading, so only lines written by the tap are captured.
        engine::LogCapture cap;
        a->ClickMe();
        EXPECT_EQ(opened_.size(), c.opens ? 1u : 0u);
        // With a missing link there is no address to complain about, so the log line is expected
        // only for a link that was loaded and refused.
        if (!c.opens && !a->LoadedURL.empty()) {
            EXPECT_TRUE(cap.ContainsPart("not a web address"));
        }
        if (std::string(c.what) == "link with a line break") {
            EXPECT_EQ(opened_.at(0), "https://norvane.example.org/a");
        }
        engine::DestroyImmediate(a->object());
    }
}

TEST_F(AnnouncementTest, ALanguageChangeHidesAtOnceAndShowsTheNewLanguage) {
    Announcement* a = Make();
    Settle();
    ASSERT_TRUE(a->MonPanel->activeSelf());
    // Makes the wait below count the four requests of the new language and keeps the English paths
    // out of the final check.
    fx_.hooks().ClearRequests();
    SolidPlayerPrefs::SetString("Langue", "francais");
    Localisation::ChargementLangue();
    // No frame has run since the language was loaded: hiding has to happen within that call, or
    // old text would stay visible during the new fetch.
    EXPECT_FALSE(a->MonPanel->activeSelf());
    EXPECT_TRUE(a->LoadedTitre.empty());
    Settle();
    EXPECT_TRUE(a->MonPanel->activeSelf());
    EXPECT_EQ(a->MonTitre->text, "Nouvelles de la saison");
    for (const auto& r : fx_.hooks().Requests()) EXPECT_EQ(r.path.rfind("/Announcement/francais/", 0), 0u);
}

TEST_F(AnnouncementTest, AnEmptyOrOddKeyIsOneSegmentAndTheServiceDownShowsNothing) {
    // Without a stored language the folder segment is empty, the service has nothing there, and
    // the panel stays hidden.
    SolidPlayerPrefs::DeleteKey("Langue");
    Announcement* a = Make();
    Settle();
    for (const auto& r : fx_.hooks().Requests()) EXPECT_EQ(r.path.rfind("/Announcement//", 0), 0u);
    EXPECT_FALSE(a->MonPanel->activeSelf());
    // The slashes are encoded and the dots kept, so an odd key cannot add path segments.
    EXPECT_EQ(Announcement::Dossier("a/../b"), "a%2F..%2Fb");
    engine::DestroyImmediate(a->object());

    fx_.service().Stop();
    SolidPlayerPrefs::SetString("Langue", "english");
    a = Make();
    for (int i = 0; i < 60; ++i) engine_.Step(1.0 / 60.0);
    EXPECT_FALSE(a->MonPanel->activeSelf());
}

TEST(AnnouncementServiceTest, OnlyTheFourFilesOfALetterFolderAreServed) {
    service::ReferenceService s;
    testing_support::TempDir dir;
    service::ReferenceService::Options o;
    o.dataDir = dir.path();
    ASSERT_TRUE(s.Start(o));
    // Fetches one path and blocks until the request is finished, with replies capped at 1 MiB.
    auto get = [&](const std::string& path) {
        engine::HttpRequest req;
        req.url = s.Address() + path;
        req.maxBytes = 1 << 20;
        auto op = engine::Http::Start(req);
        engine::Http::WaitAll(10);
        return op->Response();
    };
    // Each language must have all four files, and its picture must pass the same check the game
    // applies to downloads.
    for (const auto& lang : Localisation::kLangues)
        for (const char* f : {"titre.txt", "texte.txt", "url_Android.txt", "image.png"}) {
            const auto r = get("/Announcement/" + std::string(lang) + "/" + f);
            EXPECT_EQ(r.status, 200) << lang << f;
            EXPECT_FALSE(r.body.empty());
            if (std::string(f) == "image.png") {
                EXPECT_FALSE(engine::DownloadedPicture::Refusal(r.body)) << lang;
            }
        }
    // Covers parent folders written plainly and encoded, an encoded slash, a name outside the
    // four, an empty or unknown folder, an encoded zero byte and a digit inside a folder name.
    const char* refused[] = {"/Announcement/../content/english/titre.txt", "/Announcement/%2e%2e/titre.txt",
                             "/Announcement/english/..%2fenglish%2ftitre.txt", "/Announcement/english/other.txt",
                             "/Announcement//titre.txt",  "/Announcement/klingon/titre.txt",
                             "/Announcement/english%00/titre.txt", "/Announcement/eng1ish/titre.txt"};
    for (const char* path : refused) EXPECT_EQ(get(path).status, 404) << path;
    // Asks the rule directly as well, without a path passing through the HTTP client.
    EXPECT_FALSE(service::Announcements::Served("..", "titre.txt"));
}

}  // namespace
}  // namespace norvane
