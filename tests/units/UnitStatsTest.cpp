// Effective stats (base, effect, tile and perk terms), effects and their durations in rounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle/flow/BattleFixture.h"
#include "foundation/Localisation.h"
#include "platform/Random.h"

namespace battle_test {
namespace {

// Describes one stat by functions that take and return float, so whole-number and fractional stats
// fit in one table and one loop can test them.
struct StatRow {
    const char* name;
    std::function<void(Unit&, float)> setBase;
    // Adds to the modifier instead of setting it, so callers start from a fresh effect or a
    // cleared perk.
    std::function<void(UnitStat&, float)> setMod;
    std::function<float(const Unit&)> get;
    // True when effects on the tile under the unit count for this stat.
    bool tileTerm;
    // Perk terms count for faction 0 only, except where they count for every side.
    enum { PlayerOnly, EverySide, None } perk;
};

// Builds a row from member pointers. The base, the modifier and the getter may each have their own
// number type, hence three type parameters. The enum in StatRow has no name, so its type is
// written with decltype.
template <class B, class M, class G>
StatRow Row(const char* name, B Unit::*base, M UnitStat::*mod, G (Unit::*getter)() const, bool tile,
            decltype(StatRow::perk) perk = StatRow::PlayerOnly) {
    // The casts cut off fractions for whole-number members, so such stats need whole values in the
    // tables.
    return {name, [base](Unit& u, float v) { u.*base = static_cast<B>(v); },
            [mod](UnitStat& s, float v) { s.*mod += static_cast<M>(v); },
            [getter](const Unit& u) { return static_cast<float>((u.*getter)()); }, tile, perk};
}

// The stats whose terms simply add up. APPerTurn is not among them because its modifiers scale the
// base, which the sum in Expected cannot describe. The Damage row reads damageMin as its base but
// takes neither tile nor perk terms.
std::vector<StatRow> Rows() {
    return {
        Row("FullHP", &Unit::defaultHP, &UnitStat::HPBuff, &Unit::GetFullHP, false),
        Row("FullAP", &Unit::defaultAP, &UnitStat::APBuff, &Unit::GetFullAP, false),
        Row("MoveAPCost", &Unit::moveAPCost, &UnitStat::moveAPCost, &Unit::GetMoveAPCost, false, StatRow::EverySide),
        Row("AttackAPCost", &Unit::attackAPCost, &UnitStat::attackAPCost, &Unit::GetAttackAPCost, false,
            StatRow::EverySide),
        Row("TurnPriority", &Unit::turnPriority, &UnitStat::turnPriority, &Unit::GetTurnPriority, false),
        Row("MoveRange", &Unit::moveRange, &UnitStat::moveRange, &Unit::GetMoveRange, false),
        Row("AttackRange", &Unit::attackRange, &UnitStat::attackRange, &Unit::GetAttackRange, true),
        Row("Sight", &Unit::sight, &UnitStat::sight, &Unit::GetSight, true),
        Row("MovePerTurn", &Unit::movePerTurn, &UnitStat::movePerTurn, &Unit::GetMovePerTurn, false),
        Row("AttackPerTurn", &Unit::attackPerTurn, &UnitStat::attackPerTurn, &Unit::GetAttackPerTurn, false),
        Row("CounterPerTurn", &Unit::counterPerTurn, &UnitStat::counterPerTurn, &Unit::GetCounterPerTurn, false),
        Row("Damage", &Unit::damageMin, &UnitStat::damage, &Unit::GetDamage, false, StatRow::None),
        Row("DamageMin", &Unit::damageMin, &UnitStat::damage, &Unit::GetDamageMin, true),
        Row("DamageMax", &Unit::damageMax, &UnitStat::damage, &Unit::GetDamageMax, true),
        Row("HitChance", &Unit::hitChance, &UnitStat::hitChance, &Unit::GetHitChance, true),
        Row("DodgeChance", &Unit::dodgeChance, &UnitStat::dodgeChance, &Unit::GetDodgeChance, true),
        Row("CritChance", &Unit::critChance, &UnitStat::critChance, &Unit::GetCritChance, true),
        Row("CritAvoidance", &Unit::critAvoidance, &UnitStat::critAvoidance, &Unit::GetCritAvoidance, true),
        Row("CritMultiplier", &Unit::critMultiplier, &UnitStat::critMultiplier, &Unit::GetCritMultiplier, true),
        Row("StunChance", &Unit::stunChance, &UnitStat::stunChance, &Unit::GetStunChance, true),
        Row("StunAvoidance", &Unit::stunAvoidance, &UnitStat::stunAvoidance, &Unit::GetStunAvoidance, true),
        Row("StunDuration", &Unit::stunDuration, &UnitStat::stunDuration, &Unit::GetStunDuration, true),
        Row("SilentChance", &Unit::silentChance, &UnitStat::silentChance, &Unit::GetSilentChance, true),
        Row("SilentAvoidance", &Unit::silentAvoidance, &UnitStat::silentAvoidance, &Unit::GetSilentAvoidance, true),
        Row("SilentDuration", &Unit::silentDuration, &UnitStat::silentDuration, &Unit::GetSilentDuration, true),
        Row("FlankingBonus", &Unit::flankingBonus, &UnitStat::flankingBonus, &Unit::GetFlankingBonus, false),
        Row("FlankedModifier", &Unit::flankedModifier, &UnitStat::flankedModifier, &Unit::GetFlankedModifier,
            false),
        Row("HPPerTurn", &Unit::HPPerTurn, &UnitStat::HPPerTurn, &Unit::GetHPPerTurn, true),
    };
}

// One unit for each side, so every stat can be read with and without the perks that count for the
// player alone.
class UnitStatsTest : public BattleTest {
  protected:
    UnitStatsTest() {
        Build({.factions = {{true, {"Units/Militiaman"}}, {false, {"Units/SkirmisherOrc"}}}, .withAI = false});
        player_ = UnitsOf(0)[0];
        computer_ = UnitsOf(1)[0];
    }

