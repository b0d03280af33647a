// A daily battle played through its interface, headless: the shop's armies in the records, the deployment
// panel, the HUD's end-turn button, a one-turn holding victory, the daily block of the victory panel, and the
// challenge screen after it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/GameComponents.h"
#include "battle/flow/BattleFixture.h"
#include "battle/flow/Data.h"
#include "battle/flow/FactionManager.h"
#include "battle/flow/GameControl.h"
#include "battle/flow/TurnControl.h"
#include "foundation/Localisation.h"
#include "foundation/SolidPlayerPrefs.h"
#include "modes/daily/Dailyrun_script.h"
#include "platform/InputFeed.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTest.h"
#include "support/EventProbe.h"
#include "support/ScopedUserData.h"
#include "support/TestAssets.h"

namespace {

using namespace norvane;
using engine::UiTest;

// Begins with the root object's name, which Obj cuts off again because it searches from that root.
const std::string kCanvas = "Vyrn_HexGrid/UIObject/MainCanvas/";

// The game's assets with a stand-in for the challenge screen, which the daily battle leads back to.
std::filesystem::path WithChallengeScreen(const std::filesystem::path& dir) {
    namespace fs = std::filesystem;
    // Entries are linked rather than copied. The scenes directory is made for real and filled with
    // links, so a scene can be added to it without writing into the game's own assets.
    const fs::path game = engine::Paths::AssetDir();
    for (const auto& entry : fs::directory_iterator(game))
        if (entry.path().filename() != "scenes") fs::create_directory_symlink(entry.path(), dir / entry.path().filename());
    fs::create_directory(dir / "scenes");
    for (const auto& entry : fs::directory_iterator(game / "scenes"))
        fs::create_symlink(entry.path(), dir / "scenes" / entry.path().filename());
    // A challenge screen that exists is kept; SampleScene takes its name only when there is none.
    if (!fs::exists(dir / "scenes" / "Dailyrun_Parametres.json"))
        fs::create_symlink(game / "scenes" / "SampleScene.json", dir / "scenes" / "Dailyrun_Parametres.json");
    return dir;
}

std::shared_ptr<Data::Records> Army(std::initializer_list<const char*> units) {
    auto records = std::make_shared<Data::Records>();
    for (const char* u : units) {
        DataUnit d;
        d.unit = engine::TemplateRef{std::string("Units/") + u};
        records->push_back(d);
    }
    return records;
}

// The order of the members matters: dir_ must exist before assets_ is built from its path, and
// both come before the engine. On the way out probe_ goes first, then the engine, then the
// subscription check.
class DailyrunSceneTest : public ::testing::Test {
  protected:
    DailyrunSceneTest() : assets_(WithChallengeScreen(dir_.path())) {
        RegisterGameComponents();
        // Battle state, input and time scale are static and outlive a test, so they are put back
        // before the scene loads. The seed fixes the engine's random numbers.
        battle_test::ResetBattleStatics();
        engine::InputFeed::Reset();
        engine::Time::SetTimeScale(1.0f);
        SolidPlayerPrefs::SetString("Langue", "english");
        Localisation::ChargementLangue();
        engine::Random::InitState(21);
    }
    ~DailyrunSceneTest() override {
        battle_test::ResetBattleStatics();
        engine::InputFeed::Reset();
        Data::ClearLoadData();
    }
    // The limit is in game seconds, at 100 steps each. The condition is tried before each step and
    // once more at the end, so it must be free of side effects.
    bool Until(const std::function<bool()>& done, double limit = 30.0) {
        for (int i = 0; i < static_cast<int>(limit * 100.0) && !done(); ++i) engine_.Step(0.01);
        return done();
    }
    engine::SceneObject* Obj(const std::string& path) const {
        // A missing root or child gives null, which Shown and TextOf turn into false and a marker
        // text instead of crashing.
        engine::SceneObject* root = engine::SceneObject::Find("Vyrn_HexGrid");
        engine::Transform* t = root ? root->transform().Find(path.substr(path.find('/') + 1)) : nullptr;
        return t ? &t->object() : nullptr;
    }
    bool Shown(const std::string& path) const {
        engine::SceneObject* o = Obj(path);
        // An active object under a hidden parent does not count as shown.
        return o && o->activeInHierarchy();
    }
    std::string TextOf(const std::string& path) const {
        engine::SceneObject* o = Obj(path);
        const engine::Text* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return t ? t->text : std::string("<none>");
    }
    bool Click(const std::string& path) { return UiTest::ClickPath(engine_, path); }

