// Casting unit abilities: the player's and the computer's selection and cast, the ability shot, the effect
// routine by kind and target type, its random draws, and the gate holds given back by stopped routines.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "AbilityFixture.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"

namespace battle_test {
namespace {

using AT = UnitAbility::_AbilityType;
using TT = _TargetType;

UnitAbility Damage(TT target, int aoe, float hp) {
    UnitAbility a = Rec(30, target, true);
    a.aoeRange = aoe;
    a.HPMin = a.HPMax = hp;
    a.duration = 1;
    return a;
}

class CastingTest : public AbilityTest {
  protected:
    // Two player units and two computer units on a square board, on the player's turn.
    void SetUpSquare() {
        BattleSpec spec;
        spec.factions = {{true, {"Units/Militiaman", "Units/Militiaman"}},
                         {false, {"Units/SkirmisherOrc", "Units/SkirmisherOrc"}}};
        spec.withAI = false;
        Build(spec);
        gc_->enableCounter = false;
        StartPlay();
        p_ = UnitsOf(0).at(0);
        ally_ = UnitsOf(0).at(1);
        c_ = UnitsOf(1).at(0);
        c2_ = UnitsOf(1).at(1);
        Place(p_, 1, 2);
        Place(ally_, 1, 3);
        Place(c_, 3, 2);
        Place(c2_, 6, 5);
        GameControl::SelectUnit(p_);
        ASSERT_TRUE(RunUntil([] { return TurnControl::ClearToProceed(); }));
    }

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
    a.enableMoveAfterCast = a.enableAttackAfterCast = a.enableAbilityAfterCast = false;
    Give(p_, {a}, {21});
    int activated = 0, competence = 0, finMVT = 0, finCBT = 0;
    AbilityManagerUnit::onAbilityActivatedE.Add(this, [&] { activated++; });
    Unit::OnUnitCompetenceE.Add(this, [&](Unit*) { competence++; });
    Unit::onUnitFinDeMVTE.Add(this, [&](Unit*) { finMVT++; });
    Unit::onUnitFinDeCBTE.Add(this, [&](Unit*) { finCBT++; });
    const float ap = p_->AP;
    const float damage = p_->GetDamage();

    // With the gate held nothing happens.
    TurnControl::actionInProgress = 1;
    EXPECT_EQ(p_->SelectAbility(0), "Cannot use abilities");
    EXPECT_EQ(p_->AP, ap);
    EXPECT_EQ(p_->abilityList[0].useCount, 0);
    TurnControl::actionInProgress = 0;

    EXPECT_EQ(p_->SelectAbility(0), "");
    SettleEffects(p_);
    EXPECT_EQ(p_->AP, ap - 2);
    EXPECT_EQ(p_->abilityList[0].useCount, 1);
    EXPECT_EQ(p_->abilityList[0].currentCD.duration, 2);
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
    EXPECT_EQ(p_->SelectAbility(0), "Insufficient AP");
    EXPECT_EQ(p_->GetSelectedAbilityID(), 0);
    EXPECT_FALSE(gm_->targetMode);

