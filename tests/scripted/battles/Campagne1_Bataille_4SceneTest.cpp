// Story battle 4 on its real scene: the first turn's marking and lines, the jailers and the catapults they
// add, the stables under one hold, the prisons, and the victory that waits for the stables.
#include <gtest/gtest.h>

#include "battle/board/Tile.h"
#include "platform/InputFeed.h"
#include "platform/ui/Text.h"
#include "scripted/battles/Campagne1_Bataille_4_script.h"
#include "scripted/battles/StoryBattleFixture.h"
#include "scripted/toolbox/DepartPath.h"
#include "text/TextSlots.h"
#include "units/AbilityManagerUnit.h"
#include "units/TemplateIds.h"

namespace story_test {
namespace {

class Bataille4Test : public StoryBattleTest<Campagne1_Bataille_4_script> {
  protected:
    Bataille4Test() : StoryBattleTest("Campagne1_Bataille_4") {}

    // The opening lines, turn 1's lines, and the gate open.
    void Start() {
        ReadLines(0, 3);
        ReadLines(4, 5);
        // A fatal assertion leaves this helper but not the test that called it, which goes on to
        // its own checks.
        ASSERT_TRUE(PlayerTurnOpen(10));
    }
    // An object under a scene root, inactive ones too, and whether it shows.
    static bool Shown(const std::string& root, const std::string& path) {
        engine::SceneObject* o = engine::SceneObject::Find(root);
        engine::Transform* t = o ? o->transform().Find(path) : nullptr;
        // A missing root or child gives false as well, so a false result does not prove that the
        // object exists.
        return t && t->object().activeInHierarchy();
    }
    // Gives the first unit of the player's side with this prefab that is neither hero, or nullptr
    // when none is left.
    Unit* Ours(int prefab) const {
        for (Unit* u : UnitsOf(0))
            if (u->prefabID == prefab && u != script_->Cendor.get() && u != script_->Pretresse.get()) return u;
        return nullptr;
    }
    int Count(int faction, int prefab) const {
        int n = 0;
        for (Unit* u : UnitsOf(faction)) n += u->prefabID == prefab;
        return n;
    }
};

TEST_F(Bataille4Test, TheRoofOpensBeforeTheLinesAndTurnOneMarksItsTargetBeforeItsOwn) {
    ASSERT_TRUE(Until([this] { return sb_->PanelStoryTelling->activeSelf(); }, 10));
    Seconds(0.5);
    EXPECT_TRUE(Shown("Prison1", "ToitPrison1/Ouvert"));
    EXPECT_FALSE(Shown("Prison1", "ToitPrison1/Ferme"));
    ReadLines(0, 3);
    ASSERT_TRUE(Until([this] { return sb_->PanelStoryTelling->activeSelf(); }, 10));
    ASSERT_EQ(script_->TileCibleCatapultes.size(), 1u);
    EXPECT_EQ(script_->TileCibleCatapultes[0], script_->CibleCatapulteTour1);
    EXPECT_EQ(script_->ObjetCibleCatapultes.size(), 1u) << "marked before lines 4 and 5";
    EXPECT_FALSE(Idle());
    ReadLines(4, 5);
    ASSERT_TRUE(PlayerTurnOpen(5));
    EXPECT_EQ(TurnControl::actionInProgress, 0);
    Seconds(0.3);
    EXPECT_EQ(sb_->MaPhase->text, Localisation::Ltxt[TextSlots::kObjectiveHelpPrisoners]);
    EXPECT_EQ(GameControl::selectedUnit, script_->Cendor);
    EXPECT_FALSE(script_->CataOn);
    // Turn 2 fires at the first target and marks one more.
    Unit* hero = script_->Cendor.get();
    // The health is read before the turn ends, because the shot lands at the start of turn 2,
    // before the gate opens again.
    const float hp = hero->HP;
    Place(hero, script_->CibleCatapulteTour1.get());
    GameControl::EndTurn();
    ASSERT_TRUE(Until([this] { return script_->TourCourant == 2; }, 60));
    ASSERT_TRUE(PlayerTurnOpen(20));
    EXPECT_TRUE(script_->CataOn);
    EXPECT_FLOAT_EQ(hero->HP, hp - BarrageCatapultes::kDegatsCible);
    // One target and not two: the tile fired at on turn 2 does not stay in the list beside the new
    // one.
    EXPECT_EQ(script_->TileCibleCatapultes.size(), 1u);
    EXPECT_EQ(shown_, (std::vector<int>{828, 829, 830, 831, 832, 833}));
}

TEST_F(Bataille4Test, EachJailerAddsACatapultTheSecondComesWithTheGuardsAwakeAndTheStablesHoldTheGate) {
    Start();
    for (Unit* u : UnitsOf(1)) {
        if (u->prefabID == TemplateIds::kHorseman) {
            EXPECT_FALSE(u->trigger);
        }
    }
    Kill(script_->Geolier1.get());
    EXPECT_EQ(script_->NbrCatapultes, 2);
    EXPECT_FALSE(Idle()) << "the door's sequence holds the gate";
    ASSERT_NE(script_->Geolier2, nullptr);
    EXPECT_EQ(script_->Geolier2->tile, script_->TilePrison2_3);
    EXPECT_EQ(script_->Geolier2->factionID, 1);
    // The second prison's tiles must be both walkable and active, or units could not use the floor
    // that has just been opened.
    for (const auto* t : {&script_->TilePrison2_1, &script_->TilePrison2_5})
        EXPECT_TRUE((*t)->walkable && (*t)->object()->activeSelf());
    ReadLines(6, 6);
    ASSERT_TRUE(Until(Idle, 3));
    Seconds(0.6);
    EXPECT_EQ(sb_->MaPhase->text, Localisation::Ltxt[TextSlots::kObjectiveHelpSecondPrison]);
    EXPECT_TRUE(Shown("Prison2", "ToitPrison2/Ouvert"));
    for (Unit* u : UnitsOf(1)) {
        if (u->prefabID == TemplateIds::kHorseman) {
            EXPECT_TRUE(u->trigger);
        }
    }
    // Taken while the second jailer is alive, so the expected total is one less plus the eight
    // from the stables: 10 before would give 17 after.
    const std::size_t before = UnitsOf(1).size();
    Kill(script_->Geolier2.get());
    EXPECT_EQ(script_->NbrCatapultes, 3);
    // The doors, the stables and their eight enemies under one hold, to the turn-start routine.
    bool heldThrough = true;
    for (int i = 0; i < 2200 && !script_->PortesEcurie; ++i) Seconds(0.01);
    // The loop ends when the eight have arrived or at the first step that finds the gate free.
    // Reading the gate every 0.01 s catches a gap between two holds that a single check at the end
    // would miss.
    while (UnitsOf(1).size() < before - 1 + 8 && heldThrough) {
        heldThrough = !Idle();
        Seconds(0.01);
    }
    EXPECT_TRUE(heldThrough);
    EXPECT_FALSE(Idle());
    ASSERT_TRUE(Until(Idle, 5));
    EXPECT_EQ(TurnControl::actionInProgress, 0);
    EXPECT_EQ(UnitsOf(1).size(), before - 1 + 8);
    int walkers = 0;
    // A unit counts if it has a DepartPath and its trigger is on; the comparison adds 0 or 1.
    for (Unit* u : UnitsOf(1)) walkers += u->GetComponent<DepartPath>() != nullptr && u->trigger;
    EXPECT_EQ(walkers, 8);
    EXPECT_EQ(Count(1, TemplateIds::kGoblinShaman), 2);
    Seconds(0.3);
    EXPECT_EQ(sb_->MaPhase->text, Localisation::Ltxt[TextSlots::kObjectiveExterminateLast]);
}

// How the visitor reaches the trigger tile. Teleport raises the teleport event and the other three
// the move event; ComputerUnit sends a unit of faction 1, and SecondVisit arrives twice.
enum class Arrivee { Move, Teleport, ComputerUnit, SecondVisit };
// One case of the table; freed is how many units the player's side must have gained by the end, so
// a second visit still expects 2 and not 4.
struct PrisonRow {
    int prison;
    Arrivee how;
    int freed;
};

class Bataille4PrisonTest : public Bataille4Test, public ::testing::WithParamInterface<PrisonRow> {};

TEST_P(Bataille4PrisonTest, APlayerUnitOnTheTriggerFreesTheTwoPrisonersOnceUnderAHoldOfItsOwn) {
    const PrisonRow row = GetParam();
    Start();
    Tile* trigger = (row.prison == 1 ? script_->PortePrison1_Trigger : script_->PortePrison2_Trigger).get();
    Unit* visitor = row.how == Arrivee::ComputerUnit ? UnitsOf(1).back() : Ours(TemplateIds::kHorseman);
    ASSERT_NE(visitor, nullptr);
    const auto arrive = [&] {
        // The move's own hold, given back right after its end is raised.
        GateHold move = GateHold::Take();
        Place(visitor, trigger);
        if (row.how == Arrivee::Teleport)
            AbilityManagerUnit::onUnitFinDeTELEPORTATIONE.Raise(visitor);
        else
            Unit::onUnitFinDeMVTE.Raise(visitor);
        // Once the move's hold is given back, the count of 1 checked after arrive can only come
        // from the hold the prison took while the event was raised.
        move.Complete(0);
    };
    const int own = static_cast<int>(UnitsOf(0).size());
    arrive();
    if (row.freed > 0) {
        EXPECT_EQ(TurnControl::actionInProgress, 1) << "the cells hold the gate of their own";
        // The cells still hold the gate at 3.4 s and must have let go by 3.6 s.
        Seconds(3.4);
        EXPECT_FALSE(Idle());
    }
    Seconds(0.2);
    EXPECT_TRUE(Idle());
    EXPECT_EQ(TurnControl::actionInProgress, 0);
    if (row.how == Arrivee::SecondVisit) {
        arrive();
        EXPECT_TRUE(Idle());
        // Longer than the cells' sequence of about 3.5 s, so a second freeing that started late
        // would still show in the count below.
        Seconds(4);
    }
    EXPECT_EQ(static_cast<int>(UnitsOf(0).size()), own + row.freed);
    if (row.freed == 0) return;
    const auto* tiles = row.prison == 1 ? &script_->TileMonPrisonnier1 : &script_->TileMonPrisonnier3;
    for (int k = 0; k < 2; ++k) {
        Unit* freed = tiles[k]->unit.get();
        ASSERT_NE(freed, nullptr);
        EXPECT_EQ(freed->factionID, 0);
        EXPECT_NEAR(freed->transform().rotation().eulerAngles().y, row.prison == 1 ? 120.0f : 240.0f, 0.5f);
    }
    const std::string prison = "Prison" + std::to_string(row.prison);
    EXPECT_FALSE(Shown(prison, row.prison == 1 ? "MonPrisonnier1" : "MonPrisonnier3"));
    EXPECT_FALSE(Shown(prison, "HexClignoPortePrison" + std::to_string(row.prison)));
}

INSTANTIATE_TEST_SUITE_P(Table, Bataille4PrisonTest,
                         ::testing::Values(PrisonRow{1, Arrivee::Move, 2}, PrisonRow{1, Arrivee::Teleport, 2},
                                           PrisonRow{2, Arrivee::Move, 2}, PrisonRow{2, Arrivee::ComputerUnit, 0},
                                           PrisonRow{1, Arrivee::SecondVisit, 2}));

TEST_F(Bataille4Test, TheComputersSideWipedOutBeforeTheStablesGoesOnAndAfterThemWinsThroughTheHorse) {
    Start();
    KillAll(1);
    EXPECT_FALSE(script_->Victoire());
    ReadLines(6, 6);
    ASSERT_TRUE(Until(Idle, 3));
    ASSERT_NE(script_->Geolier2, nullptr);
    EXPECT_TRUE(winners_.empty());
    Kill(script_->Geolier2.get());
    ASSERT_TRUE(Until(Idle, 30));
    // Exactly eight, because the second jailer was the last unit standing before the stables
    // opened.
    ASSERT_EQ(UnitsOf(1).size(), 8u);
    KillAll(1);
    EXPECT_TRUE(script_->Victoire());
    Seconds(2.5);
    EXPECT_TRUE(script_->cheval->activeSelf());
    // A hero's death while the victory plays changes nothing.
    Kill(script_->Pretresse.get());
    ReadLines(7, 9);
    ASSERT_TRUE(Until([this] { return !winners_.empty(); }, 10));
    // Leaves time for a second end of battle, which would add an entry to winners_ and fail the
    // comparison.
    Seconds(3.5);
    EXPECT_EQ(winners_, std::vector<int>{0});
}

TEST_F(Bataille4Test, AHitOnAUnitAtTheLimitOfItsDamageUnlocksTheAchievement) {
    Start();
    Unit* u = UnitsOf(1).front();
    // Health equal to the damage is the edge case: the hit takes the unit to exactly zero, and
    // that must be enough for the achievement.
    u->HP = BarrageCatapultes::kDegatsCible;
    script_->TileCibleCatapultes = {u->tile};
    // Set by hand because the routine is started directly; the wait below takes its return to
    // false as the end of the shot, and would pass at once if it were never set.
    script_->CataEnCours = true;
    script_->StartRoutine(script_->TirCatapultes());
    ASSERT_TRUE(Until([this] { return !script_->CataEnCours; }, 5));
    EXPECT_TRUE(Unlocked(Campagne1_Bataille_4_script::kAchievementCatapulte));
}

TEST_F(Bataille4Test, TheDeveloperKeysDoNothingWhileVersionTravailIsZero) {
    Start();
    for (engine::KeyCode k : {engine::KeyCode::F1, engine::KeyCode::F2, engine::KeyCode::F3, engine::KeyCode::F8}) {
        engine::InputFeed::PressKey(k);
        // One step with the key down and one with it up, so that the script's update sees each
        // press and release separately.
        engine_.Step(0.01);
        engine::InputFeed::ReleaseKey(k);
        engine_.Step(0.01);
    }
    Seconds(1);
    EXPECT_EQ(script_->Geolier2, nullptr);
    EXPECT_FALSE(script_->PortesEcurie);
    EXPECT_TRUE(winners_.empty());
    EXPECT_TRUE(Idle());
}

}  // namespace
}  // namespace story_test
