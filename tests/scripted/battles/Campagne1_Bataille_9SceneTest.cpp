// Story battle 9 on its real scene: the opening's holds and the gate's clip, the boss wave of turn 3, the
// rewind on Orak and its achievement, and the ending that nothing turns into a defeat.
#include <gtest/gtest.h>

#include <string>

#include "battle/ai/AIManager.h"
#include "battle/board/Tile.h"
#include "platform/SceneObject.h"
#include "platform/ui/Text.h"
#include "scripted/battles/Campagne1_Bataille_9_script.h"
#include "scripted/battles/StoryBattleFixture.h"
#include "scripted/props/ScriptPorteB9.h"
#include "support/LogLines.h"
#include "support/RunProcess.h"
#include "support/TestAssets.h"
#include "text/TextSlots.h"
#include "units/AbilityManagerUnit.h"
#include "units/TemplateIds.h"

namespace story_test {
namespace {

// Plays the ninth story battle on its loaded scene, from the gate's opening through the boss wave
// of turn 3 to the ending. NextTurn moves the battle on by one turn, and ToTheWave uses it to
// reach the player's turn after the wave, where the cases about Orak's death begin. Units are
// moved or killed and events raised by hand, and the script's flags, tiles, music and winners are
// then checked. The last two suites let the computer play both sides, once through the game's log
// and once with fields removed.
class Bataille9Test : public StoryBattleTest<Campagne1_Bataille_9_script> {
  protected:
    Bataille9Test() : StoryBattleTest("Campagne1_Bataille_9") {}

