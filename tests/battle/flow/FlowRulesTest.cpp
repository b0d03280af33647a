// The controller's rules and selection, deployment start, and the faction manager's bookkeeping.
#include <gtest/gtest.h>

#include "battle/board/LayerManager.h"
#include "battle/flow/BattleFixture.h"
#include "platform/SceneLoader.h"
#include "scripted/SupportBatailles.h"
#include "scripted/tutorial/Tutorial_script.h"
#include "units/DurationCounter.h"

namespace battle_test {
namespace {

// Checks single rules of the controller, the faction manager and the scripted helpers on small
// battles built in code. Most tests build this shared duel of two player units against one
// computer unit, then change a field or call one rule directly. StartPlay is called only where the
// rule needs a running battle. There is no AI manager, so no computer turn interferes, and
// settings not named here keep their defaults, such as the 8 by 6 square board. A test that needs
// another setup copies the spec first, because this one is shared.
const BattleSpec kDuel{.factions = {{true, {"Units/Militiaman", "Units/Bowman"}}, {false, {"Units/SkirmisherOrc"}}},
                       .withAI = false};

TEST_F(BattleTest, SceneValuesStayWhenTheRulesAssetIsNotUsed) {
    Build(kDuel);
    EXPECT_FALSE(gc_->enableCounter);
    EXPECT_FLOAT_EQ(gc_->flankingBonus, 0.5f);
    EXPECT_FALSE(fm_->generateUnitOnStart);
    // The limit is applied on reading: the field holds 0.8, but the getter returns 0.5.
    gc_->peekFactor = 0.8f;
    EXPECT_FLOAT_EQ(GameControl::GetPeekFactor(), 0.5f);
    gc_->useAPForAttack = false;
    EXPECT_FLOAT_EQ(GameControl::GetCounterAPMultiplier(), 0);
}

TEST_F(BattleTest, ManualDeploymentOpensItsPhaseAQuarterSecondAfterTheStart) {
    // Recording starts before Build, so an intro or start event raised during creation would be
    // caught too. The empty list at the end shows that manual deployment raised neither.
    Record();
    bool opened = false;
    FactionManager::onUnitDeploymentPhaseE.Add(Probe(), [&opened](bool start) { opened = start; });
    BattleSpec spec = kDuel;
    spec.manualDeployment = true;
    Build(spec);
    EXPECT_TRUE(FactionManager::RequireManualUnitDeployment());
    EXPECT_EQ(fm_->deployingFactionID, 0);
    // Units waiting for manual deployment already exist, but they are inactive and parked far
    // above the board until they are placed.
    EXPECT_EQ(fm_->factionList[0].startingUnitList.size(), 2u);
    EXPECT_FALSE(fm_->factionList[0].startingUnitList[0]->object()->activeSelf());
    EXPECT_FLOAT_EQ(fm_->factionList[0].startingUnitList[0]->transform().position().y, 99999);

    engine_.Step(1.0 / 60.0);  // the controller starts on the first frame
    // This brings the wait to 0.2 s, still short of the quarter second; the next step makes it 0.3
    // s and opens the phase.
    engine_.Step(0.2);
    EXPECT_EQ(GameControl::GetGamePhase(), _GamePhase::Initialization);
    engine_.Step(0.1);
    EXPECT_EQ(GameControl::GetGamePhase(), _GamePhase::UnitDeployment);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(events_.empty());
}

TEST_F(BattleTest, SelectingATileWithoutAUnitChangesNothing) {
    Build(kDuel);
    StartPlay();
    Unit* selected = GameControl::selectedUnit.get();
    ASSERT_NE(selected, nullptr);
    // Column 4 lies outside both deployment areas, which cover columns 0-1 and 6-7, so this tile
    // has no unit.
    GameControl::SelectUnit(At(4, 3));
    EXPECT_EQ(GameControl::selectedUnit.get(), selected);
}

TEST_F(BattleTest, SelectingAPlayerUnitAnnouncesItAndAComputerUnitClearsTheSelection) {
    Build(kDuel);
    StartPlay();
    std::vector<Unit*> announced;
    Unit::onUnitSelectedE.Add(Probe(), [&announced](Unit* u) { announced.push_back(u); });
    Unit* bowman = UnitsOf(0)[1];
    GameControl::SelectUnit(bowman->tile.get());
    EXPECT_EQ(GameControl::selectedUnit.get(), bowman);
    EXPECT_EQ(announced.back(), bowman);
    // Clearing the selection is announced as well: listeners receive a null unit, so a handler of
    // this event must accept null.
    GameControl::SelectUnit(UnitsOf(1)[0]);
    EXPECT_EQ(GameControl::selectedUnit.get(), nullptr);
    EXPECT_EQ(announced.back(), nullptr);
}

TEST_F(BattleTest, SelectingTheLastDestroyedComputerUnitEndsTheBattleForThePlayer) {
    Build(kDuel);
    StartPlay();
    Record();
    Unit* orc = UnitsOf(1)[0];
    Effect lethal;
    lethal.HPMin = lethal.HPMax = -1000;
    orc->ApplyEffect(lethal);
    // The events of the death itself are dropped here, so the game over checked below can only
    // come from the selection.
    events_.clear();
    GameControl::SelectUnit(orc);
    EXPECT_EQ(events_, (std::vector<std::string>{"message:GameOver", "gameOver:0"}));
}

TEST_F(BattleTest, UnitsThatJoinLaterAreNotCountedInARound) {
    Build(kDuel);
    StartPlay();
    ASSERT_EQ(FactionManager::GetTotalUnitCount(), 3);
    Unit* reinforcement = engine::Instantiate("Units/LancerOrc")->GetComponent<Unit>();
    // The total was 3 when play began and stays 3 although faction 1 now lists two units.
    FactionManager::InsertUnit(reinforcement, 1);
    EXPECT_TRUE(reinforcement->isAIUnit);
    EXPECT_EQ(FactionManager::GetTotalUnitCount(), 3);
    EXPECT_EQ(UnitsOf(1).size(), 2u);

    // Removing an uncounted unit must not lower the total either. Otherwise it would fall to 2
    // here and the three original units would take it to -1 instead of 0.
    reinforcement->DestructionUnite();
    EXPECT_EQ(FactionManager::GetTotalUnitCount(), 3);
    for (Unit* u : UnitsOf(0)) u->DestructionUnite();
    UnitsOf(1)[0]->DestructionUnite();
    EXPECT_EQ(FactionManager::GetTotalUnitCount(), 0);
    // Rounds keep a length of at least one turn.
    TurnControl::instance->turnMode = _TurnMode::UnitPerTurn;
    EXPECT_EQ(DurationCounter::TurnsPerRound(), 1);
}

TEST_F(BattleTest, AUnitJoiningThePlayersSideIsPlayerControlled) {
    Build(kDuel);
    Unit* u = engine::Instantiate("Units/Horseman")->GetComponent<Unit>();
    // Set to the wrong value on purpose, so the insertion has to correct it rather than leave it
    // alone.
    u->isAIUnit = true;
    std::vector<Unit*> inserted;
    FactionManager::onInsertUnitE.Add(Probe(), [&inserted](Unit* v) { inserted.push_back(v); });
    FactionManager::InsertUnit(u, 0);
    EXPECT_FALSE(u->isAIUnit);
    EXPECT_EQ(u->factionID, 0);
    EXPECT_EQ(inserted, (std::vector<Unit*>{u}));
}

TEST_F(BattleTest, APlayerUnitWakesHostilesThatCanSeeItEvenOutOfAttackRange) {
    Build(kDuel);
    StartPlay();
    Unit* orc = UnitsOf(1)[0];
    Unit* bowman = UnitsOf(0)[1];
    orc->trigger = false;
    // Sight is one short of the distance, then equal to it, which shows that the limit is
    // inclusive. At a distance of 6, a sight of 5 leaves the orc asleep and 6 wakes it. The sides
    // stand at least five columns apart, well beyond the attack range of 1 set below.
    orc->sight = GridManager::GetDistance(bowman->tile.get(), orc->tile.get(), false) - 1;
    FactionManager::UpdateHostileUnitTriggerStatus(bowman);
    EXPECT_FALSE(orc->trigger);
    orc->sight += 1;
    bowman->attackRange = 1;
    FactionManager::UpdateHostileUnitTriggerStatus(bowman);
    EXPECT_TRUE(orc->trigger);
}

TEST_F(BattleTest, UnderFogComputerUnitsOnUnseenTilesArePlacedHidden) {
    Build(kDuel);
    // Fog of war on and every tile unseen, then the same armies placed again.
    gc_->enableFogOfWar = true;
    for (const auto& t : gm_->grid.tileList) t->visible = false;
    for (Faction& f : fm_->factionList) {
        for (const auto& u : f.allUnitList) {
            // The tile's link is cleared first, because it is reached through the unit's own link,
            // which the next line drops. Tiles left occupied would not be free for the second
            // placement.
            u->tile->unit.reset();
            u->tile.reset();
            f.startingUnitList.push_back(u);
        }
        // Cleared after the loop, since the loop is still walking this list; the units now wait in
        // the starting list, as they did before their first placement.
        f.allUnitList.clear();
    }
    fm_->AutoDeployFaction(0);
    fm_->AutoDeployFaction(1);
    // Only the computer's units go to the hidden layer; the player's stay on the normal one,
    // although every tile was marked unseen.
    for (const auto& u : fm_->deployedUnitList)
        EXPECT_EQ(u->object()->layer(),
                  u->factionID == 1 ? LayerManager::GetLayerUnitInvisible() : LayerManager::GetLayerUnit())
            << u->unitName;
}

TEST_F(BattleTest, TheToolboxWakesASleepingUnit) {
    Build(kDuel);
    SupportBatailles* support = engine::SceneObject::Find("Vyrn_HexGrid")->AddComponent<SupportBatailles>();
    EXPECT_TRUE(support->NoSommeil);
    Unit* u = UnitsOf(0)[0];
    Effect sleep;
    sleep.prefabID = 5;
    sleep.duration = 2;
    sleep.stun = 2;
    u->ApplyEffect(sleep);
    // Sleep has two parts here, the stun effect and this flag. Waking must undo both, so the
    // checks cover the flag, the stun count and the effect list.
    u->sommeil = true;
    std::vector<Unit*> woken;
    SupportBatailles::onUnitReveilleeE.Add(Probe(), [&woken](Unit* v) { woken.push_back(v); });
    support->ReveilSommeil(u);
    SupportBatailles::onUnitReveilleeE.Remove(Probe());
    EXPECT_FALSE(u->sommeil);
    EXPECT_EQ(u->stunned, 0);
    EXPECT_TRUE(u->effectList.empty());
    EXPECT_EQ(woken, (std::vector<Unit*>{u}));
}

TEST_F(BattleTest, AnEmptyTutorialListAllowsEveryTile) {
    Build(kDuel);
    Tutorial_script* tuto = engine::SceneObject::Find("Vyrn_HexGrid")->AddComponent<Tutorial_script>();
    EXPECT_TRUE(tuto->GetTilesAutorisees().empty());
    // The tile is added after the first read, so the second read must reflect the current list and
    // not one fixed at creation.
    tuto->ListeTilesAutorisees.emplace_back(At(0, 0));
    EXPECT_EQ(tuto->GetTilesAutorisees().size(), 1u);
}

}  // namespace
}  // namespace battle_test
