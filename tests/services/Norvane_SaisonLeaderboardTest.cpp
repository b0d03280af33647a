/*
 * Tests the season leaderboard from its reply readers up to the rows on screen, with real requests
 * to a local test service. The usual path is: preferences give the player, season and points, the
 * board asks for the rank, posts the larger points and then requests a page, which it turns into
 * rows. Tests either seed entries through the service's own post or script a raw reply, then step
 * frames until a condition holds and inspect the request log, preferences and scene. Replies
 * arrive in real time, so the waiting helpers sleep between frames. A test that counts requests
 * clears the log when earlier ones would disturb the count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/GameComponents.h"
#include "battle/flow/Support_Scenes.h"
#include "foundation/Localisation.h"
#include "foundation/SolidPlayerPrefs.h"
#include "modes/daily/Dailyrun_Parametres.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/Md5.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/Url.h"
#include "platform/services/GameServices.h"
#include "platform/ui/Button.h"
#include "services/Norvane_SaisonLeaderboard.h"
#include "text/TextSlots.h"
#include "support/FileBytes.h"
#include "support/ScopedUserData.h"
#include "support/ScriptedReply.h"
#include "support/ServiceFixture.h"
#include "support/TestAssets.h"

namespace norvane {
namespace {

namespace fs = std::filesystem;
using Board = Norvane_SaisonLeaderboard;
using service::LoggedRequest;


// The game's assets with the challenge screen replaced by a small fixture of the board.
class FixtureAssets {
  public:
    // The assets are linked without their scenes first, which leaves the name "scenes" free for
    // the link to the fixture's folder; creating that link would fail if the name were taken.
    FixtureAssets() {
        testing_support::LinkAssetsWithoutScenes(dir_.path());
        fs::create_directory_symlink(fs::path(NORVANE_TEST_DATA_DIR) / "season_board" / "scenes", dir_.path() / "scenes");
    }
    const fs::path& path() const { return dir_.path(); }

  private:
    testing_support::TempDir dir_;
};

// Common ground for the board tests: a player "dev42" in season 4 with grade 5, but no season
// points. Points are left to each test because their absence alone keeps the board from sending
// anything.
class SeasonBoardClientTest : public ::testing::Test {
  protected:
    SeasonBoardClientTest() {
        RegisterGameComponents();
        SolidPlayerPrefs::SetString("Langue", "english");
        Localisation::ChargementLangue();
        // The ampersand and the spaces are deliberate: they have to survive being put into a query
        // string.
        Support_Scenes::PlayerName = "Ana & Bo c";
        SolidPlayerPrefs::SetString("PlayerUniqueID", "dev42");
        SolidPlayerPrefs::SetInt("saison", 4);
        SolidPlayerPrefs::SetInt("Dailyrun_plateforme", 3);
        // Per-player preferences are stored under a name with the player's identifier appended,
        // here "Dailyrun_grade" followed by "dev42". The points and rank keys used below follow
        // the same pattern.
        SolidPlayerPrefs::SetInt("Dailyrun_gradedev42", 5);
    }
    ~SeasonBoardClientTest() override {
        Support_Scenes::PlayerName.clear();
        Support_Scenes::DRM_Free = false;
        engine::GameServices::SignOutLocal();
    }

    // Loads the screen and steps one frame so that the board's start-up runs before the caller
    // looks at it. Replies to requests made there are not awaited; callers use Until or Frames for
    // those.
    Board* Open() {
        EXPECT_TRUE(engine_.scenes().LoadNow(Board::kScene));
        Board* b = board();
        engine_.Step(1.0 / 60.0);
        return b;
    }
    // The path is that of the fixture scene. It is looked up on each call and gives null when the
    // object is missing, so helpers that go through Find need that scene to be loaded.
    Board* board() {
        engine::SceneObject* o = engine_.scene().Find("Canvas/Board");
        return o ? o->GetComponent<Board>() : nullptr;
    }
    // Inactive objects included, by their path under the board.
    engine::SceneObject* Find(const std::string& path) {
        engine::SceneObject* o = board() ? board()->object() : nullptr;
        std::size_t start = 0;
        // Takes one path segment per turn. For "Panel/Lignes" the first turn reads "Panel" and
        // sets the start to 6; the second finds no slash, reads up to the end and sets it to 13,
        // past the size of 12, which ends the loop. A segment without a matching child gives null
        // and ends it too.
        while (o && start <= path.size()) {
            const std::size_t end = std::min(path.find('/', start), path.size());
            const std::string part = path.substr(start, end - start);
            engine::SceneObject* next = nullptr;
            for (engine::Transform* t : o->transform().children())
                if (t->object().name() == part) next = &t->object();
            o = next;
            start = end + 1;
        }
        return o;
    }
    // Looks at the object's own flag and not at its ancestors, so a picture can count as shown
    // while the window around it is closed. A missing object counts as not shown.
    bool Shown(const std::string& path) { return Find(path) && Find(path)->activeSelf(); }
    // The path must exist and carry a Text; neither is checked.
    std::string TextOf(const std::string& path) { return Find(path)->GetComponent<engine::Text>()->text; }

    // Frames until `done`, with the network's time between them.
    template <class F>
    bool Until(F done, int frames = 600) {
        // Gives up after 600 frames by default, which is 10 seconds of game time but can be little
        // more than 1.2 seconds of real time. The sleep gives the network the time that stepping
        // alone wouldn't. The condition is tested once more after the last frame.
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            engine_.Step(1.0 / 60.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    // A fixed wait with no condition, used where a test must show that something does not happen,
    // or to let the scene settle after a condition was met.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine_.Step(1.0 / 60.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    // Returns copies in the order they were logged, so the result stays valid after the log is
    // cleared.
    std::vector<LoggedRequest> Of(const std::string& path) {
        std::vector<LoggedRequest> out;
        for (auto& r : fx_.hooks().Requests())
            if (r.path == path) out.push_back(r);
        return out;
    }
    // An entry stored on the service as a player's own post would store it.
    void Seed(const std::string& key, const std::string& name, int points, int grade = 1, int platform = 3) {
        // The season is cut out of the key: in "dev42_saison4" the marker starts at 5 and is 7
        // characters long, so the text from 12 on is "4". The hash covers the key, the points as
        // text and the configured suffix, in that order.
        const std::string s = std::to_string(points);
        const std::vector<std::pair<std::string, std::string>> q = {
            {"player_id", key},  {"player_name", name},  {"player_score", s}, {"player_plateforme", std::to_string(platform)},
            {"player_grade", std::to_string(grade)}, {"saison", key.substr(key.rfind("_saison") + 7)},
            {"hash", engine::Md5Hex(key + s + OnlineSettings::Current().season_checksum_suffix)}};
        engine::HttpRequest req;
        req.url = fx_.service().Address() + "/dailyrun/AddScore.php" + engine::QueryString(q);
        auto op = engine::Http::Start(req);
        // Waits for the reply so that the entries are in place before the screen asks for them.
        // These posts are logged like the board's own, which is why tests clear the log after
        // seeding.
        engine::Http::WaitAll(10);
        ASSERT_EQ(op->Response().body, "OK");
    }
    // Lists just the children that carry an entry. The board fills short pages up to ten with
    // empty rows, and those are counted by RowCount but left out here, so the two together
    // describe a page.
    std::vector<ligneLeaderboard*> Rows() {
        std::vector<ligneLeaderboard*> out;
        for (engine::Transform* t : Find("Panel/Lignes")->transform().children())
            if (auto* l = t->object().GetComponent<ligneLeaderboard>()) out.push_back(l);
        return out;
    }
    std::size_t RowCount() { return Find("Panel/Lignes")->transform().children().size(); }
    void Script(const std::string& path, const std::string& body, double delay = 0) {
        testing_support::ScriptReply(fx_.hooks(), path, 200, body, delay);
    }

    testing_support::ScopedUserData data_;
    // Initialised before the scoped asset directory below replaces the path, so it keeps the
    // game's own folder for the test that needs the real screen. The order of these members
    // matters.
    const fs::path gameAssets_ = engine::Paths::AssetDir();
    FixtureAssets assets_;
    testing_support::ScopedAssetDir assetDir_{assets_.path()};
    testing_support::ServiceFixture fx_;
    // Declared last and so destroyed first, while the service, the assets and the user data its
    // objects may use still exist.
    engine::Engine engine_;
};

TEST_F(SeasonBoardClientTest, WithoutSeasonPointsTheScreenAsksNothing) {
    engine::LogCapture cap;
    Open();
    // Long enough for a request made at start-up to reach the service and be logged, so that an
    // empty log is meaningful.
    Frames(20);
    EXPECT_EQ(TextOf("Text_rank_saison"), "-");
    EXPECT_FALSE(Find("Bouton_VoteClassement")->GetComponent<engine::Button>()->interactable());
    EXPECT_TRUE(fx_.hooks().Requests().empty());
    EXPECT_TRUE(cap.ContainsPart("game services en cours d'utilisation !"));
    EXPECT_EQ(TextOf("Text_num_saison"), "4");
    EXPECT_FALSE(Shown("Block_InputField_PlayerName"));
    // Calling the handler directly goes around the disabled button, so this shows that the handler
    // itself also refuses to ask for anything.
    board()->Click_Bouton_VotreClassement();
    Frames(5);
    EXPECT_TRUE(fx_.hooks().Requests().empty());
}

TEST_F(SeasonBoardClientTest, OpeningTheScreenRanksPostsTheLargerPointsAndShowsThePage) {
    // Stored 120 against 150 on the service: the larger figure must end up in the preferences, in
    // the post and in the player's row.
    SolidPlayerPrefs::SetInt("Dailyrun_points_saisondev42", 120);
    Seed("dev42_saison4", "Old name", 150, 5);
    Seed("a_saison4", "Top", 900, 6, 1);
    Seed("b_saison4", "<b>Bold</b>", 800, 6, 2);
    // In spite of the name shown, this entry belongs to season 4, and its 999 points take first
    // place. The next one is the one outside the season and must not appear.
    Seed("c_saison4", "Other season", 999);
    Seed("d_saison3", "Old", 50);
    fx_.hooks().ClearRequests();
    engine::LogCapture cap;
    Open();
    // Four entries and ten children in all: the other six are the empty rows that fill the page.
    ASSERT_TRUE(Until([&] { return Rows().size() == 4 && RowCount() == 10; }));
    Frames(2);

    // Rank 4 of the season: the number is shown, no medal.
    EXPECT_TRUE(cap.ContainsPart("Je récupères les datas suivantes : Rank 4 Score Saison 150"));
    EXPECT_EQ(TextOf("Text_rank_saison"), "4");
    EXPECT_TRUE(Shown("Text_rank_label") && Shown("Text_rank_saison"));
    EXPECT_FALSE(Shown("Image_rank_1") || Shown("Image_rank_2") || Shown("Image_rank_3"));
    EXPECT_EQ(SolidPlayerPrefs::GetInt("Dailyrun_Rangdev42", 0), 4);
    EXPECT_EQ(SolidPlayerPrefs::GetInt("Dailyrun_points_saisondev42", 0), 150);

    const auto posts = Of("/dailyrun/AddScore.php");
    ASSERT_EQ(posts.size(), 1u);
    std::vector<std::string> keys;
    // Compares the names in the order sent, so a parameter that is missing, added or moved fails
    // the test.
    for (const auto& [k, v] : posts[0].query) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"player_id", "player_name", "player_score", "player_plateforme",
                                              "player_grade", "saison", "hash"}));
    EXPECT_EQ(posts[0].Value("player_name"), "Ana & Bo c");
    EXPECT_EQ(posts[0].Value("player_score"), "150");
    EXPECT_EQ(posts[0].Value("player_grade"), "5");
    // The log holds the address as sent, with the ampersand as %26 and the spaces as %20, while
    // the value read from the request above is already decoded. Together they show that the name
    // wasn't split at its ampersand.
    EXPECT_TRUE(cap.ContainsPart("player_name=Ana%20%26%20Bo%20c&"));
    EXPECT_TRUE(cap.ContainsPart("Score posté"));
    const auto ranks = Of("/dailyrun/GetRank.php");
    ASSERT_EQ(ranks.size(), 1u);
    EXPECT_EQ(ranks[0].query, (std::vector<std::pair<std::string, std::string>>{{"player_id", "dev42_saison4"}, {"saison", "4"}}));
    const auto pages = Of("/dailyrun/GetScores.php");
    ASSERT_EQ(pages.size(), 1u);
    // The rank parameter counts from zero: a page that starts at place 1 asks for 0.
    EXPECT_EQ(pages[0].query, (std::vector<std::pair<std::string, std::string>>{{"saison", "4"}, {"rank", "0"}}));

    const auto rows = Rows();
    // The service stored the tagged name cleaned.
    const char* names[] = {"Other season", "Top", "Bold", "Ana & Bo c"};
    // One background per row from the top: the first three places have their own colours, and the
    // fourth row, the player's, is red.
    const engine::Color tints[] = {{124 / 255.0f, 92 / 255.0f, 1, 1}, {79 / 255.0f, 107 / 255.0f, 214 / 255.0f, 1},
                                   {67 / 255.0f, 121 / 255.0f, 159 / 255.0f, 1}, {1, 0, 0, 1}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i]->Text_Rang->text, std::to_string(i + 1));
        EXPECT_EQ(rows[i]->Text_Nom->text, names[i]);
        // With rich text off, a name that contains tags is shown letter by letter instead of being
        // formatted.
        EXPECT_FALSE(rows[i]->Text_Nom->richText);
        EXPECT_EQ(rows[i]->Image_Background->color, tints[i]);
        EXPECT_EQ(rows[i]->Image_Rank_1->object()->activeSelf(), i == 0);
        EXPECT_EQ(rows[i]->Image_Rank_2->object()->activeSelf(), i == 1);
        EXPECT_EQ(rows[i]->Image_Rank_3->object()->activeSelf(), i == 2);
    }
    EXPECT_EQ(rows[3]->Text_Score->text, "150");
    EXPECT_EQ(rows[3]->Image_Grade->sprite, "G5");
    EXPECT_EQ(rows[1]->Image_Plateforme->sprite, "Gen/Disc/40A040");
    // Four entries are fewer than a full page and the page starts at place 1, so there is nowhere
    // to go in either direction.
    EXPECT_FALSE(Shown("Panel/Bouton_Next10"));
    EXPECT_FALSE(Shown("Panel/Bouton_Previous10"));

    // The service now lists the player under the name posted, with the points it accepted.
    engine::HttpRequest req;
    // An offset of 3 skips the three better entries and leaves the player's. After the leading
    // number come name, grade, points and platform, so the reply also shows "Old name" replaced by
    // the posted one.
    req.url = fx_.service().Address() + "/dailyrun/GetScores.php?saison=4&rank=3";
    auto op = engine::Http::Start(req);
    engine::Http::WaitAll(10);
    EXPECT_EQ(op->Response().body, "4|Ana & Bo c|5|150|3");
}

TEST_F(SeasonBoardClientTest, StoredPointsAboveTheServicesFigureAreKeptAndPosted) {
    SolidPlayerPrefs::SetInt("Dailyrun_points_saisondev42", 300);
    Seed("dev42_saison4", "Ana & Bo c", 150);
    Seed("a_saison4", "Top", 200);
    fx_.hooks().ClearRequests();
    Open();
    // The page is requested after the post, so waiting for it guarantees that the post is already
    // in the log when its points are read.
    ASSERT_TRUE(Until([&] { return Of("/dailyrun/GetScores.php").size() == 1 && RowCount() == 10; }));
    EXPECT_EQ(SolidPlayerPrefs::GetInt("Dailyrun_points_saisondev42", 0), 300);
    EXPECT_EQ(Of("/dailyrun/AddScore.php").at(0).Value("player_score"), "300");
    // Place 2 at the rank request: the medal of place 2 only.
    EXPECT_TRUE(Shown("Image_rank_2"));
    // The 300 points just posted would beat the 200 of the other entry, but the display keeps the
    // place from the rank reply, which was computed with 150.
    EXPECT_FALSE(Shown("Text_rank_label") || Shown("Text_rank_saison") || Shown("Image_rank_1") || Shown("Image_rank_3"));
}

TEST_F(SeasonBoardClientTest, ARankReplyCountsOnlyAsTwoIntegers) {
    // Covers error words, empty text, a missing or extra field, a number too large for an int, a
    // space before the separator and hexadecimal notation. The accepted forms that follow show the
    // limits: a trailing line break and a negative number are allowed.
    const char* replies[] = {"ERROR", "", "abc", "2|x", "3|150|9", "1234567890123456789012345678901234567890|5",
                             "|", "2|", "|150", "2 |150", "0x2|150"};
    for (const char* reply : replies) EXPECT_FALSE(Board::LireRang(reply)) << reply;
    EXPECT_EQ(Board::LireRang("2|150"), (std::pair{2, 150}));
    EXPECT_EQ(Board::LireRang("27|0\n"), (std::pair{27, 0}));
    EXPECT_EQ(Board::LireRang("-1|0"), (std::pair{-1, 0}));

    SolidPlayerPrefs::SetInt("Dailyrun_points_saisondev42", 120);
    SolidPlayerPrefs::SetInt("Dailyrun_Rangdev42", 9);
    {
        // The capture lives in its own block so that the error line of this first request, which
        // fails because the player has no entry, can't end the waits in the loop below.
        engine::LogCapture cap;
        Open();
        ASSERT_TRUE(Until([&] { return cap.ContainsPart("Connection Error"); }));  // no entry on the service
    }
    for (const char* reply : replies) {
        SCOPED_TRACE(reply);
        fx_.hooks().ClearRequests();
        Script("/dailyrun/GetRank.php", reply);
        engine::LogCapture cap;
        board()->GetMyRank();
        ASSERT_TRUE(Until([&] { return cap.ContainsPart("Connection Error"); }));
        // A few more frames after the error, so a post wrongly started from a bad reply would show
        // up in the log.
        Frames(5);
        EXPECT_EQ(TextOf("Text_rank_saison"), "-");
        // A bad reply must leave the stored points and rank as they were, 120 and 9, and must not
        // overwrite them with zeros.
        EXPECT_EQ(SolidPlayerPrefs::GetInt("Dailyrun_points_saisondev42", 0), 120);
        EXPECT_EQ(SolidPlayerPrefs::GetInt("Dailyrun_Rangdev42", 0), 9);
        EXPECT_TRUE(Of("/dailyrun/AddScore.php").empty());
    }
    // With no successful rank the your-rank button has no place to jump to.
    fx_.hooks().ClearRequests();
    board()->Click_Bouton_VotreClassement();
    Frames(5);
    EXPECT_TRUE(Of("/dailyrun/GetScores.php").empty());
}

TEST_F(SeasonBoardClientTest, ARefusedPostIsLoggedAsRefusedAndThePageStillFollows) {
    SolidPlayerPrefs::SetInt("Dailyrun_points_saisondev42", 120);
    // The service's 100 is below the stored 120, so the board goes on to post 120, and that post
    // is the one refused.
    Script("/dailyrun/GetRank.php", "5|100");
    Script("/dailyrun/AddScore.php", "ERROR");
    engine::LogCapture cap;
    Open();
    ASSERT_TRUE(Until([&] { return Of("/dailyrun/GetScores.php").size() == 1; }));
    EXPECT_TRUE(cap.ContainsPart("Score refusé : ERROR"));
    EXPECT_FALSE(cap.ContainsPart("Score posté"));
    fx_.hooks().ClearRequests();
    // Logged replies are cut at 100 characters: "no" and 98 exclamation marks fit, a 99th doesn't.
    // Checking both lengths pins the limit exactly.
    Script("/dailyrun/AddScore.php", "no" + std::string(300, '!'));
    board()->Set_Season_Score();
    ASSERT_TRUE(Until([&] { return Of("/dailyrun/GetScores.php").size() == 1; }));
    EXPECT_TRUE(cap.ContainsPart("Score refusé : no" + std::string(98, '!')));
    EXPECT_FALSE(cap.ContainsPart("Score refusé : no" + std::string(99, '!')));
}

TEST_F(SeasonBoardClientTest, PagesShowTheirEntriesAndOnlyThePicturesInRange) {
    Open();
    Frames(3);
    Board* b = board();
    struct Case {
        int classement;
        int entries;
        bool next, previous;
    };
    // The next button needs at least ten entries, the previous button a first place above 1.
    // Twelve entries make twelve rows, since a longer page isn't cut, while seven are filled up to
    // ten.
    const Case cases[] = {{1, 7, false, false}, {11, 10, true, true}, {1, 12, true, false}, {21, 0, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entries);
        std::string reply = "99";
        // Appends name, grade, points and platform for each entry, giving
        // "99|N0|2|500|1|N1|2|499|1" for two. The leading 99 matches none of the expected places:
        // they are counted from Classement.
        for (int i = 0; i < c.entries; ++i) reply += "|N" + std::to_string(i) + "|2|" + std::to_string(500 - i) + "|1";
        Script("/dailyrun/GetScores.php", reply);
        b->Classement = c.classement;
        b->Request_Classement();
        const std::size_t rows = static_cast<std::size_t>(std::max(c.entries, 10));
        // The pair of counts differs from one case to the next, so rows left from the previous
        // page can't end this wait early.
        ASSERT_TRUE(Until([&] { return RowCount() == rows && Rows().size() == static_cast<std::size_t>(c.entries); }));
        Frames(2);
        const auto r = Rows();
        // The case without entries has no first or last row to read.
        if (!r.empty()) {
            EXPECT_EQ(r.front()->Text_Rang->text, std::to_string(c.classement));
            // For a page that starts at 11 with 10 entries the last place is 11 + 10 - 1 = 20.
            EXPECT_EQ(r.back()->Text_Rang->text, std::to_string(c.classement + c.entries - 1));
            EXPECT_EQ(r.front()->Image_Rank_1->object()->activeSelf(), c.classement == 1);
        }
        EXPECT_EQ(Shown("Panel/Bouton_Next10"), c.next);
        EXPECT_EQ(Shown("Panel/Bouton_Previous10"), c.previous);
    }

    engine::LogCapture cap;
    // Seven groups of which five become rows: the sixth has an empty name and the last lacks its
    // platform. Grades -1 and 9 are brought into range as 0 and 6, and "x" hides the picture.
    // Platforms are not clamped, so both 7 and "x" hide theirs.
    Script("/dailyrun/GetScores.php", "6|A|-1|1|0|B|9|2|1|C|x|3|2|D|3|4|7|<b>E</b>|4|5|x||1|1|1|F|2|6");
    b->Classement = 1;
    b->Request_Classement();
    ASSERT_TRUE(Until([&] { return Rows().size() == 5 && RowCount() == 10; }));
    const auto r = Rows();
    // Expected grade and platform pictures for A to E; an empty string means that the picture's
    // object is inactive.
    const std::pair<const char*, const char*> grades[] = {{"G0", "Gen/Square/808080"}, {"G6", "Gen/Disc/40A040"},
                                                           {"", "Gen/Triangle/4080E0"}, {"G3", ""}, {"G4", ""}};
    for (std::size_t i = 0; i < r.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r[i]->Image_Grade->object()->activeSelf(), *grades[i].first != 0);
        if (*grades[i].first) {
            EXPECT_EQ(r[i]->Image_Grade->sprite, grades[i].first);
        }
        EXPECT_EQ(r[i]->Image_Plateforme->object()->activeSelf(), *grades[i].second != 0);
        if (*grades[i].second) {
            EXPECT_EQ(r[i]->Image_Plateforme->sprite, grades[i].second);
        }
    }
    EXPECT_EQ(r[4]->Text_Nom->text, "<b>E</b>");
    EXPECT_FALSE(r[4]->Text_Nom->richText);
    // Several fields in this reply are bad, yet it is reported with a single warning for the page.
    EXPECT_EQ(cap.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(cap.ContainsPart("data 1 A -1 1 0"));
    EXPECT_TRUE(cap.ContainsPart("MonTexte 6|A|"));

    // A failed page shows ten empty rows.
    Script("/dailyrun/GetScores.php", "ERROR");
    b->Request_Classement();
    ASSERT_TRUE(Until([&] { return Rows().empty() && RowCount() == 10; }));
}

TEST_F(SeasonBoardClientTest, OnlyTheLatestPageRequestIsShown) {
    Open();
    Frames(3);
    Board* b = board();
    Script("/dailyrun/GetScores.php", "1|Slow|1|10|1", 0.6);
    b->Click_Bouton_Next10();
    // The slow request must have reached the service before the script is changed, or it could be
    // answered with the fast reply. No season points are stored, so it is the first one logged.
    ASSERT_TRUE(fx_.hooks().WaitForRequests(1, std::chrono::seconds(5)));
    Script("/dailyrun/GetScores.php", "1|Fast|1|20|1");
    b->Click_Bouton_Top10();
    ASSERT_TRUE(Until([&] { return Rows().size() == 1; }));
    EXPECT_EQ(Rows()[0]->Text_Nom->text, "Fast");
    EXPECT_EQ(Rows()[0]->Text_Rang->text, "1");
    Frames(60);
    // Longer than the 0.6 second delay, so the outdated reply has certainly been due. The frames
    // after it let the board handle the reply, which must then be dropped.
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    Frames(10);
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_EQ(Rows()[0]->Text_Nom->text, "Fast");
}

TEST_F(SeasonBoardClientTest, PagingAndTheYourRankJump) {
    SolidPlayerPrefs::SetInt("Dailyrun_points_saisondev42", 120);
    Open();
    Frames(3);
    Board* b = board();
    // No page after each post here, so the only page asked for is the jump's.
    b->MaligneLeaderboard.path.clear();
    // The jump puts five better places above the player: rank 27 asks for offset 27 - 6 = 21, so
    // the page starts at place 22. Rank 7 gives 1, while ranks 6 and 3 would give 0 or less and
    // stay at 0.
    const std::pair<const char*, const char*> jumps[] = {{"3|500", "0"}, {"27|90", "21"}, {"6|300", "0"}, {"7|200", "1"}};
    for (const auto& [rank, offset] : jumps) {
        SCOPED_TRACE(rank);
        Script("/dailyrun/GetRank.php", rank);
        engine::LogCapture cap;
        b->GetMyRank();
        ASSERT_TRUE(Until([&] { return cap.ContainsPart("Je récupères"); }));
        Frames(3);
        // Drops the rank request and the post that followed it, leaving the jump's page as the one
        // to look at.
        fx_.hooks().ClearRequests();
        b->Click_Bouton_VotreClassement();
        ASSERT_TRUE(Until([&] { return Of("/dailyrun/GetScores.php").size() == 1; }));
        EXPECT_EQ(Of("/dailyrun/GetScores.php")[0].Value("rank"), offset);
    }
    // Applied in sequence to the same board, so each expected place builds on the one before. The
    // second step shows that going back from the first page stays at 1.
    const std::pair<void (Board::*)(), int> steps[] = {{&Board::Click_Bouton_Top10, 1},
                                                       {&Board::Click_Bouton_Previous10, 1},
                                                       {&Board::Click_Bouton_Next10, 11},
                                                       {&Board::Click_Bouton_Next10, 21},
                                                       {&Board::Click_Bouton_Previous10, 11}};
    for (const auto& [step, classement] : steps) {
        (b->*step)();
        EXPECT_EQ(b->Classement, classement);
    }
}

TEST_F(SeasonBoardClientTest, TheSeasonListOffersTheLatestThousandSeasons) {
    Open();
    Frames(3);
    Board* b = board();
    engine::Dropdown* list = b->SaisonDropdown.get();
    struct Case {
        int seasons;
        std::size_t options;
        const char* first;
    };
    // With 1500 seasons the list keeps 501 to 1500. With none it is empty, which must neither
    // break the opening nor stop the page request.
    const Case cases[] = {{0, 0, ""}, {3, 3, "1"}, {1500, 1000, "501"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seasons);
        SolidPlayerPrefs::SetInt("saison", c.seasons);
        engine::LogCapture cap;
        fx_.hooks().ClearRequests();
        b->Ouverture();
        EXPECT_TRUE(Shown("Panel"));
        ASSERT_EQ(list->options.size(), c.options);
        if (c.options) {
            EXPECT_EQ(list->options.front(), c.first);
            // The selected index must point at the current season: for 1500 that is index 999,
            // because the list starts at 501.
            EXPECT_EQ(list->options[static_cast<std::size_t>(list->value())], std::to_string(c.seasons));
        }
        EXPECT_EQ(cap.ContainsPart("Season list: only the latest 1000"), c.seasons > 1000);
        EXPECT_TRUE(cap.ContainsPart("Je vais afficher la saison " + std::to_string(c.seasons)));
        EXPECT_EQ(b->MaSaison, c.seasons);
        ASSERT_TRUE(Until([&] { return Of("/dailyrun/GetScores.php").size() == 1; }));
        EXPECT_EQ(Of("/dailyrun/GetScores.php")[0].Value("saison"), std::to_string(c.seasons));
    }
    // The player's pick in the list shows that season from the same place.
    SolidPlayerPrefs::SetInt("saison", 3);
    fx_.hooks().ClearRequests();
    b->Ouverture();
    ASSERT_TRUE(Until([&] { return Of("/dailyrun/GetScores.php").size() == 1; }));
    // Sets a place other than the first so that the request can show it was kept: 11 becomes an
    // offset of 10, while a reset would give 0.
    b->Classement = 11;
    fx_.hooks().ClearRequests();
    list->SetValue(0);
    ASSERT_TRUE(Until([&] { return Of("/dailyrun/GetScores.php").size() == 1; }));
    EXPECT_EQ(Of("/dailyrun/GetScores.php")[0].Value("saison"), "1");
    EXPECT_EQ(Of("/dailyrun/GetScores.php")[0].Value("rank"), "10");
    b->Fermeture();
    EXPECT_FALSE(Shown("Panel"));
}

TEST_F(SeasonBoardClientTest, TheStoreFreeNameFieldIsCleanedBeforeItIsStoredOrPosted) {
    Support_Scenes::DRM_Free = true;
    SolidPlayerPrefs::SetInt("Dailyrun_points_saisondev42", 120);
    Script("/dailyrun/GetRank.php", "8|100");
    Open();
    EXPECT_TRUE(Shown("Block_InputField_PlayerName"));
    // Opening the screen sends a post of its own, as the stored 120 beats the scripted 100. It
    // must be finished before the loop, or it could be taken for the first name's post.
    ASSERT_TRUE(Until([&] { return Of("/dailyrun/AddScore.php").size() == 1; }));
    auto* field = Find("Block_InputField_PlayerName/InputField_PlayerName")->GetComponent<engine::InputField>();
    // Blank input becomes "Anonymous". Separators, angle brackets and the control character are
    // removed, which leaves the letters of the tags. The long name is cut at 20 characters and not
    // bytes: the accented letter takes two bytes in UTF-8, so the kept text is 21 bytes long.
    const std::pair<std::string, std::string> names[] = {
        {" ", "Anonymous"}, {"", "Anonymous"}, {"   ", "Anonymous"},
        {"a|b<i>c</i>\x01", "abic/i"}, {"Zoé_the_very_long_name_indeed", "Zoé_the_very_long_na"}};
    for (const auto& [typed, kept] : names) {
        SCOPED_TRACE(typed);
        fx_.hooks().ClearRequests();
        // No change event is raised, so the cleaning has to happen when the post is prepared, from
        // what the field holds at that moment.
        field->SetTextWithoutNotify(typed);
        board()->Set_Season_Score();
        ASSERT_TRUE(Until([&] { return Of("/dailyrun/AddScore.php").size() == 1; }));
        EXPECT_EQ(Of("/dailyrun/AddScore.php")[0].Value("player_name"), kept);
        EXPECT_EQ(SolidPlayerPrefs::GetString("PlayerNameDRMFree", ""), kept);
        EXPECT_EQ(Support_Scenes::PlayerName, kept);
        EXPECT_EQ(TextOf("Text_Nom"), kept);
    }
}

TEST_F(SeasonBoardClientTest, InABattleSceneTheBoardOnlyKeepsPointsAndPostsWithoutAPage) {
    SolidPlayerPrefs::SetInt("Dailyrun_points_saisondev42", 80);
    // A bare object without the screen's texts, rows or buttons: the board has to work when none
    // of them are attached.
    engine::SceneObject* grid = engine::CreateObject("Vyrn_HexGrid");
    Board* b = grid->AddComponent<Board>();
    engine::LogCapture cap;
    Frames(5);
    b->Post_Battle_Score(35);
    Frames(10);
    EXPECT_TRUE(cap.ContainsPart("Post_Battle_Score OK"));
    EXPECT_EQ(b->Battle_Score, 35);
    // Passing on a battle's points just remembers them; nothing is sent until the season score is
    // posted.
    EXPECT_TRUE(fx_.hooks().Requests().empty());
    b->Set_Season_Score();
    ASSERT_TRUE(Until([&] { return cap.ContainsPart("Score posté"); }));
    Frames(10);
    // Checked after extra frames: the log holds the post alone, with no page request behind it.
    ASSERT_EQ(fx_.hooks().Requests().size(), 1u);
    EXPECT_EQ(Of("/dailyrun/AddScore.php").at(0).Value("player_score"), "80");
    // The battle's points went into the stored total already: they are added once, then forgotten.
    b->Set_Battle_Score();
    // 80 stored plus the 35 remembered make 115. The second call leaves it at 115, so the
    // remembered points must have been cleared by the first.
    EXPECT_EQ(SolidPlayerPrefs::GetInt("Dailyrun_points_saisondev42", 0), 115);
    b->Set_Battle_Score();
    EXPECT_EQ(SolidPlayerPrefs::GetInt("Dailyrun_points_saisondev42", 0), 115);
}

TEST_F(SeasonBoardClientTest, TheShareTextCarriesTheStoredSeasonPoints) {
    SolidPlayerPrefs::SetInt("Dailyrun_points_saisondev42", 321);
    Open();
    engine::LogCapture cap;
    board()->ClickBoutonTwitter();
    board()->ClickBoutonFacebook();
    std::string expected = Localisation::Ltxt[TextSlots::kShareSeason];
    // The marker "$param1" is 7 characters long. The loaded text has to contain it, since
    // replacing at a position that wasn't found throws.
    expected.replace(expected.find("$param1"), 7, "321");
    EXPECT_TRUE(cap.ContainsPart("ShareOnTwitter: " + expected));
    EXPECT_TRUE(cap.ContainsPart("ShareOnFacebook: " + expected));
}

// Needs neither fixture nor engine, because both readers are called as static functions on plain
// text. What is checked are rules that must hold for any input, not particular results.
TEST(SeasonBoardReadersTest, BrokenAndMutatedRepliesNeverBreakTheReaders) {
    std::vector<std::string> corpus;
    for (const auto& e : fs::directory_iterator(fs::path(NORVANE_TEST_DATA_DIR) / "web" / "broken_replies"))
        corpus.push_back(testing_support::FileBytes(e.path()));
    // Two extremes: nothing but separators, which is all empty fields, and about a million digits
    // with no separator, far beyond the range of a number.
    corpus.push_back(std::string(100000, '|'));
    corpus.push_back(std::string(1 << 20, '7'));
    const std::string page = "3|Ana|2|150|3|Bo|6|120|1|<b>C</b>|0|90|3";
    // A fixed start value makes the 400 mutations the same on each run, so a failure can be
    // repeated.
    engine::Random::InitState(424242);
    for (int i = 0; i < 400; ++i) {
        std::string m = i % 2 ? page : "12|340";
        const int len = static_cast<int>(m.size());
        // Cuts the reply at a random length, overwrites one byte with a value from 0 to 255, or
        // inserts a copy of its beginning somewhere inside. The upper bound of Range is exclusive
        // here, so the index stays below the length.
        switch (engine::Random::Range(0, 3)) {
            case 0: m.resize(static_cast<std::size_t>(engine::Random::Range(0, len))); break;
            case 1: m[static_cast<std::size_t>(engine::Random::Range(0, len))] = static_cast<char>(engine::Random::Range(0, 256)); break;
            default: m.insert(static_cast<std::size_t>(engine::Random::Range(0, len)), m.substr(0, static_cast<std::size_t>(engine::Random::Range(0, len)))); break;
        }
        corpus.push_back(m);
    }
    for (const std::string& text : corpus) {
        const auto rank = Board::LireRang(text);
        if (rank) {
            EXPECT_EQ(std::count(text.begin(), text.end(), '|'), 1);
        }
        bool douteux = false;
        const auto entries = Board::LirePage(text, douteux);
        // An entry needs four separators, one before each of its fields, so a text can't hold more
        // entries than a quarter of its size.
        EXPECT_LE(entries.size(), text.size() / 4);
        for (const auto& e : entries) {
            EXPECT_FALSE(e.nom.empty());
            // An unreadable grade or platform keeps the entry, but the page must then be flagged
            // as doubtful.
            if (!e.grade || !e.plateforme) {
                EXPECT_TRUE(douteux);
            }
        }
    }
    // Starts as true on purpose: a good page must make the reader clear the flag itself, not
    // merely leave it alone.
    bool douteux = true;
    EXPECT_EQ(Board::LirePage(page, douteux).size(), 3u);
    EXPECT_FALSE(douteux);
}

TEST_F(SeasonBoardClientTest, TheChallengeScreenFillsTheBoardWithTheScreensGradeIcons) {
    // Puts the game's own assets back over the fixture's for this test, so the real screen is
    // loaded. The board sits elsewhere in that scene, which is why the board and row helpers of
    // the fixture aren't used.
    testing_support::ScopedAssetDir game{gameAssets_};
    SolidPlayerPrefs::SetInt("Dailyrun_points_saisondev42", 120);
    Seed("dev42_saison4", "Ana & Bo c", 120, 5);
    Seed("a_saison4", "Top", 900, 6, 1);
    fx_.hooks().ClearRequests();
    ASSERT_TRUE(engine_.scenes().LoadNow(Board::kScene));
    engine_.Step(1.0 / 60.0);
    engine::SceneObject* holder = engine_.scene().Find("Canvas/PanelClassement");
    ASSERT_NE(holder, nullptr);
    Board* b = holder->GetComponent<Board>();
    ASSERT_NE(b, nullptr);
    auto* screen = engine::Camera::main()->GetComponent<Dailyrun_Parametres>();
    // The screen's component supplies the expected icons, so the assertion has to stop the test
    // before they are read.
    ASSERT_NE(screen, nullptr);
    // The rank is the screen's own season-line text.
    EXPECT_EQ(b->Text_rank_saison.get(), screen->Text_rank_saison.get());

    auto rows = [&] {
        std::vector<ligneLeaderboard*> out;
        for (engine::Transform* t : b->LignesConteneur->transform().children())
            if (auto* l = t->object().GetComponent<ligneLeaderboard>()) out.push_back(l);
        return out;
    };
    ASSERT_TRUE(Until([&] { return rows().size() == 2 && b->LignesConteneur->transform().children().size() == 10; }));
    const auto r = rows();
    EXPECT_EQ(r[0]->Text_Nom->text, "Top");
    // The picture is the screen's icon for the entry's grade, 6 here and 5 in the next row, taken
    // from its list by index.
    EXPECT_EQ(r[0]->Image_Grade->sprite, screen->icones_grades.at(6));
    EXPECT_EQ(r[1]->Text_Nom->text, "Ana & Bo c");
    EXPECT_EQ(r[1]->Text_Score->text, "120");
    EXPECT_EQ(r[1]->Image_Grade->sprite, screen->icones_grades.at(5));
    EXPECT_EQ(b->Text_rank_saison->text, "2");
    // Stored and seeded points are both 120, and the board still posts once: equal figures don't
    // suppress the post.
    EXPECT_EQ(Of("/dailyrun/AddScore.php").size(), 1u);

    // The screen's leaderboard button opens the board's window.
    EXPECT_FALSE(b->Panel->activeSelf());
    // Goes through the button's event instead of calling the board, so the link between the two is
    // tested as well. The window was still closed although its rows had already been filled.
    engine_.scene().Find("Canvas/Bouton_Classement")->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_TRUE(b->Panel->activeSelf());
}

}  // namespace
}  // namespace norvane
