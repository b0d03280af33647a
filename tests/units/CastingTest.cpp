// Casting unit abilities: the player's and the computer's selection and cast, the ability shot, the effect
// routine by kind and target type, its random draws, and the gate holds given back by stopped routines.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <tuple>

#include "AbilityFixture.h"
#include "battle/flow/GateHold.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "scripted/SupportBatailles.h"
#include "scripted/toolbox/Campagne1_Bataille_vierge_script.h"
#include "units/Machines_De_Guerre.h"
#include "units/ShootObject.h"

namespace battle_test {
namespace {

using AT = UnitAbility::_AbilityType;
using TT = _TargetType;

// Builds record 30 with a fixed strength: HPMin and HPMax are equal, so the result does not depend
// on the random draw. A negative hp hurts, so -2 takes 2 HP from the receiver.
UnitAbility Damage(TT target, int aoe, float hp) {
    UnitAbility a = Rec(30, target, true);
    a.aoeRange = aoe;
    a.HPMin = a.HPMax = hp;
    a.duration = 1;
    return a;
}

// Adds a second unit on each side to the caster p_ and the foe c_ of the base fixture. The raw
// unit pointers are good only while the battle built by the current test stands.
class CastingTest : public AbilityTest {
  protected:
    // Two player units and two computer units on a square board, on the player's turn.
    void SetUpSquare() {
        BattleSpec spec;
        spec.factions = {{true, {"Units/Militiaman", "Units/Militiaman"}},
                         {false, {"Units/SkirmisherOrc", "Units/SkirmisherOrc"}}};
        spec.withAI = false;
        Build(spec);
        // Counters are switched off so that HP and gate counts come from the cast alone. The gate
        // tests switch them on again after this setup.
        gc_->enableCounter = false;
        StartPlay();
        p_ = UnitsOf(0).at(0);
        ally_ = UnitsOf(0).at(1);
        c_ = UnitsOf(1).at(0);
        c2_ = UnitsOf(1).at(1);
        // The caster and the first foe share a row with one tile between them, while the second
        // foe stands well away from both.
        Place(p_, 1, 2);
        Place(ally_, 1, 3);
        Place(c_, 3, 2);
        Place(c2_, 6, 5);
        GameControl::SelectUnit(p_);
        // A cast is refused while the gate is held, so the setup hands over only once everything
        // started by the turn and the selection has finished.
        ASSERT_TRUE(RunUntil([] { return TurnControl::ClearToProceed(); }));
    }

    // Waits for the effect routine of the caster, not of the receiver, and for the gate. It reads
    // the unit on every poll, so the caster must outlive the wait. A failed ASSERT here leaves
    // this helper but not the calling test.
    void SettleEffects(Unit* u) {
        ASSERT_TRUE(RunUntil([u] { return !u->abilityEffectRoutine.IsRunning() && TurnControl::ClearToProceed(); },
                             600));
    }

