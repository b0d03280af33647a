// The computer's ability rules: the rule table by template, the rage rule, the cast routine's hold of the
// gate on each of its release branches, and a whole practice battle with casters on both sides.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "../../units/AbilityFixture.h"
#include "battle/board/AStar.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Time.h"

namespace battle_test {
namespace {

using AT = UnitAbility::_AbilityType;
using TT = _TargetType;

// Shared board for the ability rules: two units a side on fixed tiles and an AIManager whose rules
// and routines the tests call directly.
class AIAbilityTest : public AbilityTest {
  public:
    // Public, like SecondPlayer, because the lambdas in the rule table reach the fixture from
    // outside the class.
    void MoveTo(Unit* u, int c, int d) { Place(u, c, d); }
    Unit* SecondPlayer() const { return p2_; }

  protected:
    // The flag is static, so a value left at true would carry over into the next test.
    ~AIAbilityTest() override { AIManager::playsEverySide = false; }

    // Player units on (2,2) and (1,0); computer caster on (4,2) with its ally on (5,2); no opponent yet.
    void SetUpBoard() {
        BattleSpec spec;
        spec.factions = {{true, {"Units/Militiaman", "Units/Militiaman"}},
                         {false, {"Units/SkirmisherOrc", "Units/SkirmisherOrc"}}};
        // The opponent is added by hand at the end instead, once every unit stands on its tile.
        spec.withAI = false;
        Build(spec);
        gc_->enableCounter = false;
        StartPlay();
        p_ = UnitsOf(0).at(0);
        p2_ = UnitsOf(0).at(1);
        c_ = UnitsOf(1).at(0);
        ally_ = UnitsOf(1).at(1);
        Place(p_, 2, 2);
        Place(p2_, 1, 0);
        Place(c_, 4, 2);
        Place(ally_, 5, 2);
        ai_ = engine::CreateObject("AIManager")->AddComponent<AIManager>();
    }

    // The computer's turn with the opponent present but idle.
    void ComputersTurn() {
        // Inactive while the turn passes over, so the opponent does not start playing its units by
        // itself. It is switched on again before the wait because the tests start routines on it.
        ai_->object()->SetActive(false);
        GameControl::EndTurn();
        ASSERT_FALSE(FactionManager::IsPlayerTurn());
        ai_->object()->SetActive(true);
        ASSERT_TRUE(RunUntil([] { return TurnControl::ClearToProceed(); }));
    }

