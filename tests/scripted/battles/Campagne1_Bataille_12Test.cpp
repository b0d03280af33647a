// Story battle 12 headless, driven as a player would: taps on deployment tiles, clicks on the dialogue
// panel, turns ended as the HUD ends them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameComponents.h"
#include "battle/flow/BattleFixture.h"
#include "foundation/Localisation.h"
#include "foundation/SolidPlayerPrefs.h"
#include "platform/Camera.h"
#include "platform/InputFeed.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SceneLoader.h"
#include "platform/Time.h"
#include "platform/ui/UiTest.h"
#include "scripted/SupportBatailles.h"
#include "scripted/battles/Campagne1_Bataille_12_script.h"
#include "support/EventProbe.h"
#include "support/ScopedUserData.h"

namespace {

using namespace norvane;

// CloseLine clicks the button at this object path, so a dialogue line is dismissed through the
// scene's own UI. Renaming an object along the path in the scene makes that click fail.
constexpr const char* kSuite = "Vyrn_HexGrid/UIObject/MainCanvas/PanelStoryTelling/BoutonSuite";

// Loads the real scene in the constructor and then moves time forward only in hand-made steps of
// 0.01 s, so a test can check what has happened at a given moment. Opening builds on Deploy and
// CloseLine to reach the play phase. Meanwhile the event handlers fill starts_ and winners_, which
// tests read to check both the time and the number of reports.
class Bataille12Test : public ::testing::Test {
  protected:
    Bataille12Test() {
        RegisterGameComponents();
        battle_test::ResetBattleStatics();
        engine::InputFeed::Reset();
        engine::Time::SetTimeScale(1.0f);
        SolidPlayerPrefs::SetString("Langue", "english");
        Localisation::ChargementLangue();
        // A fixed seed makes the random draws repeat from run to run.
        engine::Random::InitState(12);
        // A fatal ASSERT contains a return and cannot be used in a constructor, hence EXPECT here.
        EXPECT_TRUE(engine_.scenes().LoadNow("Campagne1_Bataille_12"));
        // On the loaded scene's probe; the battle starts in a later frame.
        GameControl::onGameStartE.Add(probe_.Get(), [this] { ++starts_; });
        // The winners are kept as a list, so a battle reported twice shows up as a second entry.
        GameControl::onGameOverE.Add(probe_.Get(), [this](int w) { winners_.push_back(w); });
        sb_ = engine::SceneObject::Find("Vyrn_HexGrid")->GetComponent<SupportBatailles>();
        script_ = engine::SceneObject::Find("Vyrn_HexGrid")->GetComponent<Campagne1_Bataille_12_script>();
    }
    // This body runs before the members are destroyed, so the statics are reset while the engine
    // and the probe still exist.
    ~Bataille12Test() override {
        battle_test::ResetBattleStatics();
        engine::InputFeed::Reset();
    }

    void Seconds(double s) {
        // Adding 0.5 before the cast rounds to the nearest step: 2.9 s gives 290.5 and so 290
        // steps, even if the product falls a hair short of 290.
        for (int i = 0; i < static_cast<int>(s * 100.0 + 0.5); ++i) engine_.Step(0.01);
    }
    // The tile's world position is projected to the screen, and the press and release fall in
    // separate frames so that the game sees both.
    void Tap(const Tile* t) {
        const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(t->GetPos());
        engine::InputFeed::TouchBegin(0, engine::Vector2(p.x, p.y));
        engine_.Step(0.01);
        engine::InputFeed::TouchEnd(0, engine::Vector2(p.x, p.y));
        engine_.Step(0.01);
    }
    bool PanelOpen() const { return sb_->PanelStoryTelling->activeSelf(); }
    // Waits for the dialogue panel and closes the line it shows.
    void CloseLine(int line) {
        // Waits at most 300 steps, or 3 s. A failed ASSERT here leaves this helper but not the
        // test that called it.
        for (int i = 0; i < 300 && !PanelOpen(); ++i) engine_.Step(0.01);
        ASSERT_TRUE(PanelOpen()) << "line " << line;
        EXPECT_EQ(sb_->pointeurStoryTelling, line);
        ASSERT_TRUE(engine::UiTest::ClickPath(engine_, kSuite));
    }
    // Returns a separate vector, so a loop that kills units does not walk the faction's own list
    // while it changes.
    static std::vector<Unit*> UnitsOf(int faction) {
        std::vector<Unit*> out;
        for (const auto& u : FactionManager::GetAllUnitsOfFaction(faction)) out.push_back(u.get());
        return out;
    }