    p_->AP = 10;
    EXPECT_EQ(p_->SelectAbility(0), "");
    EXPECT_TRUE(gm_->targetMode);
    EXPECT_TRUE(p_->requireTargetSelection);
    const float hp = c_->HP;
    gm_->targetModeTargetSelected(c_->tile.get());
    SettleEffects(p_);
    EXPECT_EQ(c_->HP, hp - 2);
    EXPECT_EQ(p_->AP, 6);
    EXPECT_EQ(p_->GetSelectedAbilityID(), -1);
    EXPECT_FALSE(gm_->targetMode);
}

TEST_F(CastingTest, TheComputersCastSkipsThePlayersEventsAndRefusesOnThePlayersTurn) {
    SetUpSquare();
    UnitAbility a = Rec(21, TT::FriendlyUnit, false);
    a.enableAttackAfterCast = false;
    Give(c_, {a}, {21});
    EXPECT_EQ(c_->AISelectAbility(0), "erreur, ca n'est pas au tour de l'Ai de jouer");
    EXPECT_EQ(c_->GetSelectedAbilityID(), -1);
    GameControl::EndTurn();
    ASSERT_FALSE(FactionManager::IsPlayerTurn());
    int competence = 0, finCBT = 0;
    Unit::OnUnitCompetenceE.Add(this, [&](Unit*) { competence++; });
    Unit::onUnitFinDeCBTE.Add(this, [&](Unit*) { finCBT++; });
    EXPECT_EQ(c_->AISelectAbility(0), "");
    EXPECT_FALSE(gm_->targetMode);
    c_->AIAbilityTargetSelected(c_->tile.get());
    c_->ClearSelectedAbility();
    SettleEffects(c_);
    EXPECT_EQ(c_->abilityList[0].useCount, 1);
    EXPECT_EQ(c_->attackRemain, 0);
    EXPECT_EQ(c_->UtilisationRage, -1);
    EXPECT_EQ(competence, 0);
    EXPECT_EQ(finCBT, 0);
}

TEST_F(CastingTest, AShotFromThreePointsFiresThreeTimesAndAppliesOnce) {
    SetUpSquare();
    for (int i = 0; i < 2; ++i) p_->shootPointList.emplace_back(engine::CreateObject("sp", &p_->transform()));
    UnitAbility a = Damage(TT::HostileUnit, 0, -2);
    a.shoot = true;
    a.shootObject = {"Shots/Arrow"};
    Give(p_, {a}, {30});
    const float hp = c_->HP;
    const engine::RandomState before = engine::Random::GetState();
    p_->selectedAbilityID = 0;
    p_->AbilityTargetSelected(c_->tile.get());
    // The shot's one draw when it is ordered.
    EXPECT_EQ(DrawsSince(before), 1);
    int maxGate = 0;
    ASSERT_TRUE(RunUntil([&] {
        maxGate = std::max(maxGate, TurnControl::actionInProgress);
        return c_->HP != hp && TurnControl::ClearToProceed();
    }, 600));
    RunFor(1);
    EXPECT_EQ(c_->HP, hp - 2);
    EXPECT_GE(maxGate, 3);
    EXPECT_EQ(TurnControl::actionInProgress, 0);
}

struct AreaCase {
    const char* name;
    TT type;
    // Receivers by label: A ally, F foe, G frozen foe, H frozen ally, T the target's foe.
    const char* receivers;
};

class AreaTest : public CastingTest, public ::testing::WithParamInterface<AreaCase> {};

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
    for (const auto& t : gm_->grid.tileList)
        if (!centre && GridManager::GetTilesWithinDistance(t.get(), 2, false, false).size() == 18) centre = t.get();
    ASSERT_NE(centre, nullptr);
    const TileList ring = GridManager::GetTilesWithinDistance(centre, 1, false, false);
    ASSERT_EQ(ring.size(), 6u);
    Tile* far = nullptr;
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
    Unit::OnUnitProcessEffectsE.Add(this, [&](Unit* u) {
        for (auto [k, w] : who)
            if (w == u) order += k;
    });
    const engine::RandomState before = engine::Random::GetState();
    caster->selectedAbilityID = 0;
    caster->AbilityTargetSelected(centre);
    EXPECT_EQ(order, c.receivers);
    EXPECT_EQ(DrawsSince(before), static_cast<int>(order.size()));
    for (auto [k, u] : who) {
        const bool received = order.find(k) != std::string::npos;
        // Frozen units are given the effect but take no damage.
        EXPECT_EQ(u->HP, hp[u] - (received && !u->Freeze ? 1.0f : 0.0f)) << k;
    }
    const bool tiles = c.type == TT::AllTile;
    for (const auto& t : ring) EXPECT_EQ(t->effectList.size(), tiles ? 1u : 0u);
    EXPECT_EQ(centre->effectList.size(), tiles ? 1u : 0u);
}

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
    AbilityManagerUnit::onUnitFinDeTELEPORTATIONE.Add(this, [&](Unit* u) { arrived.push_back(u); });
    Tile* from = p_->tile.get();
    p_->selectedAbilityID = 0;
    p_->AbilityTargetSelected(At(4, 4));
    SettleEffects(p_);
    EXPECT_EQ(p_->tile.get(), At(4, 4));
    EXPECT_EQ(At(4, 4)->unit.get(), p_);
    EXPECT_FALSE(from->unit);
    EXPECT_EQ(arrived, std::vector<Unit*>{p_});
    EXPECT_EQ(GameControl::selectedUnit.get(), p_);

    engine::LogCapture log;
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
    EXPECT_EQ(theirs->unit.get(), p_);
    EXPECT_EQ(mine->unit.get(), c_);
    EXPECT_EQ(p_->tile.get(), theirs);
    EXPECT_EQ(c_->tile.get(), mine);

    engine::LogCapture log;
    p_->selectedAbilityID = 0;
    p_->AbilityTargetSelected(At(5, 5));
    SettleEffects(p_);
    EXPECT_EQ(p_->tile.get(), theirs);
    EXPECT_EQ(log.Count(engine::LogLevel::Info), 1u);
}