    AIManager* ai_ = nullptr;
    Unit* p2_ = nullptr;
    Unit* ally_ = nullptr;
};

// One row of the rule table. The set function changes a board that is already arranged, so a row
// states only what differs from the defaults. Besides the values listed below, target can be
// "free1", an empty tile exactly one step from the caster.
struct RuleCase {
    const char* name;
    int templ;
    std::function<void(AIAbilityTest&, Unit* caster, Unit* ally, Unit* foe, UnitAbility& a)> set;
    // "own", "foe", "ally", a (c,d) tile as "c,d", or "" for no cast.
    const char* target;
};

class RuleTableTest : public AIAbilityTest, public ::testing::WithParamInterface<RuleCase> {
  public:
    void Arrange() {
        const RuleCase& c = GetParam();
        SetUpBoard();
        c_->prefabID = c.templ;
        UnitAbility a = Rec(60, TT::AllUnit);
        // The foe on (2,2) is two tiles from the caster on (4,2): within this range, but out of it
        // once the row T5OutOfRange sets 1.
        a.range = 3;
        a.aoeRange = 2;
        Give(c_, {a}, {60});
        // Passes the ability held in the caster's list, not the local record, so that a row's
        // change to range or cooldown reaches the rule.
        c.set(*this, c_, ally_, p_, c_->abilityList[0]);
    }
};

TEST_P(RuleTableTest, TheTemplatesRuleChoosesTheTarget) {
    Arrange();
    const RuleCase& c = GetParam();
    Tile* got = ai_->RuleTarget(c_);
    // Held as a std::string so that the comparisons below look at the text and not at pointers.
    const std::string want = c.target;
    if (want.empty()) {
        EXPECT_EQ(got, nullptr);
    } else if (want == "own") {
        EXPECT_EQ(got, c_->tile.get());
    } else if (want == "foe") {
        EXPECT_EQ(got, p_->tile.get());
    } else if (want == "ally") {
        EXPECT_EQ(got, ally_->tile.get());
    } else if (want == "free1") {
        ASSERT_NE(got, nullptr);
        EXPECT_FALSE(got->unit);
        // Which neighbour is picked stays open: any empty tile at distance 1 will do.
        EXPECT_EQ(Grid::GetDistance(got, c_->tile.get()), 1);
    } else {
        // Reads single digits only: "3,2" gives 3 from position 0 and 2 from position 2, so a row
        // cannot name a coordinate of 10 or more.
        EXPECT_EQ(got, At(want[0] - '0', want[2] - '0'));
    }
}

// Measures from full health and not from the current HP, so a second call replaces the first
// instead of adding to it.
auto Hurt(Unit* u, float by) { u->HP = u->GetFullHP() - by; }

// Several rows stand on either side of a limit. Template 30 stays idle at exactly half of
// defaultHP and casts half a point below it; template 50 refuses a foe at 2.5 HP and accepts one
// at 2. Template 35 wants its hurt ally within 1, which holds on (5,2) but not on (6,2). The row
// names become test names, so they must be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Templates, RuleTableTest,
    ::testing::Values(
        RuleCase{"T0DamagedAllyWithin3", 0, [](auto&, Unit*, Unit* a, Unit*, UnitAbility&) { Hurt(a, 1); }, "own"},
        RuleCase{"T0OnlyPlayersDamaged", 0, [](auto&, Unit*, Unit*, Unit* f, UnitAbility&) { Hurt(f, 1); }, ""},
        RuleCase{"T0OnCooldown", 0, [](auto&, Unit*, Unit* a, Unit*, UnitAbility& r) { Hurt(a, 1), r.currentCD.duration = 1; }, ""},
        RuleCase{"T25Within2", 25, [](auto&, Unit*, Unit* a, Unit*, UnitAbility&) { Hurt(a, 1); }, "own"},
        RuleCase{"T35Within1", 35, [](auto&, Unit*, Unit* a, Unit*, UnitAbility&) { Hurt(a, 1); }, "own"},
        RuleCase{"T35AllyTooFar", 35, [](auto& fx, Unit*, Unit* a, Unit*, UnitAbility&) { Hurt(a, 1), fx.MoveTo(a, 6, 2); }, ""},
        RuleCase{"T5LowestHostile", 5, [](auto&, Unit*, Unit*, Unit*, UnitAbility&) {}, "foe"},
        RuleCase{"T5OutOfRange", 5, [](auto&, Unit*, Unit*, Unit*, UnitAbility& r) { r.range = 1; }, ""},
        RuleCase{"T18SleepsItsTarget", 18, [](auto&, Unit*, Unit*, Unit*, UnitAbility&) {}, "foe"},
        RuleCase{"T21MostSurrounded", 21, [](auto& fx, Unit*, Unit*, Unit*, UnitAbility&) { fx.MoveTo(fx.SecondPlayer(), 2, 3); }, "foe"},
        RuleCase{"T21NoPlayerNeighbours", 21, [](auto&, Unit*, Unit*, Unit*, UnitAbility&) {}, ""},
        RuleCase{"T22FirstTileWithHostiles", 22, [](auto&, Unit*, Unit*, Unit*, UnitAbility&) {}, "3,2"},
        RuleCase{"T26NotMovedYet", 26, [](auto&, Unit*, Unit*, Unit*, UnitAbility&) {}, ""},
        RuleCase{"T30AtHalf", 30, [](auto&, Unit* c, Unit*, Unit*, UnitAbility&) { c->HP = c->defaultHP / 2; }, ""},
        RuleCase{"T30BelowHalf", 30, [](auto&, Unit* c, Unit*, Unit*, UnitAbility&) { c->HP = c->defaultHP / 2 - 0.5f; }, "own"},
        RuleCase{"T36DamagedAlly", 36, [](auto&, Unit*, Unit* a, Unit*, UnitAbility&) { Hurt(a, 2); }, "ally"},
        RuleCase{"T36NobodyHurt", 36, [](auto&, Unit*, Unit*, Unit*, UnitAbility&) {}, ""},
        RuleCase{"T37Hurt", 37, [](auto&, Unit* c, Unit*, Unit*, UnitAbility&) { Hurt(c, 1); }, "own"},
        RuleCase{"T37Whole", 37, [](auto&, Unit*, Unit*, Unit*, UnitAbility&) {}, ""},
        RuleCase{"T46BelowHalf", 46, [](auto&, Unit* c, Unit*, Unit*, UnitAbility& r) { c->HP = 1, r.range = 1; }, "free1"},
        RuleCase{"T46Healthy", 46, [](auto&, Unit*, Unit*, Unit*, UnitAbility& r) { r.range = 1; }, ""},
        RuleCase{"T49Never", 49, [](auto&, Unit* c, Unit*, Unit*, UnitAbility&) { c->attackRemain = 0, c->HP = 1; }, ""},
        RuleCase{"T50HostileAt2_5", 50, [](auto&, Unit* c, Unit*, Unit* f, UnitAbility&) { c->attackRemain = 0, f->HP = 2.5f; }, ""},
        RuleCase{"T50HostileAt2", 50, [](auto&, Unit* c, Unit*, Unit* f, UnitAbility&) { c->attackRemain = 0, f->HP = 2.0f; }, "own"},
        RuleCase{"T52TwoHostiles", 52, [](auto& fx, Unit* c, Unit*, Unit*, UnitAbility&) { c->attackRemain = 0, fx.MoveTo(fx.SecondPlayer(), 4, 3); }, "own"},
        RuleCase{"T10NotInTheTable", 10, [](auto&, Unit* c, Unit*, Unit*, UnitAbility&) { Hurt(c, 5); }, ""}),
    [](const ::testing::TestParamInfo<RuleCase>& i) { return std::string(i.param.name); });

// Without moves: the free tile within 2 with the shortest list, strictly shorter than the own tile's.
TEST_F(AIAbilityTest, Template26TeleportsOutOfReachOnceItHasMoved) {
    SetUpBoard();
    c_->prefabID = 26;
    Give(c_, {Rec(19, TT::Tile)}, {19});
    // Next to the caster, so its own tile has a hostile in range and a tile with an empty list
    // counts as strictly shorter.
    MoveTo(p_, 3, 2);
    // The row T26NotMovedYet covers the refusal before moving; here the moves are spent, and the
    // attack too, so that neither keeps the unit in place.
    c_->moveRemain = 0;
    c_->attackRemain = 0;
    Tile* got = ai_->RuleTarget(c_);
    ASSERT_NE(got, nullptr);
    // Works out the expected tile independently: the first free, walkable one in grid order with
    // no hostile in range. No list is shorter than an empty one, so a later tile cannot replace
    // it.
    Tile* first = nullptr;
    for (const auto& t : GridManager::GetTilesWithinDistance(c_->tile.get(), 2, false, false))
        if (!first && !t->unit && t->walkable && t->GetHostileInRange().empty()) first = t.get();
    EXPECT_EQ(got, first);
    // With its attack left it stays while a hostile is in range from where it stands.
    c_->attackRemain = 1;
    EXPECT_EQ(ai_->RuleTarget(c_), nullptr);
}

TEST_F(AIAbilityTest, Template18PutsItsTargetToSleepBeforeTheCast) {
    SetUpBoard();
    c_->prefabID = 18;
    Give(c_, {Rec(60, TT::HostileUnit)}, {60});
    ASSERT_EQ(ai_->RuleTarget(c_), p_->tile.get());
    // No cast was started, so the sleep comes from RuleTarget itself: for this template, merely
    // asking for a target changes the unit it picks.
    EXPECT_TRUE(p_->sommeil);
}

// One set of distances and figures for the rage rule. The reach is given relative to the path
// length measured at run time, so a row does not depend on how many tiles the path has.
struct RageCase {
    const char* name;
    // Added to the path length n to give moveRange + attackRange.
    int reachOverN;
    float foeHP, foeArmour;
    int moveRemain;
    // False leaves the caster with no attacks at all, not just with fewer than its full number.
    bool fullAttacks;
    int attackRange;
    bool cast;
    // How many random numbers the rule takes. It matters beyond this rule, since one draw more or
    // less shifts every later draw of a seeded battle.
    int draws;
};

class RageTest : public AIAbilityTest, public ::testing::WithParamInterface<RageCase> {};

TEST_P(RageTest, TheRageRuleCastsByDistanceAndTheTargetsFigures) {
    const RageCase& c = GetParam();
    SetUpBoard();
    UnitAbility rage = Rec(21, TT::FriendlyUnit, false);
    // Its effect lands later, so only the rule's own draws are counted.
    rage.delayDuration = 0.5f;
    // Rage sits in the second slot so that casting whichever ability comes first would show up in
    // the use counts checked at the end.
    Give(c_, {Rec(7, TT::FriendlyUnit, false), rage}, {7, 21});
    // Fixes the damage at 3, the figure that the rows' foeHP and foeArmour are set against.
    c_->damageMin = 3;
    ASSERT_EQ(c_->GetDamage(), 3.0f);
    const int n = static_cast<int>(AStar::SearchWalkableTile(c_->tile.get(), p_->tile.get()).size());
    c_->attackRange = c.attackRange;
    // Solved so that moveRange + attackRange equals n + reachOverN. If n is 2, reachOverN 4 and
    // attackRange 3, moveRange becomes 3 and the sum is 6.
    c_->moveRange = n + c.reachOverN - c.attackRange;
    ComputersTurn();
    // These figures are set after ComputersTurn so that the change of turn cannot overwrite them.
    c_->moveRemain = c.moveRemain;
    c_->attackRemain = c.fullAttacks ? c_->GetAttackPerTurn() : 0;
    p_->HP = c.foeHP;
    p_->Armure = c.foeArmour;
    const engine::RandomState before = engine::Random::GetState();
    // Checked in the rows without a cast too, so that a refusal there comes from the rule's
    // conditions and not from the ability.
    EXPECT_EQ(c_->abilityList[1].IsAvailable(), "");
    EXPECT_EQ(ai_->RageRule(c_, p_->tile.get()), c.cast);
    // Counted before RunFor, because the frames it steps may draw numbers of their own.
    const int draws = DrawsSince(before);
    EXPECT_EQ(draws, c.draws);
    // Three seconds outlast the 0.5 s delay, so a cast has taken effect and released the gate
    // before the checks.
    RunFor(3);
    EXPECT_EQ(c_->abilityList[1].useCount, c.cast ? 1 : 0);
    EXPECT_EQ(c_->abilityList[0].useCount, 0);
    EXPECT_EQ(TurnControl::actionInProgress, 0);
}

// The refusing rows for rules 1 and 2 each change one figure of a casting row: no attacks left at
// the exact reach, foeHP of 3.0001 instead of 3.0, or moveRemain of 0 instead of 1. The last row
// expects one draw and still no cast.
INSTANTIATE_TEST_SUITE_P(
    Cases, RageTest,
    ::testing::Values(RageCase{"Rule1ExactReach", 0, 9, 0, 1, true, 1, true, 0},
                      RageCase{"Rule1NeedsFullAttacks", 0, 9, 0, 1, false, 1, false, 0},
                      RageCase{"Rule2EqualFigures", 1, 3.0f, 1.0f, 1, true, 1, true, 0},
                      RageCase{"Rule2OffByAFraction", 1, 3.0001f, 1.0f, 1, true, 1, false, 0},
                      RageCase{"Rule2FailsItsDistance", 1, 3.0f, 1.0f, 0, true, 1, false, 0},
                      RageCase{"Rule3ArmourEqualsDamage", 1, 9, 3.0f, 1, true, 1, true, 0},
                      RageCase{"Rule4DrawsWhenClose", 4, 9, 0, 1, true, 3, false, 1}),
    [](const ::testing::TestParamInfo<RageCase>& i) { return std::string(i.param.name); });

// One path through the cast routine, with the moment at which it must let go of the gate.
struct HoldCase {
    const char* name;
    int templ;
    std::string trigger;
    bool shoot;
    float delay;
    float abilityDuration;
    std::string spawn;
    // Destroys the caster right after the routine starts, while its delay is still running; the
    // gate must come back even so.
    bool destroyDuringDelay;
    bool noTile;
    // Seconds after the start at which the gate is back to 0 (within one frame).
    double releasedAt;
};

class CastHoldTest : public AIAbilityTest, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(CastHoldTest, TheCastHoldsOneActionReleasedOnce) {
    const HoldCase& c = GetParam();
    SetUpBoard();
    c_->prefabID = c.templ;
    UnitAbility a = Rec(60, c.spawn.empty() ? TT::FriendlyUnit : TT::Tile);
    a.TriggerAnimation = c.trigger;
    a.shoot = c.shoot;
    a.delayDuration = c.delay;
    a.AbilityDuration = c.abilityDuration;
    if (!c.spawn.empty()) {
        a.type = AT::SpawnNew;
        a.spawnUnit = {c.spawn};
    }
    Give(c_, {a}, {60});
    ComputersTurn();
    // A summon gets a separate tile for the new unit; the other rows aim at the caster's own tile,
    // or at null for noTile.
    Tile* target = c.noTile ? nullptr : c.spawn.empty() ? c_->tile.get() : At(4, 4);
    const double start = engine::Time::time();
    ai_->StartRoutine(ai_->AI_Utilisation_competence(c_, target, 0));
    if (c.destroyDuringDelay) engine::Destroy(c_->object());
    double released = -1;
    // 720 frames of 1/60 s make 12 s, well past the latest release at 6.5 s, which leaves time to
    // notice a second take or release.
    for (int i = 0; i < 60 * 12; ++i) {
        ASSERT_GE(TurnControl::actionInProgress, 0);
        // The first pass comes before any step, so a gate that is free then counts as released at
        // 0. Rows with a later time therefore need it taken by the time StartRoutine returns.
        if (released < 0 && TurnControl::actionInProgress == 0) released = engine::Time::time() - start;
        if (released >= 0) {
            // Once back at 0 it stays there: nothing is given back twice or taken again.
            // The shot holds the gate on its own once the cast has let go.
            if (!c.shoot) {
                EXPECT_EQ(TurnControl::actionInProgress, 0);
            }
        }
        engine_.Step(1.0 / 60.0);
    }
    // The tolerance is three frames. A gate that never comes back leaves released at -1, which
    // fails in every row.
    EXPECT_NEAR(released, c.releasedAt, 0.05) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Branches, CastHoldTest,
    ::testing::Values(HoldCase{"NoTrigger", 30, "", false, 0.5f, 1, "", false, false, 0},
                      HoldCase{"Shooting", 30, "Cast", true, 0.5f, 1, "", false, false, 0},
                      HoldCase{"NoTile", 30, "Cast", false, 0.5f, 1, "", false, true, 0},
                      HoldCase{"ListedTemplate", 22, "Cast", false, 0.5f, 3, "", false, false, 1.5},
                      HoldCase{"OtherTemplateWaitsForTheEffect", 30, "Cast", false, 0.5f, 1, "", false, false, 1.5},
                      HoldCase{"Template37", 37, "Cast", false, 0.5f, 0, "", false, false, 0.5},
                      HoldCase{"ElementalTempo", 30, "Cast", false, 0.5f, 0, "Units/Elemental", false, false, 6.5},
                      HoldCase{"GiantTempo", 30, "Cast", false, 0.5f, 0, "Units/GiantSkeleton", false, false, 6.5},
                      HoldCase{"ListedSummonNoTempo", 22, "Cast", false, 0.5f, 0, "Units/GiantSkeleton", false, false, 1.5},
                      HoldCase{"OtherSummonNoTempo", 30, "Cast", false, 0.5f, 0, "Units/Scout", false, false, 0.5},
                      HoldCase{"CasterGone", 30, "Cast", false, 0.5f, 1, "", true, false, 0.5}),
    [](const ::testing::TestParamInfo<HoldCase>& i) { return std::string(i.param.name); });

TEST_F(AIAbilityTest, APlayersSummonStartsNoTempo) {
    SetUpBoard();
    UnitAbility a = Rec(10, TT::Tile);
    a.type = AT::SpawnNew;
    a.spawnUnit = {"Units/Elemental"};
    Give(p2_, {a}, {10});
    // Set by hand, as no button press chooses the ability that AbilityTargetSelected is to use.
    p2_->selectedAbilityID = 0;
    p2_->AbilityTargetSelected(At(1, 1));
    // A planted action that belongs to nobody. Seven seconds outlast the 6.5 s that a computer's
    // summon of this unit holds the gate, so a release by such a tempo would bring the count to 0
    // within the run.
    TurnControl::actionInProgress = 1;
    RunFor(7);
    EXPECT_EQ(TurnControl::actionInProgress, 1);
    // Nothing else gives the planted action back, and the counter is static.
    TurnControl::actionInProgress = 0;
}

TEST_F(AIAbilityTest, AComputerTeleportStartsNoSecondActionOfItsUnit) {
    SetUpBoard();
    c_->prefabID = 26;
    UnitAbility a = Rec(19, TT::Tile);
    a.type = AT::Teleport;
    Give(c_, {a}, {19});
    ComputersTurn();
    // Cleared first, so that a true value afterwards could only come from the teleport.
    ai_->movingUnit = false;
    ai_->StartRoutine(ai_->AI_Utilisation_competence(c_, At(6, 0), 0));
    RunFor(2);
    EXPECT_EQ(c_->tile.get(), At(6, 0));
    EXPECT_FALSE(ai_->movingUnit);
    EXPECT_EQ(TurnControl::actionInProgress, 0);
}

// What one battle leaves for comparison. The log mixes "cast" entries with the prefabID of each
// unit reported by onUnitFinDeMVTE, in the order they happened.
struct BattleRun {
    int winner = -1;
    int casts = 0;
    std::vector<std::string> log;
};

class PracticeBattleCastersTest : public AbilityTest {
  protected:
    ~PracticeBattleCastersTest() override { AIManager::playsEverySide = false; }