    // Base 10, effects 1 + 2, tile 4, perks 8 for every template and 16 for the unit's own.
    void Dress(Unit& u, const StatRow& row) {
        row.setBase(u, 10);
        // Two effects instead of one show that all of them are summed. The terms 1, 2, 4, 8 and 16
        // are powers of two, so any that is left out gives a total of its own.
        for (float m : {1.0f, 2.0f}) {
            Effect e;
            e.duration = 3;
            row.setMod(e.unitStat, m);
            u.effectList.push_back(e);
        }
        // The tile carries its own effect list. The term is put there for every stat, so one that
        // should ignore the tile is tested against a real value.
        Effect terrain;
        terrain.duration = 3;
        row.setMod(terrain.unitStat, 4);
        u.tile->effectList.push_back(terrain);
    }

    // For a player-only stat with a tile term this gives 10 + 3 + 4 + 24 = 41 for the player and
    // 17 for the computer. A stat that counts perks for every side gives 37 for both without a
    // tile term, and Damage gives 13.
    static float Expected(const StatRow& row, int faction) {
        float v = 10 + 3 + (row.tileTerm ? 4 : 0);
        if (row.perk == StatRow::EverySide || (row.perk == StatRow::PlayerOnly && faction == 0)) v += 8 + 16;
        return v;
    }

