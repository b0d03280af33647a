// Story battle 10 on its real scene: the raid's steps, the boat that wins once, the defeats, the elemental's
// achievement, the boat's figures stepping ashore, and the computer's aims for faction 0.
#include <gtest/gtest.h>

#include <string>

#include "battle/board/Tile.h"
#include "platform/Animator.h"
#include "platform/SceneObject.h"
#include "platform/TweenPath.h"
#include "platform/ui/Text.h"
#include "scripted/battles/Campagne1_Bataille_10_script.h"
#include "scripted/battles/StoryBattleFixture.h"
#include "scripted/props/AccostageBateau.h"
#include "support/LogLines.h"
#include "support/RunProcess.h"
#include "support/TestAssets.h"
#include "text/TextSlots.h"
#include "units/AbilityManagerUnit.h"
#include "units/TemplateIds.h"

namespace story_test {
namespace {

// The tests jump into the middle of the raid by writing the script's Step, then drive it with
// Arrive, which raises the same events as a finished move or teleport. Results are read from the
// script, the story panel and the list of winners.
class Bataille10Test : public StoryBattleTest<Campagne1_Bataille_10_script> {
  protected:
    Bataille10Test() : StoryBattleTest("Campagne1_Bataille_10") {}

    // The unit ends a move (or a teleport) on the tile.
    void Arrive(Unit* u, Tile* t, bool teleport = false) {
        // Unit and tile point at each other, so both sides are updated. The old tile is cleared
        // only if it still holds this unit, and another occupant of the target is killed first. A
        // unit already on the target is unlinked and linked again, not killed. The event comes
        // last, so its listeners find the unit in its new place.
        if (Tile* was = u->tile.get(); was && was->unit == u) was->unit.reset();
        if (t->unit && t->unit.get() != u) Kill(t->unit.get());
        u->SetNewTile(t);
        t->unit = u;
        if (teleport)
            AbilityManagerUnit::onUnitFinDeTELEPORTATIONE.Raise(u);
        else
            Unit::onUnitFinDeMVTE.Raise(u);
    }
    // Gives the first unit of faction 0 that is neither hero, or nullptr when only heroes are
    // left. Arrive dereferences its unit at once, so callers need such a unit alive.
    Unit* Ordinary() {
        for (Unit* u : UnitsOf(0))
            if (u != script_->Cendor.get() && u != script_->Pretresse.get()) return u;
        return nullptr;
    }
    // The boat's line and the departure to the victory.
    void Boat(Unit* hero) {
        // Setting Step to 3 makes the boat tile count without playing the first two steps. Reading
        // then starts at the script's current line, not at 4, since the skipped lines are still
        // waiting.
        script_->Step = 3;
        Arrive(hero, script_->TileStep3.get());
        // Steps skipped by the test leave their lines unread: the boat's dialogue reads them first.
        ReadLines(sb_->pointeurStoryTelling, 4);
        ASSERT_TRUE(Until([this] { return !winners_.empty(); }, 10));
    }
    void NextTurn() {
        // The turn number is saved before EndTurn, since the wait compares against it. A battle
        // that ends in the computer's turn also stops the wait. Reaching the next number is not
        // enough for the callers, who act at once, so the player's gate is awaited as well.
        const int t = script_->TourCourant;
        GameControl::EndTurn();
        ASSERT_TRUE(Until([&] { return script_->TourCourant == t + 1 || !winners_.empty(); }, 120));
        ASSERT_TRUE(PlayerTurnOpen(10));
    }
};

TEST_F(Bataille10Test, TheOpeningHoldsUntilLinesZeroAndOneAndMarksTheTimberReserves) {
    EXPECT_EQ(SolidPlayerPrefs::GetInt("NumeroDerniereBatailleJouee", 0), 10);
    // At 13.9 s no line has been read and the panel is still hidden, so what holds the gate here
    // is the opening itself and not an open dialogue.
    Seconds(13.9);
    EXPECT_FALSE(Idle());
    EXPECT_FALSE(sb_->PanelStoryTelling->activeSelf());
    EXPECT_NE(GameControl::GetGamePhase(), _GamePhase::Play);
    Opening(1);
    EXPECT_TRUE(sb_->Selectron[0]->activeSelf());
    EXPECT_NEAR((sb_->Selectron[0]->transform().position() - script_->TileStep1->GetPos()).magnitude(), 0.0f, 0.3f)
        << "no line hides the step marker";
    EXPECT_EQ(sb_->MaPhase->text, Localisation::Ltxt[TextSlots::kObjectiveDestroyTimber]);
}

struct StepCase {
    const char* name;
    int step;
    int tile;  // 1 to 3
    int who;   // 0 ordinary player unit, 1 Cendor, 2 the priestess, 3 a computer unit
    bool teleport;
    // Equal to `step` when the arrival is refused, but also when the boat is accepted, which
    // leaves Step at 3. For the boat it is `line` that tells the two apart.
    int stepAfter;
    int line;  // the line that follows, -1: none
};

class Bataille10StepTest : public Bataille10Test, public ::testing::WithParamInterface<StepCase> {};

TEST_P(Bataille10StepTest, EachStepTileActsOnlyAtItsStepForTheRightUnits) {
    const StepCase c = GetParam();
    Opening(1);
    script_->Step = c.step;
    // The null entry at index 0 lets the row's tile number, 1 to 3, be used as the index.
    Tile* tiles[] = {nullptr, script_->TileStep1.get(), script_->TileStep2.get(), script_->TileStep3.get()};
    Unit* u = c.who == 0   ? Ordinary()
              : c.who == 1 ? script_->Cendor.get()
              : c.who == 2 ? script_->Pretresse.get()
                           : UnitsOf(1).front();
    Arrive(u, tiles[c.tile], c.teleport);
    // A refused arrival must stay without effect: after 5 s there is still no dialogue and the
    // gate is open. An accepted one is checked before any further step of the clock, because the
    // gate must shut within the event itself.
    if (c.line < 0) {
        Seconds(5);
        EXPECT_FALSE(sb_->PanelStoryTelling->activeSelf());
        EXPECT_TRUE(Idle());
    } else {
        EXPECT_FALSE(Idle()) << "the step holds the gate";
        // Steps skipped by the test leave their lines unread: the dialogue reads them first.
        ReadLines(sb_->pointeurStoryTelling, c.line);
    }
    EXPECT_EQ(script_->Step, c.stepAfter);
    if (c.line == 4) {
        ASSERT_TRUE(Until([this] { return !winners_.empty(); }, 10));
        EXPECT_EQ(winners_, std::vector<int>{0});
    } else {
        Seconds(1);
        EXPECT_TRUE(winners_.empty());
    }
}

// The refused rows each break one condition: a computer unit at the reserves, a tile reached
// before its step, a tile whose step is over, or an ordinary unit at the boat. The row names
// become part of the test names, so they hold letters only, as GoogleTest allows no spaces there.
INSTANTIATE_TEST_SUITE_P(
    Steps, Bataille10StepTest,
    ::testing::Values(StepCase{"reservesByAnyUnit", 1, 1, 0, false, 2, 2},
                      StepCase{"reservesByTeleport", 1, 1, 1, true, 2, 2},
                      StepCase{"reservesByTheComputer", 1, 1, 3, false, 1, -1},
                      StepCase{"catapultBeforeTheReserves", 1, 2, 0, false, 1, -1},
                      StepCase{"reservesAgain", 2, 1, 0, false, 2, -1},
                      StepCase{"catapult", 2, 2, 0, true, 3, 3},
                      StepCase{"boatBeforeItsStep", 2, 3, 1, false, 2, -1},
                      StepCase{"boatByAnOrdinaryUnit", 3, 3, 0, false, 3, -1},
                      StepCase{"boatByCendor", 3, 3, 1, false, 3, 4},
                      StepCase{"boatByThePriestessTeleporting", 3, 3, 2, true, 3, 4}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(Bataille10Test, StepsShowTheirFiresAndTheNextMarkerAndAimFactionZero) {
    Opening(1);
    for (Unit* u : UnitsOf(0)) EXPECT_EQ(u->TileCible, script_->TileStep1) << u->object()->name();
    Arrive(Ordinary(), script_->TileStep1.get());
    // Just past one second, when the first fire must burn. The catapult's fire is checked as still
    // out, so the two steps cannot be mixed up.
    Seconds(1.05);
    EXPECT_TRUE(script_->FeuReserve->activeSelf());
    EXPECT_FALSE(script_->FeuCatapulte->activeSelf());
    for (Unit* u : UnitsOf(0)) EXPECT_EQ(u->TileCible, script_->TileStep2) << u->object()->name();
    ReadLines(2, 2);
    ASSERT_TRUE(PlayerTurnOpen(5));
    EXPECT_EQ(sb_->MaPhase->text, Localisation::Ltxt[TextSlots::kObjectiveDestroyCatapult]);
    Arrive(Ordinary(), script_->TileStep2.get());
    // The boat's animation must start almost at once, while the fire is checked 1.05 s after the
    // arrival, as for the reserves.
    Seconds(0.05);
    EXPECT_TRUE(script_->Bateau->GetComponent<engine::Animator>()->IsInState("Action"));
    Seconds(1.0);
    EXPECT_TRUE(script_->FeuCatapulte->activeSelf());
    EXPECT_NEAR((sb_->Selectron[0]->transform().position() - script_->TileStep3->GetPos()).magnitude(), 0.0f, 0.3f);
    // After the catapult the aims split: the two heroes get the boat's tile and the other units
    // none. This matches the step rule, under which an ordinary unit at the boat changes nothing.
    for (Unit* u : UnitsOf(0)) {
        const bool hero = u == script_->Cendor.get() || u == script_->Pretresse.get();
        EXPECT_EQ(u->TileCible.get(), hero ? script_->TileStep3.get() : nullptr) << u->object()->name();
    }
    ReadLines(3, 3);
    ASSERT_TRUE(PlayerTurnOpen(5));
    EXPECT_EQ(sb_->MaPhase->text, Localisation::Ltxt[TextSlots::kObjectiveBackToBoat]);
}

TEST_F(Bataille10Test, TheBoatReachedTwiceGivesOneDeparture) {
    Opening(1);
    script_->Step = 3;
    Arrive(script_->Cendor.get(), script_->TileStep3.get());
    ReadLines(sb_->pointeurStoryTelling, 4);
    Arrive(script_->Pretresse.get(), script_->TileStep3.get());
    EXPECT_FALSE(sb_->PanelStoryTelling->activeSelf());
    ASSERT_TRUE(Until([this] { return !winners_.empty(); }, 10));
    // Six more seconds let a second departure reach its own victory; the list must still hold a
    // single entry.
    Seconds(6);
    EXPECT_EQ(winners_, std::vector<int>{0});
}

TEST_F(Bataille10Test, TheComputersSideWipedOutGoesOnAndCendorsBodyGoneThenHisSideWipedOutLoses) {
    Opening(1);
    KillAll(1);
    Seconds(2);
    EXPECT_TRUE(winners_.empty());
    EXPECT_FALSE(script_->Victoire());
    // With the computer's side empty the turns must still pass, so the battle is shown to go on
    // and not merely to lack a winner.
    NextTurn();
    Kill(script_->Cendor.get());
    // Time for the body to be removed, after which the script's reference compares equal to null.
    // The wipe-out must be noticed even so.
    Seconds(0.6);
    EXPECT_EQ(script_->Cendor, nullptr);
    EXPECT_TRUE(winners_.empty());
    // Cendor's death had produced no winner after 0.6 s, so a defeat found right after this call
    // comes from the wipe-out and not from the hero rule, which takes 3 s.
    KillAll(0);
    EXPECT_EQ(winners_, std::vector<int>{1}) << "at once, before the hero rule's 3 s";
}

// A row with summonedInTurn 2 first plays a turn; the value 1 summons in the opening turn. With
// both `killed` and `secondAfterDeath` set, a new elemental replaces the dead one within the same
// turn.
struct ElementalCase {
    const char* name;
    int summonedInTurn;
    bool killed;
    bool secondAfterDeath;
    bool unlocks;
};

class Bataille10ElementalTest : public Bataille10Test, public ::testing::WithParamInterface<ElementalCase> {};

TEST_P(Bataille10ElementalTest, AnElementalOfTheFirstTurnAliveAtTheVictoryUnlocksFortySix) {
    const ElementalCase c = GetParam();
    Opening(1);
    // Summons on a fixed tile, cleared first, with 0.6 s for a killed occupant to disappear. The
    // summon event is raised by hand after SpawnUnite, so that the script learns of the elemental
    // as a summoned unit.
    const auto summon = [this] {
        Tile* t = sb_->TileAt(10, 5);
        if (t->unit) Kill(t->unit.get());
        Seconds(0.6);
        Unit* e = sb_->SpawnUnite(engine::TemplateRef{"Units/Elemental"}, t, 0, 0.0f);
        EXPECT_EQ(e->prefabID, TemplateIds::kElemental);
        AbilityManagerUnit::OnSpawnNewUnitE.Raise(e);
        return e;
    };
    if (c.summonedInTurn == 2) NextTurn();
    Unit* e = summon();
    if (c.killed) Kill(e);
    if (c.secondAfterDeath) summon();
    // The priestess brings the victory, and the achievement is read only after it, since what
    // counts is the state at that moment.
    Boat(script_->Pretresse.get());
    EXPECT_EQ(Unlocked(46), c.unlocks);
}

// Compared with the first row, the second removes the elemental and the third changes the turn,
// and each alone loses the achievement. The fourth shows that an early death does not spoil it if
// another elemental of turn one lives.
INSTANTIATE_TEST_SUITE_P(Summons, Bataille10ElementalTest,
                         ::testing::Values(ElementalCase{"turnOneAlive", 1, false, false, true},
                                           ElementalCase{"turnOneKilled", 1, true, false, false},
                                           ElementalCase{"turnTwoAlive", 2, false, false, false},
                                           ElementalCase{"secondAfterTheFirstDied", 1, true, true, true}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(Bataille10Test, TheBoatsFiguresStepAshoreInTurnKeepingTheirPlaceWhenReparented) {
    AccostageBateau* boat = script_->Bateau->GetComponent<AccostageBateau>();
    ASSERT_NE(boat, nullptr);
    engine::SceneObject* figures[] = {boat->Cendor.get(), boat->Pretresse.get(), boat->Mage.get()};
    const char* paths[] = {"CendorPath", "PretressePath", "MagePath"};
    // These durations are only printed when a figure misses the end of its path; the wait below is
    // long enough for all three.
    const float walks[] = {2.0f, 1.5f, 1.5f};
    const auto moving = [](engine::SceneObject* f) { return f->GetComponent<engine::Animator>()->GetBool("Move"); };
    // The landing clip's event at 1.5 s, then 3 s.
    Seconds(4.45);
    const engine::Vector3 before = figures[0]->transform().position();
    EXPECT_EQ(figures[0]->transform().parent(), &script_->Bateau->transform());
    EXPECT_FALSE(moving(figures[0]));
    // The first figure is due at 4.5 s and each round lasts 0.6 s. The figures are thus seen
    // moving at 4.55, 5.15 and 5.75 s, and with Move off again 0.5 s later, before the next one's
    // check.
    for (int i = 0; i < 3; ++i) {
        Seconds(0.1);
        EXPECT_EQ(figures[i]->transform().parent(), &boat->FactionM->transform()) << paths[i];
        EXPECT_TRUE(moving(figures[i])) << paths[i];
        if (i == 0) {
            // Changing the parent must keep the world position. If the local position were kept
            // instead, the figure would jump by the boat's offset; 0.3 leaves room for the first
            // steps of the walk.
            EXPECT_LT((figures[0]->transform().position() - before).magnitude(), 0.3f) << "kept its place";
        }
        Seconds(0.5);
        EXPECT_FALSE(moving(figures[i])) << paths[i];
    }
    // Brings the clock to 8.25 s. The last figure was already moving at 5.75 s and walks 1.5 s, so
    // it is done by 7.25 s.
    Seconds(2.0);
    for (int i = 0; i < 3; ++i) {
        const auto points = engine::TweenPath::Find(paths[i])->Points();
        EXPECT_LT((figures[i]->transform().position() - points.back()).magnitude(), 0.05f)
            << paths[i] << " walked in " << walks[i] << " s";
    }
}

// Plays whole games in a separate run of the program and judges them by the log alone, so it needs
// no fixture. Each seed has its own data directory, which keeps one run's log out of the next.
TEST(Bataille10AiBoth, TheComputerPlayingTheHeroesBringsThemToTheBoatAndWins) {
    for (const char* seed : {"1", "2", "3"}) {
        testing_support::TempDir dir;
        ASSERT_EQ(testing_support::RunGame({"--headless", "--ai-both", "--seed", seed, "--scene",
                                            "Campagne1_Bataille_10", "--data-dir", dir.path().string()}),
                  0);
        const std::string log = testing_support::GameLog(dir.path());
        const std::size_t first = log.find("Move: ");
        const std::size_t line1 = log.find("Dialogue: 880");
        ASSERT_NE(line1, std::string::npos) << seed;
        EXPECT_LT(log.find("Dialogue: 879"), line1) << seed;
        EXPECT_LT(line1, first) << seed;
        const std::size_t boat = log.find("Dialogue: 883");
        ASSERT_NE(boat, std::string::npos) << seed;
        // TileStep3 is the tile 10x1, whose cube coordinates the log writes.
        EXPECT_NE(log.rfind("of faction 0 to 10,-6", boat), std::string::npos) << seed;
        // The search starts at the boat's dialogue, so the victory must be logged after it, while
        // the rfind above accepts a move logged before it.
        EXPECT_NE(log.find("Winner: 0", boat), std::string::npos) << seed;
    }
}

// The order of the bases matters: BothSides is constructed before Bataille10Test, whose
// constructor is given the scene. The error log is a member, so it is built after both.
class Bataille10MissingDataTest : public BothSides, public Bataille10Test {
  protected:
    testing_support::LogLines errors_{engine::LogLevel::Error};
};

TEST_F(Bataille10MissingDataTest, AMissingStepTileIsNamedAndSkippedAndTheBattleStillEnds) {
    // The references are dropped before the test steps the clock, so the battle runs without them
    // from its opening.
    script_->TileStep2.reset();
    script_->FeuReserve.reset();
    ASSERT_TRUE(Until([this] { return !winners_.empty(); }, 1500));
    // Either side may win here, so the number of verdicts is checked and not the winner.
    EXPECT_EQ(winners_.size(), 1u);
    EXPECT_TRUE(errors_.Has("Scene 'Campagne1_Bataille_10': the battle script lacks TileStep2"));
    EXPECT_TRUE(errors_.Has("Scene 'Campagne1_Bataille_10': the battle script lacks FeuReserve"));
}

}  // namespace
}  // namespace story_test