    Unit* ally_ = nullptr;
    Unit* c2_ = nullptr;
};

TEST_F(CastingTest, APlayersTargetLessCastPaysStartsItsCooldownAndAppliesTheLimits) {
    SetUpSquare();
    UnitAbility a = Rec(21, TT::FriendlyUnit, false);
    a.cost = 2;
    a.cooldown = 2;
    a.duration = 1;
    a.unitStat.damage = 3;
    // With all three switched off, the cast uses up the rest of the unit's turn: no move, attack
    // or ability remains, and the events for the end of moving and of fighting fire once each.
    a.enableMoveAfterCast = a.enableAttackAfterCast = a.enableAbilityAfterCast = false;
    Give(p_, {a}, {21});
    int activated = 0, competence = 0, finMVT = 0, finCBT = 0;
    AbilityManagerUnit::onAbilityActivatedE.Add(Probe(), [&] { activated++; });
    Unit::OnUnitCompetenceE.Add(Probe(), [&](Unit*) { competence++; });
    Unit::onUnitFinDeMVTE.Add(Probe(), [&](Unit*) { finMVT++; });
    Unit::onUnitFinDeCBTE.Add(Probe(), [&](Unit*) { finCBT++; });
    // Read before the cast, since the checks below are relative: AP falls by the cost of 2 and
    // damage rises by the 3 in unitStat.
    const float ap = p_->AP;
    const float damage = p_->GetDamage();

    // With the gate held nothing happens.
    TurnControl::actionInProgress = 1;
    // The refusal has to come before payment: AP and the use count are unchanged afterwards.
    EXPECT_EQ(p_->SelectAbility(0), "Cannot use abilities");
    EXPECT_EQ(p_->AP, ap);
    EXPECT_EQ(p_->abilityList[0].useCount, 0);
    // The hold was written straight into the counter, so nothing else will release it; left at 1
    // it would block the real cast below too.
    TurnControl::actionInProgress = 0;

    EXPECT_EQ(p_->SelectAbility(0), "");
    SettleEffects(p_);
    EXPECT_EQ(p_->AP, ap - 2);
    EXPECT_EQ(p_->abilityList[0].useCount, 1);
    EXPECT_EQ(p_->abilityList[0].currentCD.duration, 2);
    // Casting ability 0 on the player's path leaves 0 here, whereas the computer's cast of its own
    // ability 0 leaves -1.
    EXPECT_EQ(p_->UtilisationRage, 0);
    EXPECT_EQ(p_->GetSelectedAbilityID(), -1);
    EXPECT_EQ(p_->GetDamage(), damage + 3);
    EXPECT_EQ(activated, 1);
    EXPECT_EQ(competence, 1);
    EXPECT_EQ(p_->moveRemain, 0);
    EXPECT_EQ(p_->attackRemain, 0);
    EXPECT_TRUE(p_->DisableAbilities());
    EXPECT_EQ(finMVT, 1);
    EXPECT_EQ(finCBT, 1);
}

TEST_F(CastingTest, APlayersTargetedCastGoesThroughTargetModeAndARefusalKeepsTheIndex) {
    SetUpSquare();
    UnitAbility a = Damage(TT::HostileUnit, 0, -2);
    a.cost = 4;
    Give(p_, {a}, {30});
    p_->AP = 3;
    // With 3 AP against a cost of 4 the selection is refused, and target mode stays closed. The
    // index remains 0 all the same, unlike after a completed cast, which resets it to -1.
    EXPECT_EQ(p_->SelectAbility(0), "Insufficient AP");
    EXPECT_EQ(p_->GetSelectedAbilityID(), 0);
    EXPECT_FALSE(gm_->targetMode);

    p_->AP = 10;
    // For an ability that needs a target, the empty string means that target mode has opened, not
    // that the effect has been applied. The cast itself follows when the tile is handed over
    // below.
    EXPECT_EQ(p_->SelectAbility(0), "");
    EXPECT_TRUE(gm_->targetMode);
    EXPECT_TRUE(p_->requireTargetSelection);
    const float hp = c_->HP;
    gm_->targetModeTargetSelected(c_->tile.get());
    SettleEffects(p_);
    EXPECT_EQ(c_->HP, hp - 2);
    // 10 AP less the cost of 4.
    EXPECT_EQ(p_->AP, 6);
    EXPECT_EQ(p_->GetSelectedAbilityID(), -1);
    EXPECT_FALSE(gm_->targetMode);
}

TEST_F(CastingTest, TheComputersCastSkipsThePlayersEventsAndRefusesOnThePlayersTurn) {
    SetUpSquare();
    UnitAbility a = Rec(21, TT::FriendlyUnit, false);
    a.enableAttackAfterCast = false;
    Give(c_, {a}, {21});
    // The turn check comes before the index is set, so the refused call leaves no ability
    // selected.
    EXPECT_EQ(c_->AISelectAbility(0), "erreur, ca n'est pas au tour de l'Ai de jouer");
    EXPECT_EQ(c_->GetSelectedAbilityID(), -1);
    GameControl::EndTurn();
    ASSERT_FALSE(FactionManager::IsPlayerTurn());
    int competence = 0, finCBT = 0;
    Unit::OnUnitCompetenceE.Add(Probe(), [&](Unit*) { competence++; });
    Unit::onUnitFinDeCBTE.Add(Probe(), [&](Unit*) { finCBT++; });
    EXPECT_EQ(c_->AISelectAbility(0), "");
    EXPECT_FALSE(gm_->targetMode);
    // The computer's cast goes through three calls in this order: select, hand over the target,
    // clear the selection. No target mode is opened on the way.
    c_->AIAbilityTargetSelected(c_->tile.get());
    c_->ClearSelectedAbility();
    SettleEffects(c_);
    EXPECT_EQ(c_->abilityList[0].useCount, 1);
    // The limit after a cast holds for the computer as well, although the event that announces it
    // to the player's side stays silent.
    EXPECT_EQ(c_->attackRemain, 0);
    EXPECT_EQ(c_->UtilisationRage, -1);
    EXPECT_EQ(competence, 0);
    EXPECT_EQ(finCBT, 0);
}

TEST_F(CastingTest, AShotFromThreePointsFiresThreeTimesAndAppliesOnce) {
    SetUpSquare();
    // Two points on top of the one the unit already has make three, and a shot leaves from each.
    for (int i = 0; i < 2; ++i) p_->shootPointList.emplace_back(engine::CreateObject("sp", &p_->transform()));
    UnitAbility a = Damage(TT::HostileUnit, 0, -2);
    a.shoot = true;
    a.shootObject = {"Shots/Arrow"};
    Give(p_, {a}, {30});
    const float hp = c_->HP;
    const engine::RandomState before = engine::Random::GetState();
    // Setting the index directly skips SelectAbility with its checks and target mode, so the test
    // exercises just the cast on the tile.
    p_->selectedAbilityID = 0;
    p_->AbilityTargetSelected(c_->tile.get());
    // The shot's one draw when it is ordered.
    EXPECT_EQ(DrawsSince(before), 1);
    int maxGate = 0;
    ASSERT_TRUE(RunUntil([&] {
        // The gate is back at 0 when the wait ends, so its peak has to be sampled inside the
        // polled condition.
        maxGate = std::max(maxGate, TurnControl::actionInProgress);
        return c_->HP != hp && TurnControl::ClearToProceed();
    }, 600));
    // Gives the remaining shots time to land. If each of the three applied the effect, the foe
    // would be down by 6 rather than 2.
    RunFor(1);
    EXPECT_EQ(c_->HP, hp - 2);
    // Three holds at the same time show that the shots overlap, each with a hold of its own; the
    // check below shows that all of them are returned.
    EXPECT_GE(maxGate, 3);
    EXPECT_EQ(TurnControl::actionInProgress, 0);
}

// The receivers string gives both the expected set and the expected order, so "AFT" and "FAT"
// would be different outcomes.
struct AreaCase {
    const char* name;
    TT type;
    // Receivers by label: A ally, F foe, G frozen foe, H frozen ally, T the target's foe.
    const char* receivers;
};

class AreaTest : public CastingTest, public ::testing::WithParamInterface<AreaCase> {};

// Casts an area ability of radius 1 on a hex board and records who is given the effect. The ring
// is filled in list order with A, F, G and H and the target T stands in the centre, so a correct
// order follows those letters and ends with T.
TEST_P(AreaTest, RingFirstThenTheTargetReceiveByTargetTypeOneDrawEach) {
    const AreaCase& c = GetParam();
    BattleSpec spec;
    spec.type = _TileType::Hex;
    spec.factions = {{true, {"Units/Militiaman", "Units/Militiaman", "Units/Militiaman"}},
                     {false, {"Units/SkirmisherOrc", "Units/SkirmisherOrc", "Units/SkirmisherOrc"}}};
    spec.withAI = false;
    Build(spec);
    StartPlay();
    Tile* centre = nullptr;
    // On a hex board a tile has 6 neighbours and 12 tiles at distance 2. A count of 18 therefore
    // means that the board's edge cuts nothing off around this centre.
    for (const auto& t : gm_->grid.tileList)
        if (!centre && GridManager::GetTilesWithinDistance(t.get(), 2, false, false).size() == 18) centre = t.get();
    ASSERT_NE(centre, nullptr);
    const TileList ring = GridManager::GetTilesWithinDistance(centre, 1, false, false);
    ASSERT_EQ(ring.size(), 6u);
    Tile* far = nullptr;
    // At distance 3 or more the caster is outside the radius of 1, so it cannot turn up as a
    // receiver without a label.
    for (const auto& t : gm_->grid.tileList)
        if (!far && Grid::GetDistance(t.get(), centre) >= 3) far = t.get();
    std::map<char, Unit*> who = {{'A', UnitsOf(0)[1]}, {'H', UnitsOf(0)[2]}, {'F', UnitsOf(1)[0]},
                                 {'G', UnitsOf(1)[1]}, {'T', UnitsOf(1)[2]}};
    Unit* caster = UnitsOf(0)[0];
    caster->SetNewTile(far);
    who['A']->SetNewTile(ring[0].get());
    who['F']->SetNewTile(ring[1].get());
    who['G']->SetNewTile(ring[2].get());
    who['H']->SetNewTile(ring[3].get());
    who['T']->SetNewTile(centre);
    who['G']->Freeze = who['H']->Freeze = true;
    std::map<Unit*, float> hp;
    for (auto [k, u] : who) hp[u] = u->HP;

    Give(caster, {Damage(c.type, 1, -1)}, {30});
    std::string order;
    // Appends the letter of each unit as it is processed, which turns the order of the calls into
    // a string to compare.
    Unit::OnUnitProcessEffectsE.Add(Probe(), [&](Unit* u) {
        for (auto [k, w] : who)
            if (w == u) order += k;
    });
    const engine::RandomState before = engine::Random::GetState();
    caster->selectedAbilityID = 0;
    // No frame is stepped between this call and the checks. Without a delay or a shot, the effects
    // are handed out before it returns.
    caster->AbilityTargetSelected(centre);
    EXPECT_EQ(order, c.receivers);
    // One draw for each receiver, even though HPMin equals HPMax: "AFT" costs three and the empty
    // string none. A change in this number would shift later results from the same random
    // sequence.
    EXPECT_EQ(DrawsSince(before), static_cast<int>(order.size()));
    for (auto [k, u] : who) {
        // For HostileUnit, F and G are both receivers, but F loses 1 HP while the frozen G loses
        // none.
        const bool received = order.find(k) != std::string::npos;
        // Frozen units are given the effect but take no damage.
        EXPECT_EQ(u->HP, hp[u] - (received && !u->Freeze ? 1.0f : 0.0f)) << k;
    }
    // For AllTile the effect goes to the tiles instead: the six of the ring and the centre hold
    // one each, and no unit is processed.
    const bool tiles = c.type == TT::AllTile;
    for (const auto& t : ring) EXPECT_EQ(t->effectList.size(), tiles ? 1u : 0u);
    EXPECT_EQ(centre->effectList.size(), tiles ? 1u : 0u);
}

// The frozen units tell the types apart. AllUnit leaves out both G and H, HostileUnit still
// reaches G, and FriendlyUnit skips H while AnyFriendlyUnit includes it. Tile gives the same
// receivers as AllUnit.
INSTANTIATE_TEST_SUITE_P(Kinds, AreaTest,
                         ::testing::Values(AreaCase{"AllUnit", TT::AllUnit, "AFT"},
                                           AreaCase{"HostileUnit", TT::HostileUnit, "FGT"},
                                           AreaCase{"FriendlyUnit", TT::FriendlyUnit, "A"},
                                           AreaCase{"AllTile", TT::AllTile, ""},
                                           AreaCase{"Tile", TT::Tile, "AFT"},
                                           AreaCase{"AnyFriendlyUnit", TT::AnyFriendlyUnit, "AH"},
                                           AreaCase{"AnyHostileUnit", TT::AnyHostileUnit, "FGT"}),
                         [](const ::testing::TestParamInfo<AreaCase>& i) { return std::string(i.param.name); });

TEST_F(CastingTest, ATeleportEmptiesTheDepartureTileAndAnOccupiedTargetCancelsIt) {
    SetUpSquare();
    UnitAbility a = Rec(19, TT::Tile);
    a.type = AT::Teleport;
    Give(p_, {a}, {19});
    std::vector<Unit*> arrived;
    AbilityManagerUnit::onUnitFinDeTELEPORTATIONE.Add(Probe(), [&](Unit* u) { arrived.push_back(u); });
    Tile* from = p_->tile.get();
    p_->selectedAbilityID = 0;
    p_->AbilityTargetSelected(At(4, 4));
    SettleEffects(p_);
    EXPECT_EQ(p_->tile.get(), At(4, 4));
    EXPECT_EQ(At(4, 4)->unit.get(), p_);
    // If the old tile kept its reference, it would count as occupied with nobody standing there.
    EXPECT_FALSE(from->unit);
    EXPECT_EQ(arrived, std::vector<Unit*>{p_});
    EXPECT_EQ(GameControl::selectedUnit.get(), p_);

    // Capturing starts after the successful teleport, so the single Info line counted at the end
    // belongs to the cancelled one.
    engine::LogCapture log;
    // Clears any cooldown left by the first cast, so that the occupied tile is the reason the
    // second one does nothing.
    p_->abilityList[0].currentCD.duration = 0;
    p_->selectedAbilityID = 0;
    p_->AbilityTargetSelected(c_->tile.get());
    SettleEffects(p_);
    EXPECT_EQ(p_->tile.get(), At(4, 4));
    EXPECT_EQ(arrived.size(), 1u);
    EXPECT_EQ(log.Count(engine::LogLevel::Info), 1u);
}

TEST_F(CastingTest, AComputerTeleportIsNotHandedToTheOpponentAgain) {
    SetUpSquare();
    GameControl::EndTurn();
    UnitAbility a = Rec(19, TT::Tile);
    a.type = AT::Teleport;
    Give(c_, {a}, {19});
    c_->AISelectAbility(0);
    c_->AIAbilityTargetSelected(At(5, 0));
    c_->ClearSelectedAbility();
    SettleEffects(c_);
    EXPECT_EQ(c_->tile.get(), At(5, 0));
    // After the player's teleport the unit is the selected one; after the computer's, nothing may
    // be selected, or the player would be handed an enemy unit.
    EXPECT_FALSE(GameControl::selectedUnit);
}

TEST_F(CastingTest, APermutationLeavesBothTilesHeldByTheSwappedUnits) {
    SetUpSquare();
    UnitAbility a = Rec(40, TT::AllUnit);
    a.type = AT::Permutation;
    Give(p_, {a}, {40});
    Tile* mine = p_->tile.get();
    Tile* theirs = c_->tile.get();
    p_->selectedAbilityID = 0;
    p_->AbilityTargetSelected(theirs);
    SettleEffects(p_);
    // Leaving a tile empties it, so in a swap the second move could wipe out what the first has
    // just written. Checking tile to unit and unit to tile for both sides catches a link lost in
    // either direction.
    EXPECT_EQ(theirs->unit.get(), p_);
    EXPECT_EQ(mine->unit.get(), c_);
    EXPECT_EQ(p_->tile.get(), theirs);
    EXPECT_EQ(c_->tile.get(), mine);

    engine::LogCapture log;
    p_->selectedAbilityID = 0;
    // There is no unit on this tile to swap with, so the caster stays where it is and one Info
    // line is logged.
    p_->AbilityTargetSelected(At(5, 5));
    SettleEffects(p_);
    EXPECT_EQ(p_->tile.get(), theirs);
    EXPECT_EQ(log.Count(engine::LogLevel::Info), 1u);
}

TEST_F(CastingTest, ASummonJoinsTheCastersFactionWithItsOwnAbilities) {
    SetUpSquare();
    // Replaces the whole database rather than adding to it. Record 19 is the one the summoned unit
    // is expected to carry; the caster's own record 10 is appended below.
    AbilityManagerUnit::unitAbilityDBList = {Rec(19, TT::Tile)};
    UnitAbility a = Rec(10, TT::Tile);
    a.type = AT::SpawnNew;
    a.spawnUnit = {"Units/Scout"};
    p_->abilityIDList = {10};
    AbilityManagerUnit::unitAbilityDBList.push_back(a);
    // Builds abilityList from the ids, so record 10 has to be in the database before this call.
    p_->InitUnitAbility();
    ASSERT_EQ(p_->abilityList.size(), 1u);
    std::vector<Unit*> spawned;
    AbilityManagerUnit::OnSpawnNewUnitE.Add(Probe(), [&](Unit* u) { spawned.push_back(u); });
    p_->selectedAbilityID = 0;
    p_->AbilityTargetSelected(At(2, 2));
    SettleEffects(p_);
    ASSERT_EQ(spawned.size(), 1u);
    Unit* u = spawned[0];
    // Side and control come from the caster: a unit summoned by the player is in faction 0 and is
    // not run by the computer.
    EXPECT_EQ(u->factionID, 0);
    EXPECT_FALSE(u->isAIUnit);
    EXPECT_EQ(At(2, 2)->unit.get(), u);
    EXPECT_EQ(UnitsOf(0).size(), 3u);
    ASSERT_EQ(u->abilityList.size(), 1u);
    EXPECT_EQ(u->abilityList[0].prefabID, 19);
    // The ability must point back to the summoned unit itself, not to the caster or to a shared
    // record.
    EXPECT_EQ(u->abilityList[0].unit.get(), u);

    // Onto a taken tile: nothing but a line in the log.
    p_->selectedAbilityID = 0;
    p_->AbilityTargetSelected(c_->tile.get());
    SettleEffects(p_);
    EXPECT_EQ(spawned.size(), 1u);
}

TEST_F(CastingTest, AScanRevealsTheAreaForThePerkAdjustedDuration) {
    SetUpSquare();
    gc_->enableFogOfWar = true;
    UnitAbility a = Rec(41, TT::AllTile);
    a.type = AT::ScanFogOfWar;
    a.aoeRange = 1;
    a.duration = 2;
    // The perk changes are kept by ability id and add to the record: a duration of 2 + 1 gives 3
    // and a radius of 1 + 1 gives 2, the numbers checked below.
    PerkManager::UnitAbilityModifierFor(41).duration = 1;
    PerkManager::UnitAbilityModifierFor(41).aoeRange = 1;
    Give(p_, {a}, {41});
    p_->selectedAbilityID = 0;
    p_->AbilityTargetSelected(At(5, 3));
    SettleEffects(p_);
    TileList area = GridManager::GetTilesWithinDistance(At(5, 3), 2, false, false);
    // The distance query leaves out its centre, so the scanned tile is added by hand.
    area.emplace_back(At(5, 3));
    for (const auto& t : area) EXPECT_EQ(t->forcedVisible.duration, 3) << t->x << "," << t->z;
    // Three rows from the centre, so outside even the widened radius of 2.
    EXPECT_EQ(At(5, 0)->forcedVisible.duration, 0);
}

TEST_F(CastingTest, ARewindSkipsATimeFrozenTarget) {
    SetUpSquare();
    UnitAbility a = Rec(4, TT::AllUnit);
    a.type = AT::Rewind;
    Give(p_, {a}, {4});
    std::vector<Unit*> rewound;
    AbilityManagerUnit::OnCibleBackTimeE.Add(Probe(), [&](Unit* u) { rewound.push_back(u); });
    c_->Freeze = true;
    for (Unit* target : {c_, ally_}) {
        // A finished cast resets the index to -1, so it has to be set again for each target. The
        // frozen foe goes first and must leave no entry in the list.
        p_->selectedAbilityID = 0;
        p_->AbilityTargetSelected(target->tile.get());
        SettleEffects(p_);
    }
    EXPECT_EQ(rewound, std::vector<Unit*>{ally_});
}

TEST_F(CastingTest, AnEffectEndsWhenItsCasterIsGoneAfterTheDelay) {
    SetUpSquare();
    UnitAbility a = Damage(TT::HostileUnit, 0, -2);
    a.delayDuration = 0.5f;
    Give(p_, {a}, {30});
    const float hp = c_->HP;
    p_->selectedAbilityID = 0;
    p_->AbilityTargetSelected(c_->tile.get());
    // Destroyed while the effect is still in its half-second delay. From here p_ must not be used,
    // which is why the test runs for a fixed second instead of calling SettleEffects.
    engine::DestroyImmediate(p_->object());
    RunFor(1);
    EXPECT_EQ(c_->HP, hp);
}

// Every routine of the game that holds the gate across a wait. (The computer's attack order holds it only
// within one call, so nothing can stop it half-way.)
enum class Held {
    Walk,
    Attack,
    Counter,
    AbilityShot,
    Shot,
    Rewind,
    WarMachine,
    Transformation,
    GobExplosion,
    Defeat,
    // Starts like Defeat but waits until the phase is Over, when the hold has passed from the
    // routine to the toolbox.
    DefeatDeclared,
    Dialogue,
    TurnStartWait,
    TurnStartFrame,
    AICast,
    SummonTempo,
    DelayedRelease,
};
// The ways a routine can be cut short: its object is deactivated, its object is destroyed, or the
// whole scene is unloaded. GuardName uses these values as indices, so the order must match its
// list.
enum class Ending { Stop, DestroyOwner, Unload };

struct GuardCase {
    const char* name;
    Held routine;
    // False where the hold belongs to the toolbox rather than to a routine (a dialogue, a declared defeat):
    // only the toolbox's removal gives it back.
    bool stoppable = true;
};

const GuardCase kGuardCases[] = {
    {"Walk", Held::Walk},
    {"Attack", Held::Attack},
    {"Counter", Held::Counter},
    {"AbilityShot", Held::AbilityShot},
    {"Shot", Held::Shot},
    {"Rewind", Held::Rewind},
    {"WarMachine", Held::WarMachine},
    {"Transformation", Held::Transformation},
    {"GobExplosion", Held::GobExplosion},
    {"Defeat", Held::Defeat},
    {"DefeatDeclared", Held::DefeatDeclared, false},
    {"Dialogue", Held::Dialogue, false},
    {"TurnStartWait", Held::TurnStartWait},
    {"TurnStartFrame", Held::TurnStartFrame},
    {"AICast", Held::AICast},
    {"SummonTempo", Held::SummonTempo},
    {"DelayedRelease", Held::DelayedRelease},
};

// GoogleTest finds this by argument lookup and prints the case by name in failure messages instead
// of as raw bytes.
void PrintTo(const GuardCase& c, std::ostream* os) { *os << c.name; }

using GuardParam = std::tuple<GuardCase, Ending>;

// Pairs the cases with the endings and drops Stop where deactivation releases nothing. The 15
// stoppable cases give 45 pairs and the other two give 2 each, 49 in all.
std::vector<GuardParam> GuardParams() {
    std::vector<GuardParam> out;
    for (const GuardCase& c : kGuardCases)
        for (Ending e : {Ending::Stop, Ending::DestroyOwner, Ending::Unload})
            if (c.stoppable || e != Ending::Stop) out.emplace_back(c, e);
    return out;
}

class GateGuardTest : public CastingTest, public ::testing::WithParamInterface<GuardParam> {
  protected:

    // A toolbox of its own (and the blank battle script beside it), so that removing it leaves the board.
    SupportBatailles* Toolbox(bool withScript = false) {
        engine::SceneObject* o = engine::CreateObject("Toolbox");
        // The object stays inactive while its components are added, so they come alive together
        // and the script is already beside the toolbox when that happens.
        o->SetActive(false);
        auto* sb = o->AddComponent<SupportBatailles>();
        if (withScript) script_ = o->AddComponent<Campagne1_Bataille_vierge_script>();
        o->SetActive(true);
        return sb;
    }

    // The computer's turn with an idle opponent, whose cast routine the case starts.
    AIManager* ComputersTurn() {
        engine::SceneObject* o = engine::CreateObject("AIManager");
        o->SetActive(false);
        auto* ai = o->AddComponent<AIManager>();
        // The turn changes while the AIManager is still inactive, so it takes no part in the
        // change of turn. It is switched on afterwards because the case starts its cast routine on
        // it.
        GameControl::EndTurn();
        EXPECT_FALSE(FactionManager::IsPlayerTurn());
        o->SetActive(true);
        EXPECT_TRUE(RunUntil([] { return TurnControl::ClearToProceed(); }));
        return ai;
    }

    // Starts the case's routine and steps frame by frame until it holds the gate; returns the object
    // whose deactivation stops it.
    engine::SceneObject* Begin(Held routine) {
        // Each case sets up what its routine needs, starts it, names the owner and, where a plain
        // hold would be ambiguous, narrows the held condition. The shared loop at the end then
        // steps until that condition is met. The start time serves the turn-start case.
        const double start = engine::Time::time();
        std::function<bool()> held = [] { return TurnControl::actionInProgress > 0; };
        engine::SceneObject* owner = p_->object();
        switch (routine) {
            case Held::Walk: p_->Move(At(1, 5)); break;
            case Held::Attack: p_->Attack(c_); break;
            case Held::Counter:
                c_->counterRemain = 1;
                p_->Attack(c_);
                // The counter runs on the unit that was attacked, so that is the object to stop,
                // not the attacker.
                owner = c_->object();
                // The attack's own hold and the counter's.
                held = [] { return TurnControl::actionInProgress >= 2; };
                break;
            case Held::AbilityShot: {
                UnitAbility a = Damage(TT::HostileUnit, 0, -1);
                a.shoot = true;
                Give(p_, {a}, {30});
                p_->selectedAbilityID = 0;
                p_->AbilityTargetSelected(c_->tile.get());
                break;
            }
            case Held::Shot: {
                engine::SceneObject* o = engine::CreateObject("Shot");
                o->transform().SetPosition(p_->transform().position());
                auto* so = o->AddComponent<ShootObject>();
                // Slow enough that the shot is still on its way to the far tile when the test cuts
                // it short.
                so->speed = 0.5f;
                so->Shoot(At(6, 0)->GetPos(), nullptr);
                owner = o;
                break;
            }
            case Held::Rewind:
                p_->UnitRewindTime(true);
                // Asks for the rewind itself as well as the gate, so that a hold from something
                // else is not mistaken for it.
                held = [this] { return p_->IsRewinding() && TurnControl::actionInProgress > 0; };
                break;
            case Held::WarMachine: {
                engine::SceneObject* o = engine::CreateObject("Machines");
                auto* m = o->AddComponent<Machines_De_Guerre>();
                m->TypeMachine = 0;
                m->Names = {503};
                m->Desps = {504};
                m->Cooldowns = {0};
                m->DG = {6};
                m->MonAttente = {1.0f};
                m->MonCallBack(c_->tile.get());
                owner = o;
                break;
            }
            case Held::Transformation:
                // The small monster beside a hostile grows.
                p_->prefabID = 44;
                owner = Toolbox()->object();
                owner->GetComponent<SupportBatailles>()->OnFinMVT_PetitMonstre(p_);
                break;
            case Held::GobExplosion:
                owner = Toolbox()->object();
                owner->GetComponent<SupportBatailles>()->onGobDestroyed(At(4, 4));
                break;
            case Held::Defeat:
            case Held::DefeatDeclared:
                // A hero of the player's side dies.
                ally_->prefabID = 0;
                owner = Toolbox()->object();
                owner->GetComponent<SupportBatailles>()->MortPersonnage(ally_);
                if (routine == Held::DefeatDeclared)
                    held = [] {
                        // A held gate alone would already be true during the routine that leads up
                        // to the defeat; the phase shows that this stage is past.
                        return GameControl::GetGamePhase() == _GamePhase::Over && TurnControl::actionInProgress > 0;
                    };
                break;
            case Held::Dialogue: {
                SupportBatailles* sb = Toolbox();
                sb->TextStoryTelling = {0};
                sb->VignettesStoryTelling = {""};
                sb->TileStoryTelling = {engine::Ref<Tile>()};
                sb->SelectronStoryTelling = {false};
                sb->LancementStoryTelling(1, 0);
                owner = sb->object();
                break;
            }
            case Held::TurnStartWait:
            case Held::TurnStartFrame:
                owner = Toolbox(true)->object();
                script_->OnDebutDuTour();
                // Past the 2 s wait, the hold is in the toolbox's turn-start routine.
                if (routine == Held::TurnStartFrame)
                    held = [start] {
                        return engine::Time::time() > start + 2.1 && TurnControl::actionInProgress > 0;
                    };
                break;
            case Held::AICast:
            case Held::SummonTempo: {
                AIManager* ai = ComputersTurn();
                c_->prefabID = 30;
                UnitAbility a = Rec(60, routine == Held::AICast ? TT::FriendlyUnit : TT::Tile);
                a.TriggerAnimation = "Cast";
                // The delay and the duration keep the cast waiting over many frames, so there is a
                // moment at which it can be interrupted.
                a.delayDuration = 0.5f;
                a.AbilityDuration = 1;
                Tile* target = c_->tile.get();
                if (routine == Held::SummonTempo) {
                    a.type = AT::SpawnNew;
                    a.spawnUnit = {"Units/Elemental"};
                    // With no duration the cast is over soon after its delay of 0.5 s, so a hold
                    // still present after 1.0 s is the summon's.
                    a.AbilityDuration = 0;
                    target = At(4, 4);
                    // The cast is over: the summon's tempo alone has the hold.
                    const double from = engine::Time::time();
                    held = [from] { return engine::Time::time() > from + 1.0 && TurnControl::actionInProgress > 0; };
                }
                Give(c_, {a}, {60});
                // The routine is started on the AIManager, not on the casting unit, so
                // deactivating the manager is what stops it.
                ai->StartRoutine(ai->AI_Utilisation_competence(c_, target, 0));
                owner = ai->object();
                break;
            }
            case Held::DelayedRelease:
                // Takes a hold and asks for its release one second later. The wait runs on the
                // TurnControl object, which makes that the owner to cut off.
                GateHold::Take().Complete(1.0f);
                owner = TurnControl::instance->object();
                break;
        }
        // The condition is tested before the first step, so a routine that takes the gate at once
        // is caught without a frame passing. The limit of 600 steps is 10 seconds of game time.
        for (int i = 0; i < 600 && !held(); ++i) engine_.Step(1.0 / 60.0);
        EXPECT_TRUE(held());
        return owner;
    }