    Unit* player_ = nullptr;
    Unit* computer_ = nullptr;
};

TEST_F(UnitStatsTest, EveryGetterAddsItsEffectTileAndPerkTerms) {
    for (const StatRow& row : Rows()) {
        for (Unit* u : {player_, computer_}) {
            // Effects are appended by Dress, so those of the previous row have to go first; the
            // perks are reset for the same reason.
            u->effectList.clear();
            u->tile->effectList.clear();
        }
        PerkManager::globalUnitModifier = {};
        PerkManager::unitModifierList.clear();
        // Goes into the modifier that applies to every template. The two below go to the units'
        // own templates, which are added on top.
        row.setMod(PerkManager::globalUnitModifier.stats, 8);
        // Both units share the perk table; the computer's template gets the same own term.
        row.setMod(PerkManager::UnitModifierFor(player_->prefabID).stats, 16);
        row.setMod(PerkManager::UnitModifierFor(computer_->prefabID).stats, 16);
        // Both units are set up before either is read, with the same terms on each side, so a
        // difference between the results comes from the side alone.
        for (Unit* u : {player_, computer_}) Dress(*u, row);
        EXPECT_FLOAT_EQ(row.get(*player_), Expected(row, 0)) << row.name << " (player)";
        EXPECT_FLOAT_EQ(row.get(*computer_), Expected(row, 1)) << row.name << " (computer)";
    }
}

// Base, effects, the tile's term (none: the unit stands on no tile), the perk for every template and the
// unit's own, the side: the value each getter gave before its terms were gathered in one place. Values are
// exact in binary, so the results compare exactly.
struct StatCase {
    const char* stat;
    float base;
    std::vector<float> effects;
    // No value takes the unit off its tile, which is not the same as a tile whose term is 0.
    std::optional<float> tile;
    float perkEvery;
    float perkOwn;
    int faction;
    float expected;
};

// Worked sums: FullHP is 10 + 1.5 - 0.5 = 11, plus perks 2 + 3 = 16 for the player, and the tile's
// 4 is ignored. MoveAPCost comes to 2 - 1 - 0.5 - 1 = -0.5 and is held at 0, as is AttackAPCost at
// 3 - 4. APPerTurn multiplies: 2 x (1 + 0.5 + 0.25 + 0.25) = 4.
const std::vector<StatCase> kStatCases = {
    {"FullHP", 10, {1.5f, -0.5f}, 4, 2, 3, 0, 16},
    {"FullHP", 10, {1.5f, -0.5f}, 4, 2, 3, 1, 11},
    {"FullAP", 8, {}, std::nullopt, 0.25f, 0, 0, 8.25f},
    {"MoveAPCost", 2, {-1}, 4, -0.5f, -1, 1, 0},
    {"MoveAPCost", 2, {0.5f}, 4, 0.25f, 0, 1, 2.75f},
    {"AttackAPCost", 3, {-4}, 4, 0, 0, 0, 0},
    {"AttackAPCost", 3, {1}, 4, 1, 0, 0, 5},
    {"TurnPriority", 1, {0.5f, 0.5f}, 9, 1, 1, 0, 4},
    {"TurnPriority", 1, {0.5f, 0.5f}, 9, 1, 1, 1, 2},
    {"MoveRange", 3, {-1}, 4, 1, 0, 0, 3},
    {"AttackRange", 3, {1}, 2, 1, 1, 0, 8},
    {"AttackRange", 3, {1}, 2, 1, 1, 1, 6},
    {"AttackRange", 3, {1}, std::nullopt, 1, 1, 0, 6},
    {"Sight", 6, {-2}, -1, 0, 1, 0, 4},
    {"Sight", 6, {-2}, std::nullopt, 0, 1, 1, 4},
    {"MovePerTurn", 1, {1}, 4, 1, 0, 0, 3},
    {"MovePerTurn", 1, {1}, 4, 1, 0, 1, 2},
    {"AttackPerTurn", 1, {-1}, 4, 0, 2, 0, 2},
    {"CounterPerTurn", 0, {1, 1}, 4, 1, 0, 1, 2},
    {"Damage", 3, {2}, 5, 4, 4, 0, 5},
    {"DamageMin", 3, {2}, 1, 0.5f, 0, 0, 6.5f},
    {"DamageMin", 3, {2}, std::nullopt, 0.5f, 0, 1, 5},
    {"DamageMax", 6, {-1.5f}, 0.5f, 1, 1, 0, 7},
    {"DamageMax", 6, {-1.5f}, 0.5f, 1, 1, 1, 5},
    {"HitChance", 0.75f, {0.125f}, -0.25f, 0.0625f, 0, 0, 0.6875f},
    {"HitChance", 0.75f, {0.125f}, -0.25f, 0.0625f, 0, 1, 0.625f},
    {"DodgeChance", 0.25f, {}, 0.25f, 0.125f, 0.125f, 0, 0.75f},
    {"CritChance", 0.125f, {0.125f, -0.0625f}, std::nullopt, 0, 0.25f, 0, 0.4375f},
    {"CritAvoidance", 0, {0.5f}, 0.25f, 0.25f, 0, 1, 0.75f},
    {"CritMultiplier", 2, {0.5f}, 0.5f, 1, 0, 0, 4},
    {"StunChance", 0.25f, {0.25f}, 0.25f, 0, 0, 0, 0.75f},
    {"StunAvoidance", 0.5f, {-0.25f}, 0, 0.25f, 0, 1, 0.25f},
    {"StunDuration", 1, {1}, 1, 1, 1, 0, 5},
    {"StunDuration", 1, {1}, std::nullopt, 1, 1, 1, 2},
    {"SilentChance", 0.5f, {0.125f}, -0.125f, 0.25f, 0, 0, 0.75f},
    {"SilentAvoidance", 0, {}, 0.5f, 0, 0.5f, 1, 0.5f},
    {"SilentDuration", 2, {-1}, 2, 0, 1, 0, 4},
    {"FlankingBonus", 0.5f, {0.25f}, 1, 0.25f, 0, 0, 1},
    {"FlankingBonus", 0.5f, {0.25f}, 1, 0.25f, 0, 1, 0.75f},
    {"FlankedModifier", 1, {-0.5f}, 4, 0, 0.5f, 0, 1},
    {"HPPerTurn", 1, {1}, -1, 2, 0, 0, 3},
    {"HPPerTurn", 1, {1}, std::nullopt, 2, 0, 1, 2},
    {"APPerTurn", 2, {0.5f}, 0.25f, 0.25f, 0, 0, 4},
    {"APPerTurn", 2, {0.5f}, 0.25f, 0.25f, 0, 1, 3.5f},
    {"APPerTurn", 2, {0.5f}, std::nullopt, 0.125f, 0.125f, 0, 3.5f},
};

TEST_F(UnitStatsTest, EveryGetterGivesTheValueOfItsBaseEffectsTileAndPerks) {
    std::vector<StatRow> rows = Rows();
    // Added here because this table states its results outright, so a stat that scales its base
    // fits as well as one that adds.
    rows.push_back(Row("APPerTurn", &Unit::APPerTurn, &UnitStat::APPerTurn, &Unit::GetAPPerTurn, true));
    for (const StatCase& c : kStatCases) {
        // One side is made a std::string so that the characters are compared and not the two
        // pointers.
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const StatRow& r) { return c.stat == std::string(r.name); });
        ASSERT_NE(row, rows.end()) << c.stat;
        Unit* u = c.faction == 0 ? player_ : computer_;
        // Keeps the tile, because the unit's link to it may be cleared below and is needed again
        // for the next case.
        Tile* standing = u->tile.get();
        u->effectList.clear();
        standing->effectList.clear();
        // The perks are static and setMod adds to them, so without this reset the values would
        // pile up from case to case.
        PerkManager::globalUnitModifier = {};
        PerkManager::unitModifierList.clear();
        row->setBase(*u, c.base);
        for (float m : c.effects) {
            Effect e;
            e.duration = 3;
            row->setMod(e.unitStat, m);
            u->effectList.push_back(e);
        }
        if (c.tile) {
            Effect terrain;
            terrain.duration = 3;
            row->setMod(terrain.unitStat, *c.tile);
            standing->effectList.push_back(terrain);
        } else {
            // The getter must leave out the tile's term and still give the other terms.
            u->tile = nullptr;
        }
        row->setMod(PerkManager::globalUnitModifier.stats, c.perkEvery);
        row->setMod(PerkManager::UnitModifierFor(u->prefabID).stats, c.perkOwn);
        EXPECT_EQ(row->get(*u), c.expected) << c.stat << " of faction " << c.faction << (c.tile ? "" : " off its tile");
        // Without the link the next case for this unit would start from a null tile and fail when
        // it clears the tile's effects.
        u->tile = standing;
    }
}