    void NextTurn() {
        const int t = script_->TourCourant;
        GameControl::EndTurn();
        // A decided battle also ends the wait, and the turn number may then not have moved.
        // Callers that need the new turn check it themselves.
        ASSERT_TRUE(Until([&] { return script_->TourCourant == t + 1 || !winners_.empty(); }, 120));
    }
    // The opening, turns 1 and 2, and the wave of turn 3 with its lines 6 to 9.
    void ToTheWave() {
        Opening(5);
        NextTurn();
        ASSERT_TRUE(PlayerTurnOpen(10));
        NextTurn();
        // The wave must have brought Orak before its dialogue can be read, so his reference serves
        // as the signal.
        ASSERT_TRUE(Until([this] { return script_->Orak != nullptr; }, 10));
        ReadLines(6, 9);
        ASSERT_TRUE(PlayerTurnOpen(10));
    }
};

TEST_F(Bataille9Test, TheOpeningHoldsTheGateUntilLineFiveAndTheGatesClipFiresItsEvents) {
    EXPECT_EQ(SolidPlayerPrefs::GetInt("NumeroDerniereBatailleJouee", 0), 9);
    ScriptPorteB9* porte = script_->MaPorteAnimee->GetComponent<ScriptPorteB9>();
    ASSERT_NE(porte, nullptr);
    Seconds(0.5);
    EXPECT_FALSE(Idle());
    EXPECT_FALSE(script_->Cendor->object()->activeSelf()) << "the heroes arrive later";
    ReadLines(0, 0);
    EXPECT_FALSE(Idle()) << "the gate's sequence holds of its own";
    EXPECT_FALSE(porte->FumeeOuverture->activeSelf());
    // No such object may exist beforehand, or finding it later would not prove that the clip
    // created it.
    EXPECT_EQ(engine::SceneObject::Find("Dust"), nullptr);
    // The trigger 1 s after line 0; the clip's impact half a second later, its opening at 1.2 s.
    Seconds(1.7);
    EXPECT_NE(engine::SceneObject::Find("Dust"), nullptr) << "Choc from the clip";
    EXPECT_FALSE(porte->FumeeOuverture->activeSelf());
    Seconds(0.6);
    EXPECT_TRUE(porte->FumeeOuverture->activeSelf()) << "Ouverture from the clip";
    EXPECT_FALSE(porte->FactionManager->activeSelf());
    Seconds(0.3);
    // The units appear only after the smoke: they are still hidden at 2.3 s and shown at 2.6 s.
    EXPECT_TRUE(porte->FactionManager->activeSelf());
    EXPECT_TRUE(script_->Vague1->activeSelf());
    ReadLines(1, 4);
    EXPECT_FALSE(Idle());
    EXPECT_NE(GameControl::GetGamePhase(), _GamePhase::Play) << "not before line 5 closes";
    ReadLines(5, 5);
    ASSERT_TRUE(PlayerTurnOpen(10));
    EXPECT_EQ(script_->TourCourant, 1);
    EXPECT_EQ(TurnControl::actionInProgress, 0);
    EXPECT_EQ(sb_->MaPhase->text, Localisation::Ltxt[TextSlots::kObjectiveDriveOutOrcs]);
}

TEST_F(Bataille9Test, TheWaveComesOnTurnThreeOnlyWithOrakOnHisTileAndATakenTileSkipsItsUnit) {
    Opening(5);
    // Blocking the tile keeps units from ending a move there before turn 3, when Orak needs it.
    EXPECT_FALSE(At(9, 16)->walkable) << "kept clear for Orak";
    NextTurn();
    ASSERT_TRUE(PlayerTurnOpen(10));
    EXPECT_EQ(script_->Orak, nullptr);
    // A unit of the player's side stands on a wave tile.
    Unit* squatter = UnitsOf(0).back();
    Tile* taken = At(7, 15);
    // The old tile lets go of the unit only if it still points to it; then both links are set to
    // the new tile.
    if (squatter->tile->unit == squatter) squatter->tile->unit.reset();
    squatter->SetNewTile(taken);
    taken->unit = squatter;
    // Counted before the turn ends, so the wave's size can be read as a difference afterwards.
    const int before = static_cast<int>(UnitsOf(1).size());
    NextTurn();
    EXPECT_EQ(script_->TourCourant, 3);
    // The arrivals are checked against one running clock: the unit on (11, 16) by 2.05 s, Orak by
    // 2.55 s, the one on (8, 15) by 4.55 s and the last by 5.55 s.
    Seconds(2.05);
    ASSERT_NE(At(11, 16)->unit, nullptr);
    Seconds(0.5);
    Unit* orak = script_->Orak.get();
    ASSERT_NE(orak, nullptr);
    EXPECT_EQ(orak->tile.get(), At(9, 16));
    EXPECT_EQ(orak->factionID, 1);
    EXPECT_EQ(orak->prefabID, TemplateIds::kOrak);
    EXPECT_EQ(orak->TileCible, script_->DestinationCentre);
    EXPECT_EQ(At(11, 16)->unit->TileCible, script_->DestinationGauche);
    EXPECT_EQ(sb_->MaMusique, script_->MaBossMusique);
    // Each orc half a second after the one before; the taken tile's is skipped, and the timing stays.
    Seconds(1.5);
    EXPECT_EQ(taken->unit.get(), squatter);
    Seconds(0.5);
    EXPECT_NE(At(8, 15)->unit, nullptr);
    Seconds(1.0);
    EXPECT_NE(At(8, 16)->unit, nullptr);
    EXPECT_TRUE(script_->AnimationNomBoss->activeSelf());
    // Five units were added, Orak among them; the one meant for the taken tile is missing and is
    // not placed elsewhere.
    EXPECT_EQ(static_cast<int>(UnitsOf(1).size()), before + 5);
    EXPECT_FALSE(Idle());
    ReadLines(6, 6);
    ReadLines(7, 9);
    Unit* scout = script_->TilePatrouilleur->unit.get();
    ASSERT_NE(scout, nullptr);
    EXPECT_EQ(scout->factionID, 0);
    EXPECT_TRUE(script_->TilePatrouilleur->walkable);
    ASSERT_TRUE(PlayerTurnOpen(10));
    EXPECT_EQ(TurnControl::actionInProgress, 0);
    EXPECT_EQ(sb_->MaPhase->text, Localisation::Ltxt[TextSlots::kObjectiveEliminateOrak]);
    // No other turn brings a wave.
    for (int i = 0; i < 2; ++i) {
        // Turns 4 and 5 must leave the same Orak in place and open no dialogue.
        NextTurn();
        ASSERT_TRUE(PlayerTurnOpen(10));
        EXPECT_EQ(script_->Orak.get(), orak);
        EXPECT_FALSE(sb_->PanelStoryTelling->activeSelf());
    }
}

struct RewindCase {
    const char* name;
    int rewind;  // 0 never, 1 in Orak's last turn, 2 in an earlier turn
    bool unlocks;
};

class Bataille9AchievementTest : public Bataille9Test, public ::testing::WithParamInterface<RewindCase> {};

TEST_P(Bataille9AchievementTest, OraksDeathUnlocksFortyFiveUnlessTheRewindHitHimThisTurn) {
    const RewindCase c = GetParam();
    ToTheWave();
    Unit* orak = script_->Orak.get();
    // The event is raised directly, so the case needs no caster, range or cost to mark Orak as hit
    // by the rewind.
    if (c.rewind != 0) AbilityManagerUnit::OnCibleBackTimeE.Raise(orak);
    EXPECT_EQ(script_->SortBackTimeUtiliseOrak, c.rewind != 0);
    if (c.rewind == 2) {
        // The computer's turn start clears it.
        GameControl::EndTurn();
        ASSERT_TRUE(Until([] { return !FactionManager::IsPlayerTurn(); }, 10));
        Seconds(0.1);
        EXPECT_FALSE(script_->SortBackTimeUtiliseOrak);
        ASSERT_TRUE(Until([this] { return script_->TourCourant == 4; }, 120));
        ASSERT_TRUE(PlayerTurnOpen(10));
    }
    // Orak has to survive the turns played in between; otherwise the kill below would test
    // nothing.
    ASSERT_FALSE(orak->IsDestroyed());
    Kill(orak);
    EXPECT_EQ(Unlocked(45), c.unlocks);
}

// In "anEarlierTurn" the rewind hits on turn 3, the computer's turn start clears the flag, and the
// kill on turn 4 unlocks the achievement. In "thisTurn" the flag is still set at the kill, so it
// stays locked.
INSTANTIATE_TEST_SUITE_P(Rewinds, Bataille9AchievementTest,
                         ::testing::Values(RewindCase{"never", 0, true}, RewindCase{"thisTurn", 1, false},
                                           RewindCase{"anEarlierTurn", 2, true}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(Bataille9Test, AWipeOutBeforeTurnThreeGoesOnToTheWave) {
    Opening(5);
    KillAll(1);
    Seconds(1);
    EXPECT_TRUE(winners_.empty());
    // An empty computer side is not enough for victory as long as Orak has not come.
    EXPECT_FALSE(script_->Victoire());
    NextTurn();
    ASSERT_TRUE(PlayerTurnOpen(10));
    NextTurn();
    ASSERT_TRUE(Until([this] { return script_->Orak != nullptr; }, 10));
}

TEST_F(Bataille9Test, OrakAsTheLastComputerUnitPlaysTheEndingOnceAndNothingDuringItLoses) {
    ToTheWave();
    // The others die first, so that Orak's death is the one that empties the computer's side.
    for (Unit* u : UnitsOf(1))
        if (u != script_->Orak.get()) Kill(u);
    Seconds(1);
    Unit* orak = script_->Orak.get();
    // Read before the kill, while the unit and its transform still exist; the explosion is
    // compared with this spot below.
    const engine::Vector3 fell = orak->transform().position();
    Kill(orak);
    EXPECT_TRUE(script_->Victoire());
    EXPECT_FALSE(Idle());
    Seconds(0.1);
    EXPECT_TRUE(script_->MonShake->activeSelf());
    EXPECT_TRUE(script_->MonBossExplo->activeSelf());
    EXPECT_FLOAT_EQ((script_->MonBossExplo->transform().position() - fell).magnitude(), 0.0f);
    EXPECT_EQ(sb_->MaMusique, script_->SonFin);
    // A hero's death and an ended turn during the ending change nothing.
    Kill(script_->Pretresse.get());
    GameControl::EndTurn();
    Seconds(3.5);
    EXPECT_TRUE(winners_.empty());
    EXPECT_FALSE(Idle());
    ASSERT_TRUE(Until([this] { return !winners_.empty(); }, 12));
    // The extra time would let a late second result show up. The list must still hold exactly one
    // entry, faction 0.
    Seconds(4);
    EXPECT_EQ(winners_, std::vector<int>{0});
}

// Unlike the computer's side, which may be wiped out before the wave without deciding anything,
// the player's side loses at once, even on turn 1.
TEST_F(Bataille9Test, ThePlayersSideWipedOutLoses) {
    Opening(5);
    KillAll(0);
    EXPECT_EQ(winners_, std::vector<int>{1});
}

TEST(Bataille9AiBoth, TheComputerPlayingFactionZeroMeetsTheWaveAndTheBattleEnds) {
    for (const char* seed : {"1", "2", "3"}) {
        // Each seed gets its own directory, so one run's log cannot satisfy the searches of
        // another.
        testing_support::TempDir dir;
        ASSERT_EQ(testing_support::RunGame({"--headless", "--ai-both", "--seed", seed, "--scene",
                                            "Campagne1_Bataille_9", "--data-dir", dir.path().string()}),
                  0);
        const std::string log = testing_support::GameLog(dir.path());
        ASSERT_NE(log.find("Dialogue: 870"), std::string::npos) << seed;
        const std::size_t wave = log.find("Dialogue: 875");
        ASSERT_NE(wave, std::string::npos) << seed;
        EXPECT_NE(log.find("ORAK of faction 1"), std::string::npos) << seed;
        const std::size_t winner = log.find("Winner: ");
        ASSERT_NE(winner, std::string::npos) << seed;
        EXPECT_EQ(log.find("Winner: ", winner + 1), std::string::npos) << seed;
    }
}

class Bataille9MissingDataTest : public BothSides, public Bataille9Test {
  protected:
    testing_support::LogLines errors_{engine::LogLevel::Error};
};

TEST_F(Bataille9MissingDataTest, AMissingBossIsNamedTheWaveGoesOnAndTheBattleStillEnds) {
    script_->MonSoigneurBoss = engine::TemplateRef{};
    script_->MaPorteAnimee.reset();
    // The limit is high because a whole battle is played here, and it has to reach a winner
    // although Orak never appears.
    ASSERT_TRUE(Until([this] { return !winners_.empty(); }, 1500));
    EXPECT_EQ(winners_.size(), 1u);
    EXPECT_TRUE(errors_.Has("Scene 'Campagne1_Bataille_9': the battle script lacks MonSoigneurBoss"));
    EXPECT_TRUE(errors_.Has("Scene 'Campagne1_Bataille_9': the battle script lacks MaPorteAnimee"));
    // The missing template is reported twice: by name as a lacking field, and again when the wave
    // tries to bring him in.
    EXPECT_TRUE(errors_.Has("Orak could not be spawned"));
}

}  // namespace
}  // namespace story_test