TEST_F(CastingTest, ASummonJoinsTheCastersFactionWithItsOwnAbilities) {
    SetUpSquare();
    AbilityManagerUnit::unitAbilityDBList = {Rec(19, TT::Tile)};
    UnitAbility a = Rec(10, TT::Tile);
    a.type = AT::SpawnNew;
    a.spawnUnit = {"Units/Scout"};
    p_->abilityIDList = {10};
    AbilityManagerUnit::unitAbilityDBList.push_back(a);
    p_->InitUnitAbility();
    ASSERT_EQ(p_->abilityList.size(), 1u);
    std::vector<Unit*> spawned;
    AbilityManagerUnit::OnSpawnNewUnitE.Add(this, [&](Unit* u) { spawned.push_back(u); });
    p_->selectedAbilityID = 0;
    p_->AbilityTargetSelected(At(2, 2));
    SettleEffects(p_);
    ASSERT_EQ(spawned.size(), 1u);
    Unit* u = spawned[0];
    EXPECT_EQ(u->factionID, 0);
    EXPECT_FALSE(u->isAIUnit);
    EXPECT_EQ(At(2, 2)->unit.get(), u);
    EXPECT_EQ(UnitsOf(0).size(), 3u);
    ASSERT_EQ(u->abilityList.size(), 1u);
    EXPECT_EQ(u->abilityList[0].prefabID, 19);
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
    PerkManager::UnitAbilityModifierFor(41).duration = 1;
    PerkManager::UnitAbilityModifierFor(41).aoeRange = 1;
    Give(p_, {a}, {41});
    p_->selectedAbilityID = 0;
    p_->AbilityTargetSelected(At(5, 3));
    SettleEffects(p_);
    TileList area = GridManager::GetTilesWithinDistance(At(5, 3), 2, false, false);
    area.emplace_back(At(5, 3));
    for (const auto& t : area) EXPECT_EQ(t->forcedVisible.duration, 3) << t->x << "," << t->z;
    EXPECT_EQ(At(5, 0)->forcedVisible.duration, 0);
}

TEST_F(CastingTest, ARewindSkipsATimeFrozenTarget) {
    SetUpSquare();
    UnitAbility a = Rec(4, TT::AllUnit);
    a.type = AT::Rewind;
    Give(p_, {a}, {4});
    std::vector<Unit*> rewound;
    AbilityManagerUnit::OnCibleBackTimeE.Add(this, [&](Unit* u) { rewound.push_back(u); });
    c_->Freeze = true;
    for (Unit* target : {c_, ally_}) {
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
    engine::DestroyImmediate(p_->object());
    RunFor(1);
    EXPECT_EQ(c_->HP, hp);
}

enum class Held { Walk, Attack, Counter, AbilityShot };
struct GuardCase {
    const char* name;
    Held routine;
    bool destroy;
};

class GateGuardTest : public CastingTest, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(GateGuardTest, AStoppedRoutineGivesItsHoldBack) {
    const GuardCase& c = GetParam();
    SetUpSquare();
    gc_->enableCounter = true;
    Place(c_, 2, 2);
    Unit* stopped = p_;
    switch (c.routine) {
        case Held::Walk: p_->Move(At(1, 5)); break;
        case Held::Attack: p_->Attack(c_); break;
        case Held::Counter:
            c_->counterRemain = 1;
            p_->Attack(c_);
            stopped = c_;
            break;
        case Held::AbilityShot: {
            UnitAbility a = Damage(TT::HostileUnit, 0, -1);
            a.shoot = true;
            Give(p_, {a}, {30});
            p_->selectedAbilityID = 0;
            p_->AbilityTargetSelected(c_->tile.get());
            break;
        }
    }
    ASSERT_TRUE(RunUntil([] { return TurnControl::actionInProgress > 0; }, 10));
    if (c.destroy)
        engine::DestroyImmediate(stopped->object());
    else
        stopped->object()->SetActive(false);
    ASSERT_TRUE(RunUntil([] { return TurnControl::actionInProgress == 0 && TurnControl::counterInProgress == 0; }, 600));
}

INSTANTIATE_TEST_SUITE_P(Routines, GateGuardTest,
                         ::testing::Values(GuardCase{"WalkDestroyed", Held::Walk, true},
                                           GuardCase{"WalkDisabled", Held::Walk, false},
                                           GuardCase{"AttackDestroyed", Held::Attack, true},
                                           GuardCase{"AttackDisabled", Held::Attack, false},
                                           GuardCase{"CounterDestroyed", Held::Counter, true},
                                           GuardCase{"CounterDisabled", Held::Counter, false},
                                           GuardCase{"ShotDestroyed", Held::AbilityShot, true},
                                           GuardCase{"ShotDisabled", Held::AbilityShot, false}),
                         [](const ::testing::TestParamInfo<GuardCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace battle_test
