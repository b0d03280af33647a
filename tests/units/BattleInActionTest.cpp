// The battle scene headless with its own unit templates and shots: a player unit walks, attacks and is
// answered with shots in flight, a unit dies and frees its tile, and every event fires by its name.
#include <gtest/gtest.h>

#include "tests/units/CombatFixture.h"
#include "units/ShootObject.h"

namespace battle_test {
namespace {

// Returns the first neighbour with no unit on it that is not besides, or null when there is none,
// which is why the callers assert on the result. A null besides excludes nothing.
Tile* FreeNeighbour(Tile* of, Tile* besides) {
    for (const auto& n : of->GetNeighbourList(true))
        if (n && !n->unit && n.get() != besides) return n.get();
    return nullptr;
}

TEST_F(CombatTest, PlayerUnitWalksAttacksIsCounteredAndAUnitDies) {
    ASSERT_TRUE(engine_.scenes().LoadNow("BatailleTest"));
    StartPlay();
    ASSERT_TRUE(FactionManager::IsPlayerTurn());
    std::vector<std::string> events;
    Unit::onUnitTileMVTE.Add(Probe(), [&](Unit*, Tile*) { events.push_back("onUnitTileMVTE"); });
    Unit::onUnitFinDeMVTE.Add(Probe(), [&](Unit*) { events.push_back("onUnitFinDeMVTE"); });
    Unit::onUnitFinDeCBTE.Add(Probe(), [&](Unit*) { events.push_back("onUnitFinDeCBTE"); });
    Unit::onUnitDestroyedE.Add(Probe(), [&](Unit*) { events.push_back("onUnitDestroyedE"); });
    Unit::onUnitSelectedE.Add(Probe(), [&](Unit*) { events.push_back("onUnitSelectedE"); });

    Unit* p = FactionManager::GetAllUnitsOfFaction(0).at(0).get();
    Unit* c = FactionManager::GetAllUnitsOfFaction(1).at(0).get();
    Tile* step = FreeNeighbour(p->tile.get(), nullptr);
    ASSERT_NE(step, nullptr);
    Tile* front = FreeNeighbour(step, p->tile.get());
    ASSERT_NE(front, nullptr);
    // The foe is set next to the tile the player unit will walk to, so once the walk is over it
    // stands within the attack range of 1 given below.
    c->SetNewTile(front);
    c->HP = 100;
    c->counterRemain = 1;
    c->attackRange = 1;
    Tile* start = p->tile.get();

    p->Move(step);
    // Reaching the tile is not enough: the gate must be clear too, so that the attack below does
    // not start while the walk is still in progress.
    ASSERT_TRUE(RunUntil([&] { return p->tile.get() == step && TurnControl::ClearToProceed(); }, 600));
    EXPECT_EQ(start->unit.get(), nullptr);
    EXPECT_EQ(step->unit.get(), p);

    const float pHP = p->HP;
    p->AP = p->GetFullAP();
    p->attackRemain = 1;
    p->Attack(c);
    bool shotsInFlight = false;
    // The loop steps by hand because flying shots exist for a few frames and have to be looked for
    // after each step. It ends once the counter has hurt the player unit and the gate is clear, or
    // after 900 steps of 1/60 s, which is 15 seconds.
    for (int f = 0; f < 900 && !(p->HP < pHP && TurnControl::ClearToProceed()); ++f) {
        engine_.Step(1.0 / 60.0);
        shotsInFlight = shotsInFlight || !engine::FindObjectsOfType<ShootObject>().empty();
    }
    EXPECT_TRUE(shotsInFlight);
    EXPECT_LT(c->HP, 100);
    EXPECT_LT(p->HP, pHP) << "countered";

    const std::size_t computerUnits = FactionManager::GetAllUnitsOfFaction(1).size();
    Unit* victim = FactionManager::GetAllUnitsOfFaction(1).at(1).get();
    Tile* victimTile = victim->tile.get();
    engine::Ref<Unit> ref(victim);
    // One point more than the remaining HP kills the unit whatever its health. The tile is checked
    // before another frame runs, so it has to be freed within this call, while the object may last
    // until the RunFor below.
    victim->ApplyDamage(victim->HP + 1, false);
    EXPECT_EQ(victimTile->unit.get(), nullptr);
    RunFor(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(FactionManager::GetAllUnitsOfFaction(1).size(), computerUnits - 1);

    // Looks for presence alone; the order and number of the events are left open.
    for (const char* name : {"onUnitTileMVTE", "onUnitFinDeMVTE", "onUnitFinDeCBTE", "onUnitDestroyedE",
                             "onUnitSelectedE"})
        EXPECT_NE(std::find(events.begin(), events.end(), name), events.end()) << name;
}

}  // namespace
}  // namespace battle_test