    BattleRun Play(int seed) {
        // Static state survives a scene load, so both resets come first; otherwise the second
        // battle would begin with leftovers of the first and could not replay it.
        ResetBattleStatics();
        ResetAbilityStatics();
        AIManager::playsEverySide = true;
        // Seeded before the load, so that draws made while the scene is loading repeat as well.
        engine::Random::InitState(seed);
        BattleRun out;
        EXPECT_TRUE(engine_.scenes().LoadNow("Bataille_Test"));
        // On the loaded scene's probe; nothing casts, moves or ends during the load.
        AbilityManagerUnit::onAbilityActivatedE.Add(Probe(), [&out] {
            out.casts++;
            out.log.push_back("cast");
        });
        Unit::onUnitFinDeMVTE.Add(Probe(), [&out](Unit* u) { out.log.push_back(std::to_string(u->prefabID)); });
        GameControl::onGameOverE.Add(Probe(), [&out](int w) { out.winner = w; });
        // The limit turns a battle that never ends into a failed check instead of a hang.
        EXPECT_TRUE(RunUntil([] { return GameControl::GetGamePhase() == _GamePhase::Over; }, 200000));
        // Runs on past the end so that casts still under way can release the gate before it is
        // checked for 0.
        Frames(600);
        EXPECT_EQ(TurnControl::actionInProgress, 0);
        // The handlers hold a reference to the local out, so they must be removed before the
        // function returns.
        AbilityManagerUnit::onAbilityActivatedE.Remove(Probe());
        Unit::onUnitFinDeMVTE.Remove(Probe());
        GameControl::onGameOverE.Remove(Probe());
        return out;
    }
};

TEST_F(PracticeBattleCastersTest, CastersOnBothSidesStillEndWithAWinnerAndReplay) {
    const BattleRun first = Play(7);
    EXPECT_GE(first.winner, 0);
    // Without at least one cast, the comparison below would say nothing about abilities.
    EXPECT_GT(first.casts, 0);
    const BattleRun second = Play(7);
    EXPECT_EQ(second.winner, first.winner);
    // Compares order as well as content, so battles that reach the same winner by different moves
    // still fail.
    EXPECT_EQ(second.log, first.log);
}

}  // namespace
}  // namespace battle_test