// The modifiers are fractions of the base: 2 x (1 + 0.5 + 0.25 + 0.25) = 4, where plain addition
// would give 3.
TEST_F(UnitStatsTest, APPerTurnModifiersScaleTheBase) {
    player_->APPerTurn = 2;
    Effect e;
    e.duration = 3;
    e.unitStat.APPerTurn = 0.5f;
    player_->effectList.push_back(e);
    Effect terrain;
    terrain.duration = 3;
    terrain.unitStat.APPerTurn = 0.25f;
    player_->tile->effectList.push_back(terrain);
    PerkManager::UnitModifierFor(player_->prefabID).stats.APPerTurn = 0.25f;
    EXPECT_FLOAT_EQ(player_->GetAPPerTurn(), 4.0f);
}

TEST(UnitDefaultsTest, ANewUnitHasTheDocumentedStats) {
    // This test has no fixture, so it makes its own engine, which must outlive the unit created in
    // it.
    engine::Engine e;
    Unit* u = engine::CreateObject("Unit")->AddComponent<Unit>();
    EXPECT_FLOAT_EQ(u->HP, 10);
    EXPECT_FLOAT_EQ(u->GetFullHP(), 10);
    EXPECT_FLOAT_EQ(u->AP, 10);
    EXPECT_FLOAT_EQ(u->GetFullAP(), 10);
    EXPECT_FLOAT_EQ(u->damageMin, 3);
    EXPECT_FLOAT_EQ(u->damageMax, 6);
    EXPECT_FLOAT_EQ(u->hitChance, 0.8f);
    EXPECT_FLOAT_EQ(u->dodgeChance, 0.15f);
    EXPECT_FLOAT_EQ(u->critChance, 0.1f);
    EXPECT_FLOAT_EQ(u->critMultiplier, 2);
    EXPECT_EQ(u->GetMoveRange(), 3);
    EXPECT_EQ(u->GetAttackRange(), 3);
    EXPECT_EQ(u->GetSight(), 6);
    EXPECT_EQ(u->GetMovePerTurn(), 1);
    EXPECT_EQ(u->GetAttackPerTurn(), 1);
    EXPECT_EQ(u->GetCounterPerTurn(), 0);
    EXPECT_FLOAT_EQ(u->GetTurnPriority(), 1);
    EXPECT_EQ(u->dataID, -1);
    EXPECT_EQ(u->selectedAbilityID, -1);
    EXPECT_EQ(u->value, 5);
}

