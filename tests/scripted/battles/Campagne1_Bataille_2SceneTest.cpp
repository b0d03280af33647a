// Story battle 2 on its real scene: the scout asleep from the first frame, its waking by a move, a teleport
// or the rewind in the middle of that action, and the closing with or without the waking.
#include <gtest/gtest.h>

#include "battle/board/Tile.h"
#include "platform/ui/Text.h"
#include "scripted/battles/Campagne1_Bataille_2_script.h"
#include "scripted/battles/StoryBattleFixture.h"
#include "text/TextSlots.h"
#include "units/AbilityManagerUnit.h"
#include "units/TemplateIds.h"
#include "units/UnitAbilityDB.h"

namespace story_test {
namespace {

class Bataille2Test : public StoryBattleTest<Campagne1_Bataille_2_script> {
  protected:
    Bataille2Test() : StoryBattleTest("Campagne1_Bataille_2") {}

    Unit* Scout() const { return script_->MonEclaireur.get(); }
    // Asks for the sleep effect on the unit's list and, with it, both marks on the unit itself.
    // The effect is matched by number and by localised name. An effect with stunned at 0, or the
    // marks without the effect, does not count as asleep.
    static bool Asleep(const Unit* u) {
        for (const Effect& e : u->effectList)
            if (e.prefabID == TemplateIds::kSleepEffect && e.name == Localisation::Ltxt[TextSlots::kSleep])
                return u->sommeil && u->stunned > 0;
        return false;
    }
    // The hero moved next to the scout, as a move leaves a unit.
    Unit* NextToTheScout() {
        Unit* hero = script_->Cendor.get();
        Tile* to = nullptr;
        // There is no break, so the last free neighbour is taken. Null entries are skipped, and
        // with no free tile the method returns null, which the waking test asserts against.
        for (const auto& n : Scout()->tile->GetNeighbourList(true))
            if (n && !n->unit) to = n.get();
        if (!to) return nullptr;
        // Has to come before hero->tile changes, because the old tile is reached through it;
        // otherwise that tile would go on naming the hero. No event is raised here, since the
        // waking test chooses which one to raise.
        hero->tile->unit.reset();
        hero->tile = to;
        to->unit = hero;
        hero->transform().SetPosition(to->GetPos());
        return hero;
    }
};

TEST_F(Bataille2Test, TheScoutSleepsFromTheFirstFrameAndThroughTurnsUntilWoken) {
    // A single step before the checks: the sleep has to be there ahead of the opening lines.
    engine_.Step(0.01);
    ASSERT_NE(Scout(), nullptr);
    EXPECT_TRUE(Asleep(Scout()));
    EXPECT_NE(Scout()->sommeilEffet, nullptr) << "its sleep visual";
    EXPECT_TRUE(sb_->NoSommeil) << "applied, not cast";
    Opening(3);
    // One goblin left, which cannot reach the scout in these turns.
    std::vector<Unit*> goblins = UnitsOf(1);
    // Starts at 1 to keep goblins[0] alive, since clearing the computer's side would close the
    // battle.
    for (std::size_t i = 1; i < goblins.size(); ++i) Kill(goblins[i]);
    for (int turn = 0; turn < 3; ++turn) {
        GameControl::EndTurn();
        // Pass 0 waits for turn 2 and pass 2 for turn 4. A result also ends the wait, so a lost
        // battle does not run to the limit, and the check after the loop rules it out.
        ASSERT_TRUE(Until([&] { return script_->TourCourant == turn + 2 || !winners_.empty(); }, 60));
        ASSERT_TRUE(PlayerTurnOpen(10));
    }
    ASSERT_TRUE(winners_.empty());
    ASSERT_NE(Scout(), nullptr);
    EXPECT_TRUE(Asleep(Scout())) << "longer than the ability's own duration";
    EXPECT_NE(Scout()->sommeilEffet, nullptr);
    EXPECT_FALSE(script_->MonEclaireurReveille);
    // The database keeps its own values for casts.
    int sleeps = 0;
    for (const UnitAbility& a : UnitAbilityDB::LoadClone())
        if (a.prefabID == TemplateIds::kSleepAbility) {
            ++sleeps;
            // The scout's long sleep must not have been written into the values that casts use.
            EXPECT_LT(a.duration, 10);
        }
    // Without this the loop would also pass if it found no sleep ability to look at.
    EXPECT_GE(sleeps, 1);
}

TEST_F(Bataille2Test, ABombsBlastBreaksTheCrateBesideItAndItsExplosionShowsOnce) {
    Opening(3);
    Tile* crateTile = sb_->TileAt(11, 6);
    ASSERT_FALSE(crateTile->walkable);
    engine::SceneObject* crate = engine::SceneObject::Find("Foret/Caisses/Caisse0");
    ASSERT_NE(crate, nullptr);
    Unit* bomb = nullptr;
    for (Unit* u : UnitsOf(1))
        if (u->prefabID == TemplateIds::kExplodingGoblin) bomb = u;
    ASSERT_NE(bomb, nullptr);
    Tile* beside = nullptr;
    for (const auto& n : crateTile->GetNeighbourList(false))
        if (n && n->walkable && !n->unit) beside = n.get();
    ASSERT_NE(beside, nullptr);
    // Both ends of the link are changed by hand and no end-of-move event is raised, so the bomb
    // gets here without setting off a move rule.
    bomb->tile->unit.reset();
    bomb->tile = beside;
    beside->unit = bomb;
    bomb->transform().SetPosition(beside->GetPos());
    Kill(bomb);
    Seconds(1.6);
    EXPECT_FALSE(crate->activeSelf());
    EXPECT_TRUE(crateTile->walkable);
    int effects = 0;
    // Null and dead entries count as 0, and a living object of that name adds 1.
    for (engine::SceneObject* o : engine_.scene().objects()) effects += o && o->IsAlive() && o->name() == "GobExplo";
    EXPECT_EQ(effects, 1) << "the bomb's own explosion, not the toolbox's too";
}

enum class Reveil { Move, Teleport, Rewind };

class Bataille2WakingTest : public Bataille2Test, public ::testing::WithParamInterface<Reveil> {};

TEST_P(Bataille2WakingTest, TheWakingLinesTakeAHoldOfTheirOwnInTheMiddleOfTheAction) {
    Opening(3);
    Seconds(2.5);
    ASSERT_TRUE(Idle());
    // Holds nothing at first. The move and teleport cases fill it, to play an action still in
    // progress; the rewind case leaves it empty, so the check on held() further down is passed
    // over.
    GateHold action;
    switch (GetParam()) {
        case Reveil::Move:
        case Reveil::Teleport: {
            action = GateHold::Take();
            Unit* hero = NextToTheScout();
            ASSERT_NE(hero, nullptr);
            if (GetParam() == Reveil::Move)
                Unit::onUnitFinDeMVTE.Raise(hero);
            else
                AbilityManagerUnit::onUnitFinDeTELEPORTATIONE.Raise(hero);
            break;
        }
        case Reveil::Rewind:
            // The scout turned back to before a sleep of this turn; the rewind holds the gate itself.
            Scout()->LastSommeil = false;
            Scout()->UnitRewindTime(true);
            EXPECT_TRUE(Scout()->IsRewinding());
            break;
    }
    ASSERT_TRUE(Until([this] { return script_->MonEclaireurReveille; }, 2));
    EXPECT_FALSE(Asleep(Scout()));
    ReadLines(4, 6);
    if (action.held()) {
        EXPECT_FALSE(Idle()) << "the action's own hold is still there";
    }
    action.Complete(0);
    // The waking's hold and the action's are separate, so the gate can come free only once both
    // are given back. The count of 0 then shows that neither was left behind.
    ASSERT_TRUE(Until(Idle, 5));
    EXPECT_EQ(TurnControl::actionInProgress, 0);
    Seconds(0.3);
    EXPECT_EQ(sb_->MaPhase->text, Localisation::Ltxt[TextSlots::kObjectiveFindGoblins]);
    // A second waking plays nothing.
    sb_->ReveilSommeil(Scout());
    Seconds(2);
    EXPECT_FALSE(sb_->PanelStoryTelling->activeSelf());
    EXPECT_EQ(sb_->pointeurStoryTelling, 7);
}

INSTANTIATE_TEST_SUITE_P(Ways, Bataille2WakingTest, ::testing::Values(Reveil::Move, Reveil::Teleport, Reveil::Rewind));

// Won without (true) or after (false) a sleep cast.
class Bataille2VictoryTest : public Bataille2Test, public ::testing::WithParamInterface<bool> {};

TEST_P(Bataille2VictoryTest, GoblinsClearedBeforeTheWakingPlayTheWakingAndClosingLinesInOneSequence) {
    Opening(3);
    // Set by hand in place of playing a cast; the check on Unlocked(36) at the end expects the
    // same value back.
    sb_->NoSommeil = GetParam();
    KillAll(1);
    EXPECT_TRUE(script_->Victoire());
    EXPECT_FALSE(Idle());
    Seconds(1);
    EXPECT_FALSE(sb_->PanelStoryTelling->activeSelf()) << "the camera goes to the priestess first";
    ReadLines(4, 8);
    ASSERT_TRUE(Until([this] { return !winners_.empty(); }, 10));
    Seconds(3);
    EXPECT_EQ(winners_, std::vector<int>{0});
    // With the goblins already dead, the objective that normally follows the waking must be left
    // out.
    EXPECT_NE(sb_->MaPhase->text, Localisation::Ltxt[TextSlots::kObjectiveFindGoblins]);
    // The playing order is not the number order: 810, 811, 815 and 816 are positions 0 to 3 of the
    // opening, 812 to 814 are the waking at 4 to 6, and 817 and 818 the closing at 7 and 8.
    EXPECT_EQ(shown_, (std::vector<int>{810, 811, 815, 816, 812, 813, 814, 817, 818}));
    EXPECT_EQ(Unlocked(36), GetParam());
}

INSTANTIATE_TEST_SUITE_P(SleepCastOrNot, Bataille2VictoryTest, ::testing::Bool());

}  // namespace
}  // namespace story_test
