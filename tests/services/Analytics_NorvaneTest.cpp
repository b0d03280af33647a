/*
 * Checks the statistics sender, from its static helpers up to the requests that reach a local test
 * service. The parsing and key tests need no scene. The tests on SenderTest build a sender beside
 * the battle figures it reports, call its start and end hooks by hand, step a frame and compare
 * what the service recorded. The engine and the service last for a whole test, so a test that
 * loops over cases clears the recorded requests at the start of a pass and destroys its objects at
 * the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <set>
#include <string>
#include <tuple>

#include "battle/flow/GameControl.h"
#include "foundation/SolidPlayerPrefs.h"
#include "modes/Script_ParametresModeFree.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "scripted/SupportBatailles.h"
#include "services/Analytics_Norvane.h"
#include "support/RunProcess.h"
#include "support/ScopedUserData.h"
#include "support/ServiceFixture.h"

namespace norvane {
namespace {

// One send as the service saw it: f, name, user, value, updateonlyif ("" when absent).
using Send = std::tuple<std::string, std::string, std::string, std::string, std::string>;

// A multiset makes the comparison independent of arrival order while still counting repeats: a
// record sent twice appears twice and fails an equality check.
std::multiset<Send> Received(service::TestHooks& hooks) {
    std::multiset<Send> got;
    for (const auto& r : hooks.Requests()) {
        EXPECT_EQ(r.path, "/stats/index.php");
        got.insert({r.Value("f"), r.Value("name"), r.Value("user"), r.Value("value"), r.Value("updateonlyif")});
    }
    return got;
}

TEST(Analytics_NorvaneTest, MonParseReadsTheTenthsWithTheSign) {
    // One decimal is kept, so 7.85 gives 7.8, and -0.5 keeps its sign although its whole part is
    // 0. The whole part must fit a signed 32-bit integer: 2147483647 passes, 2147483648 gives no
    // value. A bare point, trailing letters or a leading space refuse the whole text instead of
    // yielding the part that could be read.
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"7", 7.0},         {"7.85", 7.8},       {"11.5", 11.5},        {"-3.5", -3.5},        {"-0.5", -0.5},
        {"0", 0.0},         {"2147483647", 2147483647.0},               {"1e5", std::nullopt}, {"7.", std::nullopt},
        {"7.x", std::nullopt}, {"12abc", std::nullopt}, {"", std::nullopt}, {"ERROR", std::nullopt},
        {"2147483648", std::nullopt},           {"-", std::nullopt},   {".5", std::nullopt}, {" 7", std::nullopt},
    };
    for (const auto& [text, value] : cases) {
        const auto v = Analytics_Norvane::MonParse(text);
        EXPECT_EQ(v.has_value(), value.has_value()) << text;
        if (v && value) {
            EXPECT_DOUBLE_EQ(*v, *value) << text;
        }
    }
}

TEST(Analytics_NorvaneTest, TheBattleKeyComesFromTheSkirmishSettingsOrTheSceneName) {
    // Battles 107 and 113 drop the hundred and gain a "b", which keeps them apart from map7 and
    // map13. A number outside the known ones (14), a leading zero (07) or another scene gives an
    // empty key.
    const std::pair<const char*, const char*> scenes[] = {
        {"Campagne1_Bataille_1", "map1"},    {"Campagne1_Bataille_13", "map13"}, {"Campagne1_Bataille_107", "map7b"},
        {"Campagne1_Bataille_113", "map13b"}, {"BatailleDailyrun_6", "dr6"},     {"Tutorial", "Tutorial"},
        {"Campagne1_Bataille_14", ""},        {"Campagne1_Bataille_07", ""},     {"BatailleDailyrun_7", ""},
        {"MainMenu", ""},                     {"Entrainement", ""},
    };
    for (const auto& [scene, key] : scenes) EXPECT_EQ(Analytics_Norvane::KeyOfScene(scene), key) << scene;
    // The digits are not simply the settings in order: 1, 2, 3 becomes 323 and 0, 1, 1 becomes
    // 211. The mode selects the prefix, and mode 1 has none.
    EXPECT_EQ(Analytics_Norvane::KeyOfSkirmish(2, 1, 2, 3), "ModeFree323");
    EXPECT_EQ(Analytics_Norvane::KeyOfSkirmish(3, 0, 1, 1), "ModeDeath211");
    EXPECT_EQ(Analytics_Norvane::KeyOfSkirmish(1, 0, 1, 1), "211");
}

class SenderTest : public ::testing::Test {
  protected:
    // Builds the scene for one case. With a mode, a settings object is created first, holding the
    // values 1, 2, 3 that lead to the 323 keys below; without one, only the scene name can give a
    // key. One frame runs before the sender is handed back, so tests call its hooks on components
    // that have been through a step.
    Analytics_Norvane* Sender(std::optional<int> mode) {
        if (mode) {
            auto* p = engine::CreateObject("ParametresModeFree")->AddComponent<Script_ParametresModeFree>();
            p->mode = *mode;
            p->difficulte = 1;
            p->niveau = 2;
            p->budget = 3;
        }
        engine::SceneObject* grid = engine::CreateObject("Vyrn_HexGrid");
        support_ = grid->AddComponent<SupportBatailles>();
        auto* sender = grid->AddComponent<Analytics_Norvane>();
        engine_.Step(1.0 / 60.0);
        return sender;
    }
    // Waits in real time until the service has seen the expected number of requests, then steps
    // once more before reading them. A send beyond that number that has arrived by then shows up
    // as a mismatch.
    std::multiset<Send> Arrived(std::size_t count) {
        EXPECT_TRUE(fx_.hooks().WaitForRequests(count, std::chrono::seconds(5)));
        engine_.Step(1.0 / 60.0);
        return Received(fx_.hooks());
    }

    // Members are destroyed in reverse order: the engine with its scene goes first, then the
    // service, then the temporary user data.
    testing_support::ScopedUserData data_;
    testing_support::ServiceFixture fx_;
    engine::Engine engine_;
    // Not owned: it belongs to the grid object of the latest Sender call and dangles once that
    // object is destroyed, until the next call sets it again.
    SupportBatailles* support_ = nullptr;
};

TEST_F(SenderTest, ASkirmishVictorySendsItsModeRecordsOnceAndTheUserEncoded) {
    struct Case {
        int mode;
        std::multiset<Send> sends;
    };
    // The space, the accented letter, the slash and the ampersand would damage an unencoded query;
    // the service must get them back unchanged.
    const std::string u = "joueur \xC3\xA9/1&2";
    // Modes 2 and 3 send nine records and mode 1 only six, without turns or StatMode lines. Fewer
    // turns (9) is the better record in mode 2, more turns in mode 3.
    const Case cases[] = {
        {2,
         {{"add", "ModeFree323_commencees", u, "1", ""}, {"new", "ModeFree323_duree", u, "34", "lower"},
          {"add", "ModeFree323_terminees", u, "1", ""}, {"add", "ModeFree323_victoires", u, "1", ""},
          {"new", "ModeFree323_tuees", u, "12", "higher"}, {"new", "ModeFree323_perdues", u, "2", "lower"},
          {"new", "StatMode_233_1", u, "2", "lower"}, {"new", "StatMode_233_2", u, "9", "lower"},
          {"new", "ModeFree323_tours", u, "9", "lower"}}},
        {3,
         {{"add", "ModeDeath323_commencees", u, "1", ""}, {"new", "ModeDeath323_duree", u, "34", "lower"},
          {"add", "ModeDeath323_terminees", u, "1", ""}, {"add", "ModeDeath323_victoires", u, "1", ""},
          {"new", "ModeDeath323_tuees", u, "12", "higher"}, {"new", "ModeDeath323_perdues", u, "2", "lower"},
          {"new", "StatMode_333_1", u, "12", "higher"}, {"new", "StatMode_333_2", u, "9", "higher"},
          {"new", "ModeDeath323_tours", u, "9", "higher"}}},
        {1,
         {{"add", "323_commencees", u, "1", ""}, {"new", "323_duree", u, "34", "lower"},
          {"add", "323_terminees", u, "1", ""}, {"add", "323_victoires", u, "1", ""},
          {"new", "323_tuees", u, "12", "higher"}, {"new", "323_perdues", u, "2", "lower"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        fx_.hooks().ClearRequests();
        SolidPlayerPrefs::SetString("PlayerUniqueID", u);
        SolidPlayerPrefs::SetInt("dernierTour", 9);
        Analytics_Norvane* s = Sender(c.mode);
        s->OnGameStart();
        support_->GameTimer = 34.5f;
        support_->unitesTuees = 12;
        support_->unitesPerdues = 2;
        s->OnGameOver(0);
        // The repeated call must add nothing, since the expected set holds a single copy of each
        // record.
        s->OnGameOver(0);
        EXPECT_EQ(Arrived(c.sends.size()), c.sends);
        engine::DestroyImmediate(s->object());
        // Without this, the next pass would have two settings objects in the scene and could read
        // the mode of the previous case.
        if (auto* p = Script_ParametresModeFree::Find()) engine::DestroyImmediate(p->object());
    }
}

TEST_F(SenderTest, BattleTimesAtExactHalvesRoundToEven) {
    // 34.5 goes down to 34 and 35.5 up to 36, both to the even neighbour; 35.4 is no tie and
    // rounds to 35.
    const std::pair<float, const char*> cases[] = {{34.5f, "34"}, {35.5f, "36"}, {0.5f, "0"}, {35.4f, "35"}};
    for (const auto& [t, sent] : cases) {
        fx_.hooks().ClearRequests();
        Analytics_Norvane* s = Sender(2);
        support_->GameTimer = t;
        s->OnGameOver(1);
        const auto got = Arrived(3);
        EXPECT_EQ(got.count({"new", "ModeFree323_duree", "", sent, "lower"}), 1u) << t;
        EXPECT_EQ(got.count({"add", "ModeFree323_defaites", "", "1", ""}), 1u);
        engine::DestroyImmediate(s->object());
        engine::DestroyImmediate(Script_ParametresModeFree::Find()->object());
    }
}

TEST_F(SenderTest, ASceneWithoutAKeySendsNothingAndSaysSo) {
    engine::LogCapture cap;
    Analytics_Norvane* s = Sender(std::nullopt);
    s->OnGameStart();
    s->OnGameOver(0);
    EXPECT_TRUE(cap.ContainsPart("Analytics_Norvane: no statistics for the scene"));
    // Gives a stray request ten frames to leave before the list is checked for being empty.
    for (int i = 0; i < 10; ++i) engine_.Step(1.0 / 60.0);
    EXPECT_TRUE(fx_.hooks().Requests().empty());
}

TEST_F(SenderTest, TheQueryHandsTheReplyToItsCaller) {
    // Two players with 12 and 11 make the average 11.5, while map5_tuees has no record at all, so
    // its query must report failure.
    fx_.service().Stats().Record("map4_tuees", "a", 12, "");
    fx_.service().Stats().Record("map4_tuees", "b", 11, "");
    Analytics_Norvane* s = Sender(std::nullopt);
    std::optional<WebReply> avg, none;
    s->StartRoutine(Analytics_Norvane::Requete("average", "map4_tuees", [&](const WebReply& r) { avg = r; }));
    s->StartRoutine(Analytics_Norvane::Requete("max", "map5_tuees", [&](const WebReply& r) { none = r; }));
    // Both callbacks write to locals by reference, so the loop runs until the two replies are in,
    // or 100 frames have passed.
    for (int i = 0; i < 100 && !(avg && none); ++i) engine_.Step(1.0 / 60.0);
    ASSERT_TRUE(avg && none);
    EXPECT_EQ(avg->text, "11.5");
    EXPECT_EQ(Analytics_Norvane::MonParse(avg->text), 11.5);
    EXPECT_FALSE(none->ok);
}

}  // namespace
}  // namespace norvane
