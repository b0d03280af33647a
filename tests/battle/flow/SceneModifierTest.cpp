// The demonstration scene modifiers on a small battle: what they change and when.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/flow/BattleFixture.h"
#include "battle/flow/SceneModifier_CoverSystem.h"
#include "battle/flow/SceneModifier_FogOfWar.h"
#include "battle/flow/SceneModifier_JRPG.h"
#include "platform/Quaternion.h"

namespace battle_test {
namespace {

// Two player units and one enemy with no opponent logic, so that nothing but the modifier changes
// the stats under test.
const BattleSpec kDuel{
    .factions = {{true, {"Units/Militiaman", "Units/Bowman"}}, {false, {"Units/SkirmisherOrc"}}},
    .withAI = false};

// Plain pointers in the order of the faction manager's list; they do not own the units and are
// valid only while those exist.
std::vector<Unit*> All() {
    std::vector<Unit*> out;
    for (const auto& u : FactionManager::GetAllUnit()) out.push_back(u.get());
    return out;
}

// Gives the units known values that differ from what the modifiers set, so that a changed stat and
// an untouched one can be told apart whatever the templates contain.
void Stir(const std::vector<Unit*>& units) {
    for (Unit* u : units) {
        u->movePerTurn = 1;
        u->moveRemain = 1;
        u->moveRange = 5;
        u->attackRange = 2;
        u->sight = 7;
    }
}

TEST_F(BattleTest, CoverSystemModifierGivesTwoMovesThreeFramesAfterTheDeploymentEnds) {
    Build(kDuel);
    engine::CreateObject("Modifier")->AddComponent<SceneModifier_CoverSystem>();
    // One frame lets the modifier start before the deployment event is raised.
    Frames(1);
    const std::vector<Unit*> units = All();
    ASSERT_EQ(units.size(), 3u);
    Stir(units);

    // Raising the event with true marks the beginning of the deployment. Five frames, more than
    // the modifier's delay, must pass without effect.
    FactionManager::onUnitDeploymentPhaseE.Raise(true);
    Frames(5);
    EXPECT_EQ(units[0]->movePerTurn, 1);

    FactionManager::onUnitDeploymentPhaseE.Raise(false);
    // The end of the deployment starts a three-frame wait: after two frames the units still have
    // one move, and after the third they have two.
    Frames(2);
    EXPECT_EQ(units[0]->movePerTurn, 1);
    Frames(1);
    for (Unit* u : units) {
        EXPECT_EQ(u->movePerTurn, 2) << u->unitName;
        EXPECT_EQ(u->moveRemain, 2) << u->unitName;
        EXPECT_EQ(u->moveRange, 5) << u->unitName;
    }
}

TEST_F(BattleTest, FogOfWarModifierShortensMovesAndSightWhenTheDeploymentEnds) {
    Build(kDuel);
    engine::CreateObject("Modifier")->AddComponent<SceneModifier_FogOfWar>();
    Frames(1);
    const std::vector<Unit*> units = All();
    Stir(units);

    FactionManager::onUnitDeploymentPhaseE.Raise(true);
    EXPECT_EQ(units[0]->sight, 7);
    // Unlike the cover modifier, this one acts inside the event call, so the stats are checked
    // without playing a frame.
    FactionManager::onUnitDeploymentPhaseE.Raise(false);
    for (Unit* u : units) {
        EXPECT_EQ(u->moveRange, 3) << u->unitName;
        EXPECT_EQ(u->sight, 4) << u->unitName;
        EXPECT_EQ(u->movePerTurn, 1) << u->unitName;
    }
}

TEST_F(BattleTest, JrpgModifierSetsRangesHeadingsAbilitiesAndTheEndRecords) {
    auto load = std::make_shared<Data::Records>();
    for (const char* t : {"Units/Militiaman", "Units/Bowman"}) {
        DataUnit d;
        d.unit = {t};
        load->push_back(d);
    }
    // The records in load slot 0 supply the player's faction, whose own unit list is left empty
    // below. Two records and the enemy from kDuel make the three units asserted later.
    Data::SetLoadData(0, load);
    BattleSpec spec = kDuel;
    spec.factions[0] = {true, {}, true, 0};
    Build(spec);
    engine::CreateObject("Modifier")->AddComponent<SceneModifier_JRPG>();

    const std::vector<Unit*> units = All();
    ASSERT_EQ(units.size(), 3u);
    Stir(units);
    for (Unit* u : units) {
        // Pitch and roll are deliberately not zero: the modifier must replace the yaw of 77 alone
        // and keep the 10 and the 5.
        u->transform().SetRotation(engine::Quaternion::Euler(10, 77, 5));
        u->abilityIDList = {4, 9, 12, 21, 15};
        for (const char* name : {"Teleport", "Heal", "Battle Scanner", "Rage", "Tactical Charge"}) {
            UnitAbility a;
            a.name = name;
            u->abilityList.push_back(a);
        }
    }
    // Clears the end slot, so that records found there afterwards can only have been put there
    // during the frames that follow.
    Data::SetEndData(0, nullptr);

    // Its start comes with the first frame; three frames later it acts.
    Frames(3);
    EXPECT_EQ(units[0]->attackRange, 2);
    EXPECT_EQ(units[0]->abilityList.size(), 5u);
    Frames(1);
    for (Unit* u : units) {
        SCOPED_TRACE(u->unitName);
        EXPECT_EQ(u->moveRange, 0);
        EXPECT_EQ(u->attackRange, 12);
        // The two sides get yaws 180 degrees apart, 30 for the player's faction and -150 for the
        // other, so they face opposite ways.
        const float yaw = u->factionID == 0 ? 30.0f : -150.0f;
        EXPECT_LT(engine::Quaternion::Angle(u->transform().rotation(), engine::Quaternion::Euler(10, yaw, 5)),
                  0.01f);
        std::vector<std::string> names;
        for (const UnitAbility& a : u->abilityList) names.push_back(a.name);
        // Of the five abilities, Teleport, Battle Scanner and Tactical Charge are taken out, and
        // the other two keep their order.
        EXPECT_EQ(names, (std::vector<std::string>{"Heal", "Rage"}));
        // The ID list keeps every ability: the rage rule finds the Rage by its template number.
        EXPECT_EQ(u->abilityIDList.size(), 5u);
    }
    EXPECT_EQ(units[0]->factionID, 0);
    EXPECT_EQ(units[2]->factionID, 1);
    EXPECT_EQ(Data::GetEndData(0), Data::GetLoadData(0));
    // Two null pointers would also pass the equality above, so this shows that records really are
    // there and guards the size check below.
    ASSERT_NE(Data::GetEndData(0), nullptr);
    EXPECT_EQ(Data::GetEndData(0)->size(), 2u);
}

}  // namespace
}  // namespace battle_test