// The range is the smaller of the stat and what the AP can pay for: at 3 AP a tile, 7 AP pay for 2
// tiles, less than the range of 4. A cost of 0 leaves the range as it is.
TEST_F(UnitStatsTest, MoveRangeFollowsAPAndTheBaseMovesPerTurn) {
    player_->moveRange = 4;
    player_->moveAPCost = 0;
    EXPECT_EQ(player_->GetEffectiveMoveRange(), 4);
    player_->moveAPCost = 3;
    player_->AP = 7;
    EXPECT_EQ(player_->GetEffectiveMoveRange(), 2);
    Effect grant;
    grant.duration = 2;
    grant.unitStat.movePerTurn = 2;
    player_->effectList.push_back(grant);
    // An effect that grants two moves does not help a unit whose own number of moves is 0; the
    // base value alone decides here.
    player_->movePerTurn = 0;
    EXPECT_EQ(player_->GetEffectiveMoveRange(), 0);
    EXPECT_FALSE(player_->CanMove());
}

// The two questions differ at the boundary. With 3 AP and a cost of 3 the attack cannot be chosen,
// yet the attack still left keeps the unit from counting as finished.
TEST_F(UnitStatsTest, AnAttackCostingExactlyTheAPLeftIsNotOfferedButStillPending) {
    player_->attackAPCost = 3;
    player_->AP = 3;
    player_->attackRemain = 1;
    EXPECT_FALSE(player_->CanAttack());
    EXPECT_FALSE(player_->IsAllActionCompleted());
}

// Starts a battle in either turn mode and ends turns by hand, so the tests can count how many turn
// ends make up a round.
class EffectRoundsTest : public BattleTest {
  protected:
    // The mode sets the length of a round: two turn ends with faction turns, or one for each unit
    // on the board with unit turns.
    void Start(_TurnMode mode, int playerUnits) {
        FactionSpec p{true, {}};
        p.units.assign(static_cast<std::size_t>(playerUnits), "Units/Militiaman");
        Build({.mode = mode,
               .order = mode == _TurnMode::UnitPerTurn ? _MoveOrder::StatsBased : _MoveOrder::Free,
               .factions = {p, {false, {"Units/SkirmisherOrc"}}},
               .withAI = false});
        StartPlay();
        unit_ = UnitsOf(0)[0];
    }
    // An effect that does nothing but last, and stun if asked. A duration of -1 makes it instant.
    // Tests that remove an effect by ID replace the 9 with their own number.
    static Effect Timed(int duration, int stun = 0) {
        Effect e;
        e.prefabID = 9;
        e.duration = duration;
        e.stun = stun;
        return e;
    }
    void EndTurns(int n) {
        for (int i = 0; i < n; ++i) GameControl::EndTurn();
        // The tracker lets go of a finished unit a frame later, so the frames run before anything
        // is checked.
        Frames(2);
    }
    Unit* unit_ = nullptr;
};

