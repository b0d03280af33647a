// Story battle 1 on its real scene: when the boss wave comes, what it brings, the boss's fall that nothing
// turns into a defeat, and the defeats.
#include <gtest/gtest.h>

#include "battle/board/Tile.h"
#include "platform/InputFeed.h"
#include "platform/ui/Text.h"
#include "scripted/battles/Campagne1_Bataille_1_script.h"
#include "scripted/battles/StoryBattleFixture.h"
#include "text/TextSlots.h"
#include "units/TemplateIds.h"

namespace story_test {
namespace {

// Helpers shared by the battle 1 tests. A failed ASSERT in GoogleTest returns from the function it
// stands in, so after a failure here the helper stops but the calling test body keeps running.
class Bataille1Test : public StoryBattleTest<Campagne1_Bataille_1_script> {
  protected:
    Bataille1Test() : StoryBattleTest("Campagne1_Bataille_1") {}

    // The first group cleared in turn 1: turn 2 passes, and turn 3 begins with the wave.
    void ClearedInTheFirstTurn() {
        Opening(2);
        KillAll(1);
        // No NextTurn comes before this wait: killing the computer's side ends the turn by itself,
        // as the wave test below checks.
        ASSERT_TRUE(Until([this] { return script_->TourCourant == 2; }, 60));
        ASSERT_TRUE(PlayerTurnOpen(10));
        NextTurn();
    }
    // The wave brought at a turn start, through the objective of Azuk; the gate open again.
    void Wave() {
        ASSERT_TRUE(Until([this] { return script_->BOBOSS != nullptr; }, 1));
        ReadLines(3, 6);
        ASSERT_TRUE(PlayerTurnOpen(10));
    }
    // The computer's units of the first group all but the one farthest from the heroes.
    void ThinTheFirstGroup() {
        // Relies on the list order, since the last entry is the one kept. Comparing i + 1 with the
        // size keeps an empty list from wrapping around; with four units, 0 to 2 die and 3 stays.
        std::vector<Unit*> e = UnitsOf(1);
        for (std::size_t i = 0; i + 1 < e.size(); ++i) Kill(e[i]);
    }
};

struct WaveCase {
    const char* name;
    int clearedInTurn;  // 0: never
    // Turn whose start brings the wave. A clearing in turn 1 gives 3, because turn 2 is passed
    // over; a clearing in turn 3 gives 4; with no clearing it is 5.
    int waveTurn;
};

// Takes WithParamInterface and not TestWithParam, because Bataille1Test already brings the
// testing::Test base.
class Bataille1WaveTest : public Bataille1Test, public ::testing::WithParamInterface<WaveCase> {};

TEST_P(Bataille1WaveTest, TheWaveComesAtTheFirstTurnStartAfterAClearingButNeverOnTurnTwo) {
    const WaveCase c = GetParam();
    Opening(2);
    if (c.clearedInTurn == 0) ThinTheFirstGroup();
    // Plays turn after turn up to waveTurn. For inTheFirstTurn, turn 1 is cleared and gives way to
    // turn 2, turn 2 is ended by NextTurn, and turn 3 leaves the loop before the check that no
    // boss is there yet.
    for (;;) {
        Seconds(0.05);
        if (script_->TourCourant == c.waveTurn) break;
        ASSERT_EQ(script_->BOBOSS, nullptr) << "turn " << script_->TourCourant;
        ASSERT_TRUE(PlayerTurnOpen(10));
        ASSERT_TRUE(winners_.empty());
        if (script_->TourCourant == c.clearedInTurn) {
            const int t = script_->TourCourant;
            KillAll(1);
            EXPECT_FALSE(FactionManager::IsPlayerTurn()) << "a clearing ends the turn at once";
            // The next pass has to see the new turn; without this wait it could come round with
            // the count still on the cleared one.
            ASSERT_TRUE(Until([&] { return script_->TourCourant == t + 1; }, 60));
        } else {
            NextTurn();
        }
    }
    EXPECT_NE(script_->BOBOSS, nullptr) << "the wave at turn " << c.waveTurn;
    EXPECT_EQ(script_->vague1, -1);
    EXPECT_EQ(script_->vague2, -1);
}

// The lambda turns the case name into the test's suffix, so names must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Clearings, Bataille1WaveTest,
                         ::testing::Values(WaveCase{"never", 0, 5}, WaveCase{"inTheFirstTurn", 1, 3},
                                           WaveCase{"inTheThirdTurn", 3, 4}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(Bataille1Test, TheWavePlacesTheBossAndItsEscortsAndHoldsTheTurnUntilTheTurnStart) {
    ClearedInTheFirstTurn();
    Seconds(0.05);
    Unit* boss = script_->BOBOSS.get();
    ASSERT_NE(boss, nullptr);
    // Unit and tile point at one another, and both ends of the link must agree.
    EXPECT_EQ(boss->tile.get(), script_->TileBoss.get());
    EXPECT_EQ(script_->TileBoss->unit.get(), boss);
    EXPECT_EQ(boss->factionID, 1);
    EXPECT_NEAR(boss->transform().eulerAngles().y, 180.0f, 0.5f);
    for (Tile* t : {script_->TileBoss.get(), script_->TileAltBoss1.get(), script_->TileAltBoss2.get()})
        EXPECT_TRUE(t->walkable) << t->object()->name();
    for (Tile* t : {script_->TileAltBoss1.get(), script_->TileAltBoss2.get()}) {
        ASSERT_NE(t->unit, nullptr) << t->object()->name();
        EXPECT_EQ(t->unit->prefabID, TemplateIds::kBallisticTroll);
        EXPECT_EQ(t->unit->factionID, 1);
    }
    EXPECT_FALSE(script_->AnimationNomBoss->activeSelf());
    Seconds(3.2);
    EXPECT_EQ(sb_->MaMusique, script_->MaBossMusique) << "the boss music fades in";
    EXPECT_TRUE(script_->AnimationNomBoss->activeSelf()) << "the name banner shows after the boss's cry";
    const engine::Transform& banner = script_->AnimationNomBoss->transform();
    EXPECT_EQ(banner.Find("Nom")->object().GetComponent<engine::Text>()->text, Localisation::Ltxt[363]);
    EXPECT_EQ(banner.Find("Titre")->object().GetComponent<engine::Text>()->text, Localisation::Ltxt[365]);
    EXPECT_FALSE(Idle());
    ReadLines(3, 6);
    EXPECT_TRUE(script_->Encourageurs->activeSelf());
    // The banner of Azuk, then the toolbox's turn start frees the gate and the camera.
    Seconds(0.2);
    EXPECT_EQ(sb_->MaPhase->text, Localisation::Ltxt[TextSlots::kObjectiveKillAzuk]);
    EXPECT_TRUE(sb_->MaPhase->object()->activeSelf());
    // The gate is still held 3.2 seconds after the last line (0.2 and 3.0) and free 0.6 later, so
    // the release must fall between 3.2 and 3.8 seconds.
    Seconds(3.0);
    EXPECT_FALSE(Idle());
    EXPECT_TRUE(CameraControl::CameraOccupe);
    Seconds(0.6);
    EXPECT_TRUE(Idle());
    EXPECT_FALSE(CameraControl::CameraOccupe);
    EXPECT_EQ(TurnControl::actionInProgress, 0);
}

TEST_F(Bataille1Test, TheBossFallingWinsWithItsEscortsAliveAndAHeroKilledAfterwardsChangesNothing) {
    ClearedInTheFirstTurn();
    Wave();
    // The escorts' deaths alone end nothing.
    Kill(script_->TileAltBoss1->unit.get());
    // One escort dies and the one on TileAltBoss2 lives on, so the victory below cannot come from
    // a wiped-out side.
    Seconds(1);
    EXPECT_TRUE(winners_.empty());
    EXPECT_FALSE(sb_->PanelStoryTelling->activeSelf());

    Unit* boss = script_->BOBOSS.get();
    // Copied before the kill, to compare later with the place of the explosion.
    const engine::Vector3 fell = boss->transform().position();
    Kill(boss);
    EXPECT_TRUE(Unlocked(35));
    EXPECT_TRUE(script_->Victoire());
    EXPECT_FALSE(Idle()) << "nobody acts during the victory";
    Seconds(0.6);
    EXPECT_TRUE(script_->MonShake->activeSelf());
    EXPECT_TRUE(script_->MonBossExplo->activeSelf());
    EXPECT_FLOAT_EQ((script_->MonBossExplo->transform().position() - fell).magnitude(), 0.0f);
    EXPECT_FALSE(script_->Encourageurs->activeSelf());
    // A hero killed before the victory lines loses nothing.
    Kill(script_->Cendor.get());
    // Longer than the three seconds after which a hero's death loses a battle still running, so a
    // defeat would have come by now.
    Seconds(4);
    EXPECT_TRUE(winners_.empty());
    EXPECT_FALSE(Idle());
    ReadLines(7, 9);
    EXPECT_FALSE(Idle()) << "the departure holds the gate to the end";
    ASSERT_TRUE(Until([this] { return !winners_.empty(); }, 8));
    // Leaves time for a second result to come in; the list must still hold the single 0.
    Seconds(3);
    EXPECT_EQ(winners_, std::vector<int>{0});
    EXPECT_EQ(shown_, (std::vector<int>{800, 801, 802, 803, 804, 805, 806, 807, 808, 809}));
}

TEST_F(Bataille1Test, DeveloperKeysBringTheWaveAndStrikeTheBossOnlyOnceItIsThere) {
    SolidPlayerPrefs::SetInt("VersionTravail", 1);
    Opening(2);
    // The key is down in one step and up in the next, so that F2, used twice here, counts as a new
    // press the second time.
    const auto key = [this](engine::KeyCode k) {
        engine::InputFeed::PressKey(k);
        engine_.Step(0.01);
        engine::InputFeed::ReleaseKey(k);
        engine_.Step(0.01);
    };
    // No boss yet: F2 strikes nothing.
    key(engine::KeyCode::F2);
    EXPECT_EQ(script_->BOBOSS, nullptr);
    EXPECT_TRUE(winners_.empty());
    key(engine::KeyCode::F1);
    ASSERT_NE(script_->BOBOSS, nullptr);
    EXPECT_FALSE(Idle()) << "the wave holds the gate of its own";
    ReadLines(3, 6);
    ASSERT_TRUE(PlayerTurnOpen(10));
    EXPECT_EQ(TurnControl::actionInProgress, 0);
    Unit* boss = script_->BOBOSS.get();
    const float before = boss->HP;
    key(engine::KeyCode::F2);
    // IsDestroyed stands first, so HP is read only if the strike left the boss standing.
    EXPECT_TRUE(boss->IsDestroyed() || boss->HP < before);
}

// Plays the hero's part of the name: no result at 2.9 seconds, the computer's win by 3.1. The
// wipe-out has its own test below.
TEST_F(Bataille1Test, ThePlayersSideWipedOutLosesAtOnceAndAHerosDeathThreeSecondsLater) {
    Opening(2);
    Kill(script_->Pretresse.get());
    Seconds(2.9);
    EXPECT_TRUE(winners_.empty());
    Seconds(0.2);
    EXPECT_EQ(winners_, std::vector<int>{1});
}

TEST_F(Bataille1Test, ThePlayersSideWipedOutLosesAtOnce) {
    Opening(2);
    KillAll(0);
    // Nothing is waited for after KillAll: the defeat has to be there when it returns, without the
    // delay of a hero's death.
    EXPECT_EQ(winners_, std::vector<int>{1});
}

}  // namespace
}  // namespace story_test
