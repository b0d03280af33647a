// The attack roll, the damage table, counter-attacks and the gate around them, damage, death and pushes.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "tests/units/CombatFixture.h"
#include "units/AttackInstance.h"

namespace battle_test {
namespace {

// --- the roll --------------------------------------------------------------------------------------------

struct RollRow {
    float dmgMin, dmgMax, armour;
    float stunChance, stunAvoid, silentChance;
    bool counter;
    // The seed fixes every draw, so a row gives the same roll each time and can be replayed by
    // hand.
    uint32_t seed;
};

class AttackRollTest : public CombatTest, public ::testing::WithParamInterface<RollRow> {};

TEST_P(AttackRollTest, FiveDrawsInOrderGiveHitDamageCriticalStunAndSilence) {
    const RollRow r = GetParam();
    Duel();
    // A counter's multiplier is set to a known half here, and only the row with counter set uses
    // it.
    gc_->counterDamageMultiplier = 0.5f;
    p_->damageMin = r.dmgMin;
    p_->damageMax = r.dmgMax;
    p_->stunChance = r.stunChance;
    p_->silentChance = r.silentChance;
    // Stun and silence get different durations, so a mix-up of the two would show in the results.
    p_->stunDuration = 2;
    p_->silentDuration = 3;
    c_->Armure = r.armour;
    c_->stunAvoidance = r.stunAvoid;

    // The same seed replayed by hand: hit, damage, critical, stun, silence, then the next draw.
    engine::Random::InitState(r.seed);
    const float hit = engine::Random::value();
    const float dmg = engine::Random::Range(r.dmgMin, r.dmgMax);
    // The critical draw is not used in any check, but it must be consumed or the stun and silence
    // draws would shift by one.
    engine::Random::value();
    const float stun = engine::Random::value();
    const float silent = engine::Random::value();
    // The sixth value tells how far the source moved: the attack must leave it exactly here,
    // whatever the row's chances are.
    const float next = engine::Random::value();
    (void)hit;

    engine::Random::InitState(r.seed);
    AttackInstance inst(p_, c_, r.counter);
    inst.Process();
    EXPECT_EQ(engine::Random::value(), next) << "exactly five draws";

    // Avoidance is subtracted from the chance, not rolled apart: 0.9 - 0.4 leaves 0.5, and 1 - 1
    // leaves no stun at all.
    const float stunChance = std::clamp(r.stunChance - r.stunAvoid, 0.0f, 1.0f);
    // Armour comes off first and the result is held at zero, then the counter multiplier applies.
    // A counter roll of 6 against armour 1 gives (6 - 1) * 0.5 = 2.5, while 5.2 against 5.5 gives
    // 0.
    const float expected = std::max(dmg - r.armour, 0.0f) * (r.counter ? 0.5f : 1.0f);
    EXPECT_FALSE(inst.missed);
    EXPECT_FLOAT_EQ(inst.damage, expected);
    EXPECT_FALSE(inst.critical);
    EXPECT_EQ(inst.stunned, stun < stunChance);
    EXPECT_EQ(inst.stun, stun < stunChance ? 2 : 0);
    EXPECT_EQ(inst.silenced, silent < r.silentChance);
    EXPECT_EQ(inst.silent, silent < r.silentChance ? 3 : 0);
    // The comparison is strict, so damage equal to the remaining HP does not set this flag.
    EXPECT_EQ(inst.destroyed, expected > c_->HP);

    // Rolled once.
    inst.Process();
    EXPECT_FLOAT_EQ(inst.damage, expected);
}

// The rows cover plain damage, partial chances, damage wholly absorbed by armour with stun and
// silence still rolled, a counter, and a stun chance cancelled by avoidance.
INSTANTIATE_TEST_SUITE_P(Rows, AttackRollTest,
                         ::testing::Values(RollRow{3, 6, 0, 0, 0, 0, false, 1}, RollRow{3, 6, 1, 0.5f, 0, 0.5f, false, 7},
                                           RollRow{2, 9, 0, 0.9f, 0.4f, 0.3f, false, 42},
                                           RollRow{5.2f, 5.2f, 5.5f, 1, 0, 1, false, 3},
                                           RollRow{4, 8, 1, 0, 0, 0, true, 99},
                                           RollRow{30, 30, 0, 1, 1, 0, false, 5}));

TEST_F(CombatTest, DamageTableScalesByTheTargetsOwnArmourAndDamageTypes) {
    Duel();
    DamageTable::damageTypeList = {DamageType{}, DamageType{}};
    ArmorType plain, warded;
    plain.modifiers = {1.0f, 1.0f};
    warded.modifiers = {0.5f, 0.25f};
    DamageTable::armorTypeList = {plain, warded};
    // The armour type comes first and picks the row; the damage type picks the entry in it.
    EXPECT_FLOAT_EQ(DamageTable::GetModifier(1, 0), 0.5f);
    EXPECT_FLOAT_EQ(DamageTable::GetModifier(1, 1), 0.25f);
    EXPECT_FLOAT_EQ(DamageTable::GetModifier(-3, -1), 1.0f);
    // An index outside the table gives a neutral 1. Clamping 5 to the last armour type would have
    // given 0.5.
    EXPECT_FLOAT_EQ(DamageTable::GetModifier(5, 0), 1.0f);

    p_->damageMin = p_->damageMax = 4;
    p_->damageType = 1;  // the attacker's type plays no part
    c_->armorType = 1;
    c_->damageType = 0;
    AttackInstance inst(p_, c_, false);
    inst.Process();
    // The target's own damage type 0 picks 0.5 from its armour row, so 4 becomes 2. The attacker's
    // type 1 would pick 0.25 and leave 1.
    EXPECT_FLOAT_EQ(inst.damageTableModifier, 0.5f);
    EXPECT_FLOAT_EQ(inst.damage, 2.0f);
}

TEST_F(CombatTest, TheDamageDatabaseLoadsFromItsAsset) {
    BattleSpec spec;
    spec.factions = {{true, {"Units/Militiaman"}}, {false, {"Units/SkirmisherOrc"}}};
    Build(spec);
    // Adding the component is enough to fill the static lists; no frame is run before they are
    // read.
    engine::CreateObject("DamageTable")->AddComponent<DamageTable>();
    ASSERT_EQ(DamageTable::armorTypeList.size(), 2u);
    ASSERT_EQ(DamageTable::damageTypeList.size(), 2u);
    // Each armour type needs one modifier for every damage type, hence two in each.
    for (const ArmorType& a : DamageTable::armorTypeList) EXPECT_EQ(a.modifiers.size(), 2u);
    EXPECT_EQ(DamageTable::GetArmorTypeInfo(7), nullptr);
}

TEST_F(CombatTest, FlankingMultipliesAnAttackFromBehindButNeverACounter) {
    Duel();
    gc_->enableFlanking = true;
    gc_->flankingAngle = 120;
    gc_->flankingBonus = 0.5f;
    Place(p_, 2, 2);
    Place(c_, 3, 2);
    // Equal bounds take the chance out of the damage, so the factor can be read from the result.
    p_->damageMin = p_->damageMax = 4;
    struct Case {
        float targetYaw;
        bool counter;
        bool flanked;
    };
    // The attacker looks along +x: a target facing +x (yaw 90) shows its back.
    for (const Case k : {Case{90, false, true}, Case{0, false, false}, Case{270, false, false}, Case{90, true, true}}) {
        c_->transform().SetEulerAngles(engine::Vector3(0, k.targetYaw, 0));
        AttackInstance inst(p_, c_, k.counter);
        inst.Process();
        EXPECT_EQ(inst.flanked, k.flanked) << k.targetYaw;
        // A counter from behind still reports flanked, but its damage uses the counter multiplier
        // alone. An ordinary flanking hit is 4 * 1.5 = 6.
        const float factor = k.counter ? gc_->counterDamageMultiplier : (k.flanked ? 1.5f : 1.0f);
        EXPECT_FLOAT_EQ(inst.damage, 4 * factor) << k.targetYaw << " counter " << k.counter;
    }
}

// --- counter-attacks and the gate ------------------------------------------------------------------------

struct CounterRow {
    const char* name;
    // Changes one thing in a duel where the defender would otherwise answer. The fixture is passed
    // along for rows that need a tile.
    std::function<void(CombatTest&, Unit*, Unit*)> setup;
    bool counters;
};

class CounterDecisionTest : public CombatTest, public ::testing::WithParamInterface<CounterRow> {};

TEST_P(CounterDecisionTest, DefenderAnswersOnlyWhenEveryCheckHolds) {
    Duel();
    gc_->enableCounter = true;
    Place(p_, 2, 2);
    Place(c_, 3, 2);
    p_->damageMin = p_->damageMax = 2;
    p_->Armure = 0;
    // High enough to survive the hit of 2, so a missing counter is not due to death unless the row
    // lowers it.
    c_->HP = 20;
    c_->counterRemain = 1;
    c_->damageMin = c_->damageMax = 3;
    c_->attackRange = 1;
    // Runs after the defaults so that it can override them, and before the attacker's HP is noted.
    GetParam().setup(*this, p_, c_);
    const float before = p_->HP;
    p_->Attack(c_);
    RunFor(6);
    // The counter is seen only by its effect: the attacker has armour 0, so any answer costs it
    // HP.
    EXPECT_EQ(p_->HP < before, GetParam().counters);
    EXPECT_EQ(TurnControl::actionInProgress, 0) << "every hold released";
}

// The last three rows depend on the hit's outcome: a defender with HP 2 dies of 2 damage, a
// stunned one can't answer, and a pushed one stands two tiles away with a range of 1. The earlier
// rows fail on conditions that hold before the hit.
INSTANTIATE_TEST_SUITE_P(
    Rows, CounterDecisionTest,
    ::testing::Values(
        CounterRow{"Answers", [](CombatTest&, Unit*, Unit*) {}, true},
        CounterRow{"RuleOff", [](CombatTest&, Unit*, Unit*) { GameControl::instance->enableCounter = false; },
                   false},
        CounterRow{"Stunned", [](CombatTest&, Unit*, Unit* d) { d->stunned = 2; }, false},
        CounterRow{"Asleep", [](CombatTest&, Unit*, Unit* d) { d->sommeil = true; }, false},
        CounterRow{"NoCounterLeft", [](CombatTest&, Unit*, Unit* d) { d->counterRemain = 0; }, false},
        CounterRow{"OutOfItsRange",
                   [](CombatTest& fixture, Unit* a, Unit* d) {
                       // The attacker reaches three tiles and the defender moves to column 5,
                       // three away from column 2, so only the defender's range of 1 falls short.
                       a->attackRange = 3;
                       d->SetNewTile(fixture.TileAt(5, 2));
                   },
                   false},
        CounterRow{"KilledByExactHit", [](CombatTest&, Unit*, Unit* d) { d->HP = 2; }, false},
        CounterRow{"StunnedByTheHit", [](CombatTest&, Unit* a, Unit*) { a->stunChance = 1; }, false},
        CounterRow{"PushedByTheHit", [](CombatTest&, Unit* a, Unit*) { a->Recul = true; }, false}),
    [](const ::testing::TestParamInfo<CounterRow>& i) { return std::string(i.param.name); });

TEST_F(CombatTest, CounterRunsAfterTheHitWithTheGateClosedThroughout) {
    Duel();
    gc_->enableCounter = true;
    Place(p_, 2, 2);
    Place(c_, 3, 2);
    p_->damageMin = p_->damageMax = 2;
    c_->HP = 20;
    c_->counterRemain = 1;
    c_->damageMin = c_->damageMax = 3;
    c_->attackRange = 1;
    p_->Armure = 0;
    const float attackerHP = p_->HP;
    const float defenderAP = c_->AP;

    p_->Attack(c_);
    EXPECT_EQ(c_->counterRemain, 1) << "spent when the counter shouts, not when decided";
    // -1 means not seen yet. Each variable keeps the first frame of its event, so their order can
    // be compared afterwards.
    int hitFrame = -1, counterFrame = -1, clearFrame = -1;
    // Stops at the first frame where the gate is clear. The limit of 600 frames, ten seconds,
    // keeps a hold that is never released from hanging the test.
    for (int f = 0; f < 600 && clearFrame < 0; ++f) {
        engine_.Step(1.0 / 60.0);
        if (hitFrame < 0 && c_->HP < 20) hitFrame = f;
        if (counterFrame < 0 && p_->HP < attackerHP) counterFrame = f;
        // A tap, a move or a second attack would need the gate clear.
        if (TurnControl::ClearToProceed()) clearFrame = f;
    }
    ASSERT_GE(hitFrame, 0);
    ASSERT_GE(counterFrame, 0);
    // Strictly less, since hit and counter must not land in the same frame.
    EXPECT_LT(hitFrame, counterFrame);
    EXPECT_GE(clearFrame, counterFrame) << "nothing may slip in between the hit and the counter";
    EXPECT_FLOAT_EQ(c_->HP, 18);
    // The attacker's armour is 0, so the loss is the fixed 3 times the counter multiplier.
    EXPECT_FLOAT_EQ(p_->HP, attackerHP - 3 * gc_->counterDamageMultiplier);
    EXPECT_EQ(c_->counterRemain, 0);
    EXPECT_FLOAT_EQ(c_->AP, defenderAP) << "a counter costs no AP";
}

// --- ordering an attack ----------------------------------------------------------------------------------

TEST_F(CombatTest, AttackSpendsOnceAndRaisesItsLaunchEvent) {
    Duel();
    Place(p_, 2, 2);
    Place(c_, 3, 2);
    int launches = 0;
    Unit::onUnitFinDeCBTE.Add(Probe(), [&](Unit*) { ++launches; });
    // The unit gets exactly the price of one attack, so a remainder of 0 shows that it was charged
    // once.
    p_->AP = p_->GetAttackAPCost();
    p_->Attack(c_);
    EXPECT_EQ(p_->attackRemain, 0);
    EXPECT_FLOAT_EQ(p_->AP, 0);
    // With actions after an attack disabled, attacking also uses up the unit's moves and blocks
    // its abilities.
    EXPECT_EQ(p_->moveRemain, 0);
    EXPECT_EQ(p_->disableAbilities, 1);
    EXPECT_EQ(launches, 2) << "raised twice with actions after an attack disabled";

    p_->attackRemain = 1;
    c_->Freeze = true;
    p_->Attack(c_);
    EXPECT_EQ(p_->attackRemain, 1) << "a time-frozen target costs nothing";
}

TEST_F(CombatTest, AttackOnATargetThatDiedMeanwhileStillFinishesTheAction) {
    Duel();
    gc_->enableActionAfterAttack = true;
    Place(p_, 2, 2);
    Place(c_, 3, 2);
    std::vector<Unit*> selected;
    Unit::onUnitSelectedE.Add(Probe(), [&](Unit* u) { selected.push_back(u); });
    // An extra hold keeps the gate closed while the target is killed between the order and the end
    // of the attack. It is paired with ActionCompleted below, or the count would never return to
    // zero.
    TurnControl::ActionCommenced();
    p_->Attack(c_);
    c_->ApplyDamage(100, false);
    TurnControl::ActionCompleted(0);
    RunFor(1);
    EXPECT_EQ(p_->attackRemain, 0) << "what Attack spent stays spent";
    // Checked first because back() on an empty vector is undefined.
    ASSERT_FALSE(selected.empty());
    EXPECT_EQ(selected.back(), p_) << "FinishAction selects the unit again";
}

TEST_F(CombatTest, UnitLeftBelowZeroByRegenerationCanBeAttackedAndDies) {
    Duel();
    Place(p_, 2, 2);
    Place(c_, 3, 2);
    // Writing HP directly bypasses ApplyDamage, so the unit stands below zero with no death
    // handled yet. The attack must then produce the one death event.
    c_->HP = -0.5f;
    int deaths = 0;
    Unit::onUnitDestroyedE.Add(Probe(), [&](Unit*) { ++deaths; });
    p_->Attack(c_);
    EXPECT_EQ(p_->attackRemain, 0) << "accepted";
    RunFor(3);
    EXPECT_EQ(deaths, 1);
}

// --- damage and death ------------------------------------------------------------------------------------

TEST_F(CombatTest, UnitDiesOnceAtZeroAndFreesItsTileAfterTheDeathEvent) {
    Duel();
    Place(c_, 4, 4);
    // Taken before the death, because the test looks at the tile after the unit has left it.
    Tile* t = c_->tile.get();
    int deaths = 0;
    bool stoodOnTile = false;
    Unit::onUnitDestroyedE.Add(Probe(), [&](Unit* u) {
        ++deaths;
        // The tile must still hold the unit while handlers run, so that they can find where it
        // died. It is cleared once they have returned.
        stoodOnTile = t->unit.get() == u;
    });
    c_->ApplyDamage(c_->HP, false);
    // A hit on a unit already dead must raise no second event and must leave HP at 0, not at -5.
    c_->ApplyDamage(5, false);
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(stoodOnTile);
    EXPECT_EQ(t->unit.get(), nullptr);
    EXPECT_FLOAT_EQ(c_->HP, 0);
    engine::Ref<Unit> ref(c_);
    // 0.4 seconds is short of the half-second delay, and the further 0.2 goes past it.
    RunFor(0.4);
    EXPECT_TRUE(ref) << "the object goes half a second after the death";
    RunFor(0.2);
    EXPECT_FALSE(ref);
}

TEST_F(CombatTest, RemovedUnitFreesItsTileAfterItsRemovalHandlersRan) {
    Duel();
    Place(c_, 4, 4);
    Tile* t = c_->tile.get();
    bool stoodOnTile = false;
    // Removal has its own event, separate from death, but keeps the same order: handlers first,
    // then the tile is freed.
    Unit::onUnitSuppE.Add(Probe(), [&](Unit* u) { stoodOnTile = t->unit.get() == u; });
    c_->DestructionUnite();
    EXPECT_TRUE(stoodOnTile);
    EXPECT_EQ(t->unit.get(), nullptr);
}

TEST_F(CombatTest, TimeFrozenUnitTakesNoDamageFromAnySourceButIsHealed) {
    Duel();
    c_->Freeze = true;
    c_->HP = 5;
    c_->ApplyDamage(3, false);
    c_->ApplyDamage(3, true);
    Effect area;
    // A negative HP change is harm and is refused like the direct damage above. The positive one
    // below gets through, taking 5 to 7.
    area.HPMin = area.HPMax = -4;
    c_->ApplyEffect(area);
    EXPECT_FLOAT_EQ(c_->HP, 5);
    Effect heal;
    heal.HPMin = heal.HPMax = 2;
    c_->ApplyEffect(heal);
    EXPECT_FLOAT_EQ(c_->HP, 7);
}

TEST_F(CombatTest, FloatingDamageNumberColours) {
    Duel();
    std::vector<std::pair<std::string, engine::Color>> texts;
    TextOverlay::onTextOverlayE.Add(Probe(), [&](const TextOverlay& t) { texts.emplace_back(t.msg, t.color); });
    // The five hits add up to 19, so the unit survives them all and each one raises its number.
    c_->HP = 100;
    for (float d : {3.0f, 3.5f, 6.0f, 6.5f, 0.0f}) c_->ApplyDamage(d, false);
    RunFor(0.6);
    const engine::Color yellow(1, 1, 0, 1), orange(1, 0.5f, 0, 1), red(1, 0, 0, 1);
    ASSERT_EQ(texts.size(), 5u);
    // Up to 3 is yellow, above 3 up to 6 is orange, and more is red. The colour follows the exact
    // damage, not the text: 6.5 prints as 6 yet is red. Halves round to the even number, so 3.5
    // prints 4.
    const std::vector<std::pair<std::string, engine::Color>> want = {
        {"3", yellow}, {"4", orange}, {"6", orange}, {"6", red}, {"0", yellow}};
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(texts[i].first, want[i].first) << i;
        EXPECT_EQ(texts[i].second, want[i].second) << i;
    }
}

// --- pushes ----------------------------------------------------------------------------------------------

class PushTest : public CombatTest {
  protected:
    void SetUp() override {
        BattleSpec spec;
        spec.factions = {{true, {"Units/Militiaman"}}, {false, {"Units/SkirmisherOrc", "Units/SkirmisherOrc"}}};
        // Without the AI no unit moves by itself, so positions change only through the test and
        // the push.
        spec.withAI = false;
        Build(spec);
        StartPlay();
        p_ = UnitsOf(0).at(0);
        c_ = UnitsOf(1).at(0);
        other_ = UnitsOf(1).at(1);
        p_->Recul = true;
        // Parked away from the row used by the pushes; tests that need a unit behind the target
        // move it there.
        Place(other_, 7, 5);
    }
    void Hit(float damage) {
        AttackInstance inst(p_, c_, false);
        // The damage is written in without Process, so no roll takes place and the push is tested
        // with a known hit.
        inst.damage = damage;
        c_->ApplyAttack(inst);
    }
    Unit* other_ = nullptr;
};

TEST_F(PushTest, PushMovesTheTargetOneTileAwayFromTheAttacker) {
    struct Case {
        int ac, ad, tc, td;
        // For the blocked row this is the target's starting tile.
        int wc, wd;  // expected tile of the target afterwards
        bool pushed;
    };
    for (const Case k : {Case{2, 2, 3, 2, 4, 2, true}, Case{2, 2, 2, 3, 2, 4, true},
                         // a ranged pusher three tiles away moves it one tile, not three
                         Case{0, 2, 3, 2, 4, 2, true},
                         // the board's edge
                         Case{6, 2, 7, 2, 7, 2, false}}) {
        Place(p_, k.ac, k.ad);
        Place(c_, k.tc, k.td);
        // HP is restored for each row so that the repeated hits never kill the target, which would
        // stop the push.
        c_->HP = 20;
        Hit(1);
        EXPECT_EQ(c_->tile.get(), At(k.wc, k.wd)) << k.ac << "," << k.ad << " -> " << k.tc << "," << k.td;
        EXPECT_EQ(c_->AreculeCeTour, k.pushed);
        // The link has to be right in both directions: the unit knows its tile and the tile holds
        // the unit.
        EXPECT_EQ(At(k.wc, k.wd)->unit.get(), c_);
    }
}

TEST_F(PushTest, UnwalkableTileBehindStopsThePush) {
    Place(p_, 2, 2);
    Place(c_, 3, 2);
    // The tile is empty but closed, so being free of units is not enough to be pushed onto.
    At(4, 2)->walkable = false;
    Hit(1);
    EXPECT_EQ(c_->tile.get(), At(3, 2));
}

TEST_F(PushTest, TargetKilledByTheHitIsNotPushedNorHurtsTheOneBehind) {
    Place(p_, 2, 2);
    Place(c_, 3, 2);
    Place(other_, 4, 2);
    // With this template and an armour of 0 the unit behind would be hurt if the push were tried,
    // so its unchanged HP shows that the death ended the sequence.
    p_->prefabID = 46;
    other_->Armure = 0;
    const float otherHP = other_->HP;
    c_->HP = 1;
    Hit(5);
    EXPECT_TRUE(c_->IsDestroyed());
    EXPECT_EQ(At(3, 2)->unit.get(), nullptr);
    EXPECT_FLOAT_EQ(other_->HP, otherHP);
}

TEST_F(PushTest, OccupiedTileBehindHurtsItsOccupantOnlyForTemplate46AndNeverHeals) {
    struct Case {
        int prefab;
        float armour;
        // The loss fits 5 less the occupant's armour: 5 - 2 is 3, while 5 - 7 is held at 0 so that
        // strong armour doesn't heal. Template 11 does no harm even against armour 0.
        float loss;
    };
    for (const Case k : {Case{46, 2, 3}, Case{46, 7, 0}, Case{11, 0, 0}}) {
        Place(p_, 2, 2);
        Place(c_, 3, 2);
        Place(other_, 4, 2);
        p_->prefabID = k.prefab;
        other_->Armure = k.armour;
        other_->HP = 10;
        c_->HP = 20;
        Hit(1);
        // An occupied tile blocks the push in each row, whether or not its occupant is hurt.
        EXPECT_EQ(c_->tile.get(), At(3, 2));
        EXPECT_FLOAT_EQ(other_->HP, 10 - k.loss) << k.prefab << " armour " << k.armour;
    }
}

}  // namespace
}  // namespace battle_test