TEST_F(EffectRoundsTest, ARoundOfFactionTurnsIsOneTurnPerFaction) {
    Start(_TurnMode::FactionPerTurn, 1);
    unit_->ApplyEffect(Timed(1));
    unit_->ApplyEffect(Timed(0));
    EndTurns(1);
    // Duration 0 goes at the next end of turn; duration 1 lasts through the next turn.
    ASSERT_EQ(unit_->effectList.size(), 1u);
    // Half of the two-turn round has passed, and the duration still reads 1; it falls only when
    // the round is complete.
    EXPECT_EQ(unit_->effectList[0].duration, 1);
    EndTurns(1);
    EXPECT_TRUE(unit_->effectList.empty());
    // With no effect left to count, the tracker no longer lists the unit.
    EXPECT_TRUE(EffectTracker::instance->unitList.empty());
}

TEST_F(EffectRoundsTest, ARoundOfUnitTurnsIsOneTurnPerUnitOnTheBoard) {
    Start(_TurnMode::UnitPerTurn, 2);
    // Two of the player's units and one of the computer's make the round three turn ends long, so
    // the effect is still there after two.
    ASSERT_EQ(FactionManager::GetTotalUnitCount(), 3);
    unit_->ApplyEffect(Timed(1));
    EndTurns(2);
    EXPECT_EQ(unit_->effectList.size(), 1u);
    EndTurns(1);
    EXPECT_TRUE(unit_->effectList.empty());
}

TEST_F(EffectRoundsTest, AnInstantEffectIsNeverListedButItsStunLastsItsRounds) {
    Start(_TurnMode::FactionPerTurn, 1);
    // The effect itself has no duration, but its stun of 2 is kept on the unit and loses 1 per
    // round, so it ends after four turn ends.
    unit_->ApplyEffect(Timed(-1, 2));
    EXPECT_TRUE(unit_->effectList.empty());
    EXPECT_EQ(unit_->stunned, 2);
    EndTurns(2);
    EXPECT_EQ(unit_->stunned, 1);
    EndTurns(2);
    EXPECT_EQ(unit_->stunned, 0);
}

TEST_F(EffectRoundsTest, AWeakerStunNeitherShortensNorRestartsTheStronger) {
    Start(_TurnMode::FactionPerTurn, 1);
    unit_->ApplyEffect(Timed(-1, 3));
    EndTurns(1);
    // Applied halfway through the first round. The value stays 3, and one more turn end brings it
    // to 2; a restarted round would still show 3 there.
    unit_->ApplyEffect(Timed(-1, 2));
    EXPECT_EQ(unit_->stunned, 3);
    EndTurns(1);
    EXPECT_EQ(unit_->stunned, 2);
    Effect sleep = Timed(2);
    sleep.prefabID = 5;
    unit_->ApplyEffect(sleep);
    // Removing effect 5 also clears the stun on the unit, although the sleep applied here carries
    // none and the stun came from other effects.
    unit_->RemoveEffect(5, false);
    EXPECT_EQ(unit_->stunned, 0);
}

TEST_F(EffectRoundsTest, ANewStunRightAfterTheTrackerLetTheUnitGoIsStillCountedDown) {
    Start(_TurnMode::FactionPerTurn, 1);
    unit_->ApplyEffect(Timed(-1, 1));
    // The turns are ended directly because EndTurns would run frames afterwards, and the tracker
    // would drop the unit before the new stun arrives.
    GameControl::EndTurn();
    GameControl::EndTurn();
    ASSERT_EQ(unit_->stunned, 0);
    // The tracker drops the unit one frame later; a stun applied before then must keep it registered.
    unit_->ApplyEffect(Timed(-1, 2));
    Frames(2);
    // A stun of 2 needs two rounds of two turn ends. If the tracker had dropped the unit, the stun
    // would stay at 2.
    EndTurns(4);
    EXPECT_EQ(unit_->stunned, 0);
}

TEST_F(EffectRoundsTest, EveryListedEffectIsReportedOnceAtEachTick) {
    Start(_TurnMode::FactionPerTurn, 1);
    // A duration of 4 keeps all three effects listed through the tick, so one turn end gives three
    // reports for the same unit.
    for (int i = 0; i < 3; ++i) unit_->ApplyEffect(Timed(4));
    int reports = 0;
    Unit::OnUnitProcessEffectsE.Add(Probe(), [&reports](Unit*) { ++reports; });
    EndTurns(1);
    EXPECT_EQ(reports, 3);
}