    // Every unit placed by taps on the deployment tiles; the deployment ended as the panel ends it.
    void Deploy() {
        ASSERT_EQ(GameControl::GetGamePhase(), _GamePhase::UnitDeployment);
        std::vector<Tile*> tiles;
        for (int c = 0; c <= 2; ++c)
            for (int d = 2; d <= 9; ++d)
                if (Tile* t = sb_->TileAt(c, d); t && t->deployAreaID == 0) tiles.push_back(t);
        // Takes every second tile collected and stops once no unit is left to place. Even if the
        // whole block of 3 by 8 tiles qualified, that gives 12 taps at most, enough for the eight
        // units the first test counts.
        for (std::size_t i = 0; !FactionManager::GetDeployingUnitList().empty() && i < tiles.size(); i += 2)
            Tap(tiles[i]);
        ASSERT_TRUE(FactionManager::IsDeploymentComplete());
        engine::LogCapture cap;
        FactionManager::CompleteDeployment();
        EXPECT_TRUE(cap.Contains("IntroBataille "));
    }
    // Deployment, the arrival and the opening lines: play is under way.
    void Opening(bool withPriestess = true) {
        Deploy();
        ASSERT_NE(script_->Cendor.get(), nullptr);
        ASSERT_EQ(script_->Pretresse.get() != nullptr, withPriestess);
        // The hero already exists once deployment ends, but stays inactive until the arrival shows
        // him.
        EXPECT_FALSE(script_->Cendor->object()->activeSelf());
        Seconds(4);
        EXPECT_TRUE(script_->Cendor->object()->activeSelf());
        if (withPriestess) {
            EXPECT_TRUE(script_->Pretresse->object()->activeSelf());
        }
        CloseLine(0);
        Seconds(3);
        EXPECT_EQ(starts_, 0) << "the battle waits for the second line";
        CloseLine(1);
        Seconds(1.5);
        EXPECT_EQ(starts_, 1);
        ASSERT_EQ(GameControl::GetGamePhase(), _GamePhase::Play);
    }
    // The damage exceeds the remaining hit points by 100, so it suffices whatever the unit has
    // left.
    void Kill(Unit* u) { u->ApplyDamage(u->HP + 100, false); }