    Campagne1_Bataille_vierge_script* script_ = nullptr;
};

// Begins a routine, adds a second hold, cuts the routine off and expects the count to end at
// exactly 1. A count of 2 would mean the routine's hold was lost for good and would block the
// battle; 0 would mean it was returned twice.
TEST_P(GateGuardTest, StoppingDestroyingOrUnloadingGivesTheHoldBackOnce) {
    const auto& [c, ending] = GetParam();
    SetUpSquare();
    gc_->enableCounter = true;
    // Puts the foe right next to the caster at (1, 2), within reach for the attack and the
    // counter, and beside it for the monster that grows.
    Place(c_, 2, 2);
    engine::SceneObject* owner = Begin(c.routine);
    // A failed ASSERT in SetUpSquare returns from that helper alone, so the test has to check for
    // it before it goes on.
    ASSERT_FALSE(HasFatalFailure());
    // Another action's hold, which must survive: a hold given back twice would free it.
    TurnControl::ActionCommenced();
    switch (ending) {
        case Ending::Stop: owner->SetActive(false); break;
        case Ending::DestroyOwner: engine::DestroyImmediate(owner); break;
        case Ending::Unload:
            engine_.scene().UnloadAll(false);
            // At once, before any later scene could count.
            EXPECT_EQ(TurnControl::actionInProgress, 1);
            break;
    }
    // Shots already in flight land and delayed releases fall due, all without anyone else's hold.
    ASSERT_TRUE(RunUntil([] { return TurnControl::actionInProgress <= 1; }, 600));
    // Reaching 1 is not enough, since a late release could still bring the count lower. The extra
    // 8 seconds let such a release show itself.
    RunFor(8);
    EXPECT_EQ(TurnControl::actionInProgress, 1);
    // Counters have a count of their own beside the gate, and an interrupted counter must give
    // that back too.
    EXPECT_EQ(TurnControl::counterInProgress, 0);
}

// GoogleTest needs test names that are unique and made of letters and digits, so the case and the
// ending are joined directly, as in WalkStopped.
std::string GuardName(const ::testing::TestParamInfo<GuardParam>& i) {
    static const char* const endings[] = {"Stopped", "OwnerDestroyed", "Unloaded"};
    return std::string(std::get<0>(i.param).name) + endings[static_cast<int>(std::get<1>(i.param))];
}

INSTANTIATE_TEST_SUITE_P(Routines, GateGuardTest, ::testing::ValuesIn(GuardParams()), GuardName);

// A declared defeat freezes the battle: its hold stays with the toolbox after the routine has ended.
TEST_F(CastingTest, ADeclaredDefeatKeepsTheGateHeldUntilTheToolboxGoes) {
    SetUpSquare();
    ally_->prefabID = 0;
    engine::SceneObject* o = engine::CreateObject("Toolbox");
    o->AddComponent<SupportBatailles>()->MortPersonnage(ally_);
    // Long enough for the routine to declare the defeat and end, so the hold still counted below
    // no longer belongs to it.
    RunFor(3.5);
    EXPECT_EQ(GameControl::GetGamePhase(), _GamePhase::Over);
    EXPECT_EQ(TurnControl::actionInProgress, 1);
    engine::DestroyImmediate(o);
    // Read straight after the destruction with no frame between, so the toolbox has to return its
    // hold while it is being removed.
    EXPECT_EQ(TurnControl::actionInProgress, 0);
}

}  // namespace
}  // namespace battle_test