TEST_F(EffectRoundsTest, APChangesTakeTheSmallerBoundAndStayInRange) {
    Start(_TurnMode::FactionPerTurn, 1);
    const float full = unit_->GetFullAP();
    unit_->AP = 6;
    Effect e = Timed(-1);
    // The bounds lie on both sides of 0 to show which one is used: 6 - 2 = 4, while the upper
    // bound would raise the AP.
    e.APMin = -2;
    e.APMax = 5;
    unit_->ApplyEffect(e);
    EXPECT_FLOAT_EQ(unit_->AP, 4);
    // Equal bounds far outside the range test the limits: the AP stops at 0 here and at its full
    // value below.
    e.APMin = e.APMax = -50;
    unit_->ApplyEffect(e);
    EXPECT_FLOAT_EQ(unit_->AP, 0);
    e.APMin = e.APMax = 50;
    unit_->ApplyEffect(e);
    EXPECT_FLOAT_EQ(unit_->AP, full);
}

// The state after one effect is compared with the state after one draw from the same start. An
// extra or skipped draw would shift every later random result in a battle.
TEST_F(EffectRoundsTest, EveryAppliedEffectMakesExactlyOneDraw) {
    Start(_TurnMode::FactionPerTurn, 1);
    const engine::RandomState before = engine::Random::GetState();
    unit_->ApplyEffect(Timed(2));
    const engine::RandomState after = engine::Random::GetState();
    // Back to the state before the effect, so the single draw starts where the effect did.
    engine::Random::SetState(before);
    engine::Random::NextUInt();
    const engine::RandomState oneDraw = engine::Random::GetState();
    EXPECT_EQ(after, oneDraw);
}

TEST_F(EffectRoundsTest, NegativeRegenerationLowersHPButNeverKills) {
    Start(_TurnMode::FactionPerTurn, 1);
    unit_->HPPerTurn = -1;
    unit_->HP = 0.5f;
    // Two turn ends bring one regeneration: 0.5 - 1 = -0.5. The HP goes below zero, and the unit
    // still stays alive and in its faction, since this loss does not go through a death check.
    EndTurns(2);
    EXPECT_FLOAT_EQ(unit_->HP, -0.5f);
    EXPECT_FALSE(unit_->IsDestroyed());
    EXPECT_EQ(UnitsOf(0).size(), 1u);
}

TEST_F(EffectRoundsTest, TheFormationRuleSkipsTheSleepEffect) {
    Start(_TurnMode::FactionPerTurn, 1);
    Effect sleep = Timed(3);
    sleep.prefabID = 5;
    // Both effects get ID 5, so only the name can tell them apart. This is the text by which the
    // rule knows the sleep effect.
    sleep.name = Localisation::Ltxt[419];
    Effect formation = sleep;
    formation.name = "Formation";
    unit_->ApplyEffect(sleep);
    unit_->ApplyEffect(formation);
    // With true, the effect under the sleep name is passed over and the other one with the same ID
    // is removed.
    unit_->RemoveEffect(5, true);
    ASSERT_EQ(unit_->effectList.size(), 1u);
    EXPECT_EQ(unit_->effectList[0].name, Localisation::Ltxt[419]);
}

TEST_F(EffectRoundsTest, HealingIsCappedAtFullHPAndShowsTheRequestedAmount) {
    Start(_TurnMode::FactionPerTurn, 1);
    std::vector<std::string> texts;
    TextOverlay::onTextOverlayE.Add(Probe(), [&texts](const TextOverlay& t) { texts.push_back(t.msg); });
    // One point below full leaves room for 1 of the 4 points healed, so the HP gained and the
    // amount shown differ.
    unit_->HP = unit_->GetFullHP() - 1;
    Effect heal = Timed(-1);
    heal.HPMin = heal.HPMax = 4;
    unit_->ApplyEffect(heal);
    EXPECT_FLOAT_EQ(unit_->HP, unit_->GetFullHP());
    // The text may come later than the healing, so the test waits for it before comparing.
    ASSERT_TRUE(RunUntil([&texts] { return !texts.empty(); }));
    EXPECT_EQ(texts, (std::vector<std::string>{"+4"}));
}

}  // namespace
}  // namespace battle_test
