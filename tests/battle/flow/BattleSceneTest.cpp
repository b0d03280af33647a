// The battle scene headless: creation with the rules asset, the start of play, turns, and the end.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/flow/BattleFixture.h"
#include "battle/flow/SettingDB.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace battle_test {
namespace {

// Runs the real battle scene without a display, from its creation to the end of the battle. Each
// test begins with Load, which loads the scene, then attaches the event recorder and picks up the
// controller and the faction manager. Tests that need turns call StartPlay next and clear events_,
// so that a later comparison covers just the step under test. Comparing the whole list checks
// order and also that nothing extra was raised. Faction 0 is the player's side and faction 1 the
// computer's, with three units each.
class BattleSceneTest : public BattleTest {
  protected:
    void Load() {
        ASSERT_TRUE(engine_.scenes().LoadNow("BatailleTest"));
        // After the load, on the new scene's probe: the load itself raises none of them.
        Record();
        // The scene creates its own managers, so the fixture pointers that Build would set are
        // taken from the static instances here.
        gc_ = GameControl::instance.get();
        fm_ = FactionManager::GetInstance();
        ASSERT_NE(gc_, nullptr);
        ASSERT_NE(fm_, nullptr);
    }
};

TEST_F(BattleSceneTest, CreationAppliesTheRulesAssetAndPlacesBothArmies) {
    Load();
    // The asset is read a second time to supply the expected values, so editing a rule in it does
    // not break this test.
    const std::optional<SettingDB> db = SettingDB::LoadDB();
    ASSERT_TRUE(db.has_value());
    EXPECT_EQ(gc_->enableManualUnitDeployment, db->enableManualUnitDeployment);
    EXPECT_EQ(gc_->enableCounter, db->enableCounter);
    EXPECT_EQ(gc_->counterDamageMultiplier, db->counterDamageMultiplier);
    EXPECT_EQ(gc_->enableFlanking, db->enableFlanking);
    EXPECT_EQ(gc_->flankingBonus, db->flankingBonus);
    EXPECT_EQ(TurnControl::GetTurnMode(), db->turnMode);
    EXPECT_EQ(TurnControl::GetMoveOrder(), db->moveOrder);
    EXPECT_EQ(GameControl::GetGamePhase(), _GamePhase::Initialization);

    for (int f = 0; f < 2; ++f) {
        const std::vector<Unit*> units = UnitsOf(f);
        ASSERT_EQ(units.size(), 3u) << "faction " << f;
        for (Unit* u : units) {
            ASSERT_NE(u->tile.get(), nullptr);
            // The link must hold both ways: the unit knows its tile and that tile knows the unit.
            EXPECT_EQ(u->tile->unit.get(), u);
            EXPECT_EQ(u->tile->deployAreaID, f);
            EXPECT_EQ(u->factionID, f);
            EXPECT_EQ(u->isAIUnit, f == 1);
            EXPECT_TRUE(u->object()->activeInHierarchy());
            EXPECT_EQ(u->transform().position(), u->tile->GetPos());
            EXPECT_NEAR(u->transform().eulerAngles().y, f == 1 ? 180.0f : 0.0f, 0.01f);
        }
    }
    // The player-faction list only fills when play starts.
    EXPECT_FALSE(FactionManager::IsPlayerFaction(0));
}

TEST_F(BattleSceneTest, StartGameWaitsTwoFramesAndHalfASecondThenStartsTheFirstTurn) {
    Load();
    Frames(1);
    EXPECT_EQ(events_, (std::vector<std::string>{"intro"}));
    events_.clear();

    GameControl::StartGame();
    Frames(2);
    EXPECT_TRUE(events_.empty());
    // Taken after the two frames, so they do not count towards the half second. RunUntil skips
    // waits, so the delay is measured on the engine's clock, and the 1e-6 allows for rounding.
    const double before = engine::Time::time();
    ASSERT_TRUE(RunUntil([this] { return !events_.empty(); }));
    EXPECT_GE(engine::Time::time() - before, 0.5 - 1e-6);
    // Raised before the phase becomes Play; the first turn follows in the same step, with no tick before it.
    EXPECT_EQ(events_, (std::vector<std::string>{"start", "debut:0"}));
    EXPECT_EQ(GameControl::GetGamePhase(), _GamePhase::Play);
    EXPECT_TRUE(FactionManager::IsPlayerTurn());
    ASSERT_NE(GameControl::selectedUnit.get(), nullptr);
    EXPECT_EQ(GameControl::selectedUnit->factionID, 0);
    EXPECT_EQ(TurnControl::instance->currentTurnID, 0);
}

TEST_F(BattleSceneTest, EndTurnTicksThenHandsTheTurnToTheComputerWhichHandsItBack) {
    Load();
    StartPlay();
    events_.clear();

    // No frame is stepped before the comparison, so all three events must be raised inside the
    // call itself.
    GameControl::EndTurn();
    EXPECT_EQ(events_, (std::vector<std::string>{"iterate", "finDuTour", "debut:1"}));
    EXPECT_EQ(GameControl::selectedUnit.get(), nullptr);
    EXPECT_FALSE(FactionManager::IsPlayerTurn());

    events_.clear();
    ASSERT_TRUE(RunUntil([] { return FactionManager::IsPlayerTurn(); }, 5000));
    EXPECT_EQ(events_, (std::vector<std::string>{"iterate", "finDuTour", "debut:0"}));
    EXPECT_NE(GameControl::selectedUnit.get(), nullptr);
    // The ID counts turns, not rounds or factions: 0 was the player's first turn, 1 the
    // computer's, and 2 is the player's again.
    EXPECT_EQ(TurnControl::instance->currentTurnID, 2);
}

TEST_F(BattleSceneTest, TheComputerWaitsForTheActionGateBeforeEndingItsTurn) {
    Load();
    StartPlay();
    // The action is marked as begun by hand before the turn changes. It stays open through the ten
    // frames, so the computer must keep its turn until the matching completion below.
    TurnControl::ActionCommenced();
    GameControl::EndTurn();
    Frames(10);
    EXPECT_FALSE(FactionManager::IsPlayerTurn());
    TurnControl::ActionCompleted(0);
    ASSERT_TRUE(RunUntil([] { return FactionManager::IsPlayerTurn(); }, 5000));
}

TEST_F(BattleSceneTest, LosingTheLastUnitReportsTheWinnerAndGameOverRunsOnce) {
    Load();
    StartPlay();
    const int currencyBefore = PerkManager::GetPerkCurrency();
    events_.clear();

    Effect lethal;
    lethal.HPMin = lethal.HPMax = -1000;
    // UnitsOf returns its own vector, so the loop stays valid while dying units leave the
    // faction's list. Three deaths must give a single "fin", whose number is the winner and not
    // the faction that lost.
    for (Unit* u : UnitsOf(1)) u->ApplyEffect(lethal);
    EXPECT_EQ(events_, (std::vector<std::string>{"fin:0"}));
    EXPECT_TRUE(UnitsOf(1).empty());

    events_.clear();
    // The "fin" event did not bring a game over with it in the list above, so the test makes the
    // call itself, with faction 0 as the winner.
    GameControl::GameOver(0);
    EXPECT_EQ(events_, (std::vector<std::string>{"message:GameOver", "gameOver:0"}));
    EXPECT_EQ(GameControl::GetGamePhase(), _GamePhase::Over);
    EXPECT_TRUE(CameraControl::CameraOccupe);
    EXPECT_EQ(PerkManager::GetPerkCurrency(), currencyBefore + PerkManager::instance->currencyGainOnWin);

    // The hero-death rule of the toolbox ending the same battle later changes nothing.
    events_.clear();
    engine::LogCapture cap;
    GameControl::GameOver(1);
    EXPECT_TRUE(events_.empty());
    EXPECT_TRUE(cap.Contains("GameOver(1) ignored: the battle is already over"));
    EXPECT_EQ(PerkManager::GetPerkCurrency(), currencyBefore + PerkManager::instance->currencyGainOnWin);

    // Ending a turn after the end still ticks, but no turn starts.
    const int turn = TurnControl::instance->currentTurnID;
    // The phase is Over by now, so the missing "debut" event and the unchanged turn ID together
    // show that no new turn began.
    GameControl::EndTurn();
    EXPECT_EQ(events_, (std::vector<std::string>{"iterate", "finDuTour"}));
    EXPECT_EQ(TurnControl::instance->currentTurnID, turn);
}

TEST_F(BattleSceneTest, AComputerVictoryGivesNoPerkCurrency) {
    Load();
    StartPlay();
    const int currencyBefore = PerkManager::GetPerkCurrency();
    GameControl::GameOver(1);
    EXPECT_EQ(PerkManager::GetPerkCurrency(), currencyBefore);
}

TEST_F(BattleSceneTest, AUnitRemovedWithoutDyingCountsAsLostForEveryRemovalEvent) {
    Load();
    StartPlay();
    events_.clear();
    std::vector<Unit*> units = UnitsOf(1);
    // Each of the three units leaves by a different route. The faction is empty only if all three
    // routes count, and the total then drops from 6 to 3.
    units[0]->DestructionUnite();
    AIManager::onUnitSuppE.Raise(units[1]);
    Campagne1_Bataille_7_script::onUnitSuppE.Raise(units[2]);
    EXPECT_EQ(events_, (std::vector<std::string>{"fin:0"}));
    EXPECT_EQ(FactionManager::GetTotalUnitCount(), 3);
}

TEST_F(BattleSceneTest, AUnitAlreadyOutOfItsFactionDoesNotEndTheFactionAgain) {
    Load();
    StartPlay();
    events_.clear();
    std::vector<Unit*> units = UnitsOf(1);
    // The third removal empties the faction and raises the one expected "fin". The damage that
    // follows exceeds the unit's HP by 100, so it is a real death of a unit no longer listed.
    for (Unit* u : units) Campagne1_Bataille_7_script::onUnitSuppE.Raise(u);
    // Its death after its removal, and a second removal.
    units.back()->ApplyDamage(units.back()->HP + 100, false);
    Campagne1_Bataille_7_script::onUnitSuppE.Raise(units.back());
    EXPECT_EQ(events_, (std::vector<std::string>{"fin:0"}));
}

}  // namespace
}  // namespace battle_test