    // Members are built in this order and destroyed in reverse: the user data is in place before
    // the engine starts, and the subscription check outlives both the probe and the engine.
    testing_support::ScopedUserData user_;
    testing_support::SubscriptionCheck subscriptions_;
    engine::Engine engine_;
    testing_support::EventProbes probe_;
    SupportBatailles* sb_ = nullptr;
    Campagne1_Bataille_12_script* script_ = nullptr;
    int starts_ = 0;
    std::vector<int> winners_;
};

TEST_F(Bataille12Test, FromTheDeploymentToTheVictory) {
    EXPECT_EQ(SolidPlayerPrefs::GetInt("NumeroDerniereBatailleJouee", 0), 12);
    EXPECT_FALSE(sb_->MonEcranNoir->activeSelf());
    EXPECT_GE(sb_->MesComp.size(), 7u);
    Seconds(0.5);
    Opening();
    EXPECT_EQ(UnitsOf(0).size(), 8u);
    ASSERT_EQ(UnitsOf(1).size(), 11u);
    for (Unit* u : UnitsOf(1)) EXPECT_NE(u->prefabID, 34);
    EXPECT_EQ(script_->Cendor->prefabID, 42);
    EXPECT_EQ(script_->Pretresse->prefabID, 35);

    // Two rounds of the computer's aggressive army, then the horde falls.
    for (int round = 0; round < 2 && winners_.empty(); ++round) {
        Seconds(3);
        GameControl::EndTurn();
        // Gives the computer up to 6000 steps, 60 s of game time, so a turn that does not come
        // back ends the loop instead of hanging the test.
        for (int i = 0; i < 6000 && !FactionManager::IsPlayerTurn(); ++i) engine_.Step(0.01);
    }
    ASSERT_TRUE(winners_.empty());
    ASSERT_GE(script_->TourCourant, 2);
    Seconds(3);
    for (Unit* u : UnitsOf(1)) Kill(u);
    CloseLine(2);
    CloseLine(3);
    // With the 0.3 s below, this brackets the departure: no winner after 4.9 s, one by 5.2 s.
    Seconds(4.9);
    EXPECT_TRUE(winners_.empty()) << "the departure takes about five seconds";
    Seconds(0.3);
    EXPECT_EQ(winners_, std::vector<int>{0});
    Seconds(5);
    EXPECT_EQ(winners_, std::vector<int>{0});
}

class Bataille12DefeatTest : public Bataille12Test, public ::testing::WithParamInterface<bool> {};

// The hero (true) or the priestess (false) dies: a defeat 3 s later, reported once.
TEST_P(Bataille12DefeatTest, TheDeathOfTheHeroOrThePriestessLosesTheBattleThreeSecondsLater) {
    Seconds(0.5);
    Opening();
    Seconds(3);
    Kill(GetParam() ? script_->Cendor.get() : script_->Pretresse.get());
    // No defeat may be reported at 2.9 s, and it must be there at 3.1 s.
    Seconds(2.9);
    EXPECT_TRUE(winners_.empty());
    Seconds(0.2);
    EXPECT_EQ(winners_, std::vector<int>{1});
    Seconds(3);
    EXPECT_EQ(winners_, std::vector<int>{1});
}

INSTANTIATE_TEST_SUITE_P(HeroOrPriestess, Bataille12DefeatTest, ::testing::Bool());

TEST_F(Bataille12Test, WithoutThePriestessTheBattleOpensAndEndsAsUsual) {
    Seconds(0.5);
    // A reference to the faction's own list, so the erase below changes what Deploy has to place.
    auto& offer = FactionManager::GetFaction(0)->startingUnitList;
    for (std::size_t i = 0; i < offer.size(); ++i)
        if (offer[i]->prefabID == 35) {
            // The object goes first, because after the erase offer[i] would be the following
            // entry.
            engine::DestroyImmediate(offer[i]->object());
            offer.erase(offer.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    Opening(false);
    Seconds(3);
    for (Unit* u : UnitsOf(1)) Kill(u);
    CloseLine(2);
    CloseLine(3);
    Seconds(5.5);
    EXPECT_EQ(winners_, std::vector<int>{0});
}

TEST_F(Bataille12Test, AHerosDeathAfterTheVictoryIsDeclaredChangesNothing) {
    Seconds(0.5);
    Opening();
    Seconds(3);
    for (Unit* u : UnitsOf(1)) Kill(u);
    // Falls in the same frame as the last enemy, but after it, so the victory is already decided.
    Kill(script_->Cendor.get());
    // Longer than the 3 s after which a hero's death is reported as a defeat, so an empty list
    // shows that it was dropped.
    Seconds(4);
    EXPECT_TRUE(winners_.empty());
    CloseLine(2);
    CloseLine(3);
    Seconds(6);
    EXPECT_EQ(winners_, std::vector<int>{0});
}

TEST_F(Bataille12Test, DeveloperKeysActOnlyInTheWorkVersionAndNotOnceTheBattleHasEnded) {
    Seconds(0.5);
    Opening();
    Seconds(3);
    // Holds the key for one step and leaves it up for another, so that the next press counts as a
    // new one.
    auto press = [this](engine::KeyCode k) {
        engine::InputFeed::PressKey(k);
        engine_.Step(0.01);
        engine::InputFeed::ReleaseKey(k);
        engine_.Step(0.01);
    };
    SolidPlayerPrefs::SetInt("VersionTravail", 0);
    press(engine::KeyCode::F1);
    press(engine::KeyCode::F8);
    Seconds(2);
    EXPECT_FALSE(PanelOpen());
    EXPECT_TRUE(winners_.empty());
    SolidPlayerPrefs::SetInt("VersionTravail", 1);
    // The same key that did nothing above now ends the battle within the two steps of the press.
    press(engine::KeyCode::F8);
    EXPECT_EQ(winners_, std::vector<int>{0});
    press(engine::KeyCode::F1);
    press(engine::KeyCode::F5);
    Seconds(2);
    EXPECT_FALSE(PanelOpen());
    EXPECT_EQ(winners_, std::vector<int>{0});
}

}  // namespace