    testing_support::TempDir dir_;
    testing_support::ScopedAssetDir assets_;
    testing_support::ScopedUserData user_;
    testing_support::SubscriptionCheck subscriptions_;
    engine::Engine engine_;
    testing_support::EventProbes probe_;
};

TEST_F(DailyrunSceneTest, FromTheDeploymentToTheVictoryAndBackToTheChallengeScreen) {
    // Fixed so that the score's key is known in advance: with numero_bataille 4 it is
    // Dailyrun_pointsP1_4.
    SolidPlayerPrefs::SetString("PlayerUniqueID", "P1");
    // One turn to hold keeps the battle short. The multipliers 2 and 1 come back at the end as X2
    // and as the single medal.
    for (const auto& [k, v] : std::initializer_list<std::pair<const char*, int>>{
             {"id", 777}, {"objectif", 0}, {"duree_bataille_gagnee", 1}, {"nbr_travees", 1}, {"nbr_obs_min", 2},
             {"nbr_obs_max", 4}, {"nbr_obs_petit", 1}, {"nbr_bonus_3", 2}, {"numero_bataille", 4},
             {"defi_du_jour", 4}, {"multiplicateur_points", 2}, {"multiplicateur_grades", 1}})
        SolidPlayerPrefs::SetInt(k, v);
    // Both armies are handed over before the scene loads. The sizes differ, 4 and 3, so the later
    // count of 3 cannot come from the wrong side.
    Data::SetLoadData(0, Army({"Militiaman", "Bowman", "Horseman", "Engineer"}));
    Data::SetLoadData(1, Army({"SkirmisherOrc", "LancerOrc", "GoblinSniper"}));
    ASSERT_TRUE(engine_.scenes().LoadNow("BatailleDailyrun_2"));
    std::vector<int> winners;
    // Winners are collected in a list, so a second game-over event would also be noticed.
    GameControl::onGameOverE.Add(probe_.Get(), [&](int w) { winners.push_back(w); });

    ASSERT_TRUE(Until([] { return GameControl::GetGamePhase() == _GamePhase::UnitDeployment; }, 5));
    ASSERT_TRUE(Until([this] { return Shown(kCanvas + "UnitDeployment/Terminer"); }, 5));
    // The panel's button places the rest, then closes the step.
    ASSERT_TRUE(Click(kCanvas + "UnitDeployment/Terminer"));
    engine_.Step(0.01);
    // One press may place the remaining units and leave the panel open, in which case a second
    // press closes it. If the panel has already gone, there is nothing to click.
    if (Shown(kCanvas + "UnitDeployment/Terminer")) {
        ASSERT_TRUE(Click(kCanvas + "UnitDeployment/Terminer"));
    }
    ASSERT_TRUE(Until([] { return GameControl::GetGamePhase() == _GamePhase::Play; }, 10));
    EXPECT_EQ(FactionManager::GetAllUnitsOfFaction(1).size(), 3u) << "the records' army on its marked area";
    // The player's turn alone is not enough: the turn control must also be clear before the
    // interface is used.
    ASSERT_TRUE(Until([] { return FactionManager::IsPlayerTurn() && TurnControl::ClearToProceed(); }));
    EXPECT_EQ(TextOf(kCanvas + "Dailyrun_HUD/Score/Valeur"), "0");
    EXPECT_TRUE(Shown(kCanvas + "Dailyrun_HUD/Icon_Jour"));
    EXPECT_FALSE(Shown(kCanvas + "Dailyrun_HUD/Icon_Nuit"));

    // A unit is selected first, and the end-turn button is then waited for before it is pressed.
    GameControl::SelectUnit(FactionManager::GetAllUnitsOfFaction(0).front().get());
    ASSERT_TRUE(Until([this] { return Shown(kCanvas + "HUD/HUDbuttons/BoutonFinTour"); }, 2));
    ASSERT_TRUE(Click(kCanvas + "HUD/HUDbuttons/BoutonFinTour"));
    // Ending the turn hands over to the computer, so its moves fit in this longer wait.
    ASSERT_TRUE(Until([&] { return !winners.empty(); }, 60));
    EXPECT_EQ(winners, std::vector<int>{0}) << "one turn held";

    const std::string block = kCanvas + "GameOver/Victoire/Dailyrun/";
    // The event comes before the panel, so the panel gets a wait of its own before its texts are
    // read.
    ASSERT_TRUE(Until([this] { return Shown(kCanvas + "GameOver/Victoire"); }, 10));
    EXPECT_TRUE(Shown(block + "TotalRubis"));
    EXPECT_EQ(TextOf(block + "MultiplicateurRubis"), "X2");
    EXPECT_EQ(TextOf(block + "Medaille"), "1");
    // The total shown and the score stored must agree. The next check rules out that they agree
    // merely by both being 0.
    EXPECT_EQ(SolidPlayerPrefs::GetInt("Dailyrun_pointsP1_4", 0), std::stoi(TextOf(block + "TotalRubis")));
    EXPECT_GT(SolidPlayerPrefs::GetInt("Dailyrun_pointsP1_4", 0), 0);

    ASSERT_TRUE(Click(kCanvas + "GameOver/Victoire/Continuer"));
    // The button does not change the scene at once, so the active scene's name is polled.
    EXPECT_TRUE(Until([] { return engine::SceneManager::ActiveSceneName() == "Dailyrun_Parametres"; }, 15));
}

}  // namespace
