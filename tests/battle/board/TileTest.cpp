/*
 * Builds small boards and checks a tile through its public state: material, visibility, obstacle,
 * walls and effects. Turns are driven by raising the turn event by hand, and subscriber counts
 * show whether a tile still listens. Reveals and effects are counted in rounds, so those tests
 * first set up two factions, which makes two ticks one round. Wall tests use strips one tile wide,
 * where a blocked step cannot be walked around and the path distance turns to -1.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "battle/board/AStar.h"
#include "battle/board/BoardFixture.h"
#include "battle/board/LayerManager.h"
#include "battle/board/Tile.h"
#include "platform/Log.h"
#include "platform/Renderer.h"
#include "units/EffectTracker.h"
#include "units/TextOverlay.h"

namespace board_test {
namespace {

// Adds what the tile tests share to the board fixture. TwoFactions has to run before ticks are
// counted as rounds.
class TileTest : public BoardTest {
  protected:
    engine::MaterialPtr Shown(const Tile* t) const {
        return t->GetComponent<engine::Renderer>()->sharedMaterial();
    }
    // Only the event is raised. No turn control runs, so nothing but the subscribers reacts.
    void Tick() { GameControl::onIterateTurnE.Raise(); }
    // Two factions taking turns freely: a round is two turns.
    void TwoFactions() {
        FactionManager* fm = engine::CreateObject("FactionManager")->AddComponent<FactionManager>();
        fm->factionList.resize(2);
        fm->factionList[0].ID = 0;
        fm->factionList[0].isPlayerFaction = true;
        fm->factionList[1].ID = 1;
    }
};

TEST_F(TileTest, StatesShowTheirMaterials) {
    Make({.type = _TileType::Hex, .width = 3, .length = 3});
    Tile* t = Tiles()[3].get();
    // Default comes last so that the normal material has to be restored from another one, not
    // merely left over from the start.
    const std::pair<_TileState, engine::MaterialPtr> cases[] = {
        {_TileState::Selected, gm_->hexMatSelected}, {_TileState::Walkable, gm_->hexMatWalkable},
        {_TileState::Hostile, gm_->hexMatHostile},   {_TileState::Range, gm_->hexMatRange},
        {_TileState::Default, gm_->hexMatNormal},
    };
    for (const auto& [state, mat] : cases) {
        t->SetState(state);
        EXPECT_EQ(t->GetState(), state);
        EXPECT_EQ(Shown(t), mat);
    }
    t->Select();
    EXPECT_EQ(Shown(t), gm_->hexMatSelected);
}

TEST_F(TileTest, AHiddenTileShowsFogUntilAStateAsksForAnotherMaterial) {
    Make({.type = _TileType::Square, .width = 3, .length = 3});
    Tile* t = At(1, 1);
    Unit* u = PlaceUnit(t);
    // A child object shows that the layer change reaches below the unit's root.
    engine::SceneObject* part = engine::CreateObject("Part", &u->transform());
    t->SetVisible(false);
    EXPECT_EQ(Shown(t), gm_->sqMatInvisible);
    EXPECT_EQ(u->object()->layer(), LayerManager::GetLayerUnitInvisible());
    EXPECT_EQ(part->layer(), LayerManager::GetLayerUnitInvisible());
    // Default asks for no highlight, so the fog stays. Walkable below does ask for one and wins
    // over the fog even while the tile is hidden.
    t->SetState(_TileState::Default);
    EXPECT_EQ(Shown(t), gm_->sqMatInvisible);
    t->SetState(_TileState::Walkable);
    EXPECT_EQ(Shown(t), gm_->sqMatWalkable);
    t->SetVisible(true);
    // Revealing the tile must not wipe a highlight set while it was hidden.
    EXPECT_EQ(Shown(t), gm_->sqMatWalkable);
    EXPECT_EQ(part->layer(), LayerManager::GetLayerUnit());
}

TEST_F(TileTest, ForcedRevealIgnoresHidingAndEndsWithTheSidesView) {
    Rules().enableFogOfWar = true;
    TwoFactions();
    // A single row puts the tile exactly 8 steps from the scout: sight 2 falls short and sight 8
    // just reaches it.
    Make({.type = _TileType::Square, .width = 9, .length = 1});
    Tile* t = At(8, 0);
    Unit* scout = PlaceUnit(At(0, 0));
    scout->sight = 2;
    FactionManager::instance->factionList[0].allUnitList.emplace_back(scout);
    t->SetVisible(false);
    t->ForceVisible(1);
    EXPECT_TRUE(t->IsVisible());
    // While the reveal lasts, hiding has no effect.
    t->SetVisible(false);
    EXPECT_TRUE(t->IsVisible());
    Tick();
    EXPECT_TRUE(t->IsVisible());
    Tick();  // the round is over: the scout is too far to see the tile
    EXPECT_FALSE(t->IsVisible());
    // The tile stops listening once its reveal has run out.
    EXPECT_FALSE(GameControl::onIterateTurnE.HasSubscribers());

    scout->sight = 8;
    t->ForceVisible(1);
    Tick();
    Tick();
    EXPECT_TRUE(t->IsVisible());
}

TEST_F(TileTest, TwoRevealsCountDownTwicePerTurn) {
    Rules().enableFogOfWar = true;
    TwoFactions();
    Make({.type = _TileType::Square, .width = 3, .length = 3});
    Tile* t = At(1, 1);
    t->ForceVisible(2);
    // The second call adds a subscription but no time: the duration stays 2, not 4. Two counts per
    // tick make one round, so it falls to 1 and then 0 in two ticks instead of four.
    t->ForceVisible(2);
    EXPECT_EQ(GameControl::onIterateTurnE.Count(), 2u);
    Tick();
    EXPECT_EQ(t->forcedVisible.duration, 1);
    Tick();
    EXPECT_EQ(t->forcedVisible.duration, 0);
    // Only the second count of that turn saw the end; the first leaves at the next turn.
    EXPECT_EQ(GameControl::onIterateTurnE.Count(), 1u);
    Tick();
    EXPECT_EQ(GameControl::onIterateTurnE.Count(), 0u);
}

TEST_F(TileTest, WithoutFogARevealDoesNothing) {
    Make({.type = _TileType::Square, .width = 3, .length = 3});
    At(1, 1)->ForceVisible(3);
    EXPECT_EQ(At(1, 1)->forcedVisible.duration, 0);
    EXPECT_FALSE(GameControl::onIterateTurnE.HasSubscribers());
}

// A tile leaves the turn tick while it is disabled or destroyed; a pending reveal resumes when it is back.
TEST_F(TileTest, ADisabledOrDestroyedTileLeavesTheTurnTick) {
    Rules().enableFogOfWar = true;
    TwoFactions();
    Make({.type = _TileType::Square, .width = 3, .length = 3});
    Tile* t = At(1, 1);
    t->ForceVisible(1);
    t->SetEnabled(false);
    EXPECT_FALSE(GameControl::onIterateTurnE.HasSubscribers());
    // Two ticks would end a one-round reveal if the tile were still listening.
    Tick();
    Tick();
    EXPECT_EQ(t->forcedVisible.duration, 1);
    t->SetEnabled(true);
    EXPECT_EQ(GameControl::onIterateTurnE.Count(), 1u);
    // Nothing was counted while the tile was disabled, so the whole round is still to come.
    Tick();
    Tick();
    EXPECT_EQ(t->forcedVisible.duration, 0);

    // The first tile no longer listens by now, so any subscriber left would belong to this one.
    At(0, 0)->ForceVisible(1);
    engine::DestroyImmediate(At(0, 0)->object());
    EXPECT_FALSE(GameControl::onIterateTurnE.HasSubscribers());
}

TEST_F(TileTest, ObstaclesOfTheSameCoverStayAndOthersReplaceThem) {
    Make({.type = _TileType::Square, .width = 3, .length = 3});
    Tile* t = At(1, 1);
    t->AddObstacle(1);
    ASSERT_TRUE(t->HasObstacle());
    // The Ref turns false when its object is destroyed, which lets the test tell a kept obstacle
    // from a replaced one.
    engine::Ref<engine::SceneObject> half = t->obstacleT;
    EXPECT_EQ(half->layer(), LayerManager::GetLayerObstacleHalfCover());
    EXPECT_FALSE(t->walkable);
    // The obstacle stands in for the tile's own surface, so the renderer is switched off while the
    // object stays active.
    EXPECT_FALSE(t->GetComponent<engine::Renderer>()->enabled());
    EXPECT_EQ(&half->transform().parent()->object(), t->object());
    // Raised by tile size x the template's local z scale x 0.25 for half cover on a square tile.
    EXPECT_NEAR(half->transform().position().y - t->GetPos().y, 0.5f * 0.25f, 1e-4f);

    t->AddObstacle(1);
    EXPECT_EQ(t->obstacleT, half.get());
    t->AddObstacle(2);
    EXPECT_FALSE(half);
    ASSERT_TRUE(t->HasObstacle());
    EXPECT_EQ(t->obstacleT->layer(), LayerManager::GetLayerObstacleFullCover());

    // The state is kept and the tile stays where rays reach it.
    t->SetState(_TileState::Walkable);
    EXPECT_TRUE(t->object()->activeSelf());
    t->RemoveObstacle();
    EXPECT_FALSE(t->HasObstacle());
    EXPECT_TRUE(t->walkable);
    EXPECT_TRUE(t->GetComponent<engine::Renderer>()->enabled());
    // Walkable was set last, yet removing the obstacle brings back the normal material.
    EXPECT_EQ(Shown(t), gm_->sqMatNormal);
}

TEST_F(TileTest, WallsCutTheWayBothWays) {
    Make({.type = _TileType::Square, .width = 3, .length = 1});
    Tile* a = At(0, 0);
    Tile* b = At(1, 0);
    engine::SceneObject* wall = engine::CreateObject("Wall");
    // Angle 0 points from a to b, along growing x.
    a->wallList.emplace_back(0.0f, wall);
    // Authored at 180 on the far side: 0 + 180 finds it.
    b->wallList.emplace_back(180.0f, wall);
    a->InitWall();
    b->InitWall();
    EXPECT_TRUE(a->wallList[0].init);
    EXPECT_EQ(a->wallList[0].neighbour, b);
    EXPECT_EQ(b->wallList[0].neighbour, a);
    // A wall leaves the geometric neighbours alone and cuts only the list the path search walks.
    EXPECT_EQ(NeighbourIndices(a), Ints{1});
    EXPECT_TRUE(a->aStar->neighbourList().empty());
    EXPECT_TRUE(b->IsWalled(180));
    // -180 and 180 are the same direction, so the angle is wrapped before it is compared.
    EXPECT_TRUE(b->IsWalled(-180));
    EXPECT_FALSE(b->IsWalled(0));
    EXPECT_EQ(AStar::GetDistance(a, At(2, 0)), -1);
    EXPECT_EQ(AStar::GetDistance(At(2, 0), a), -1);
}

TEST_F(TileTest, AWallAuthoredAt180BlocksBothWays) {
    Make({.type = _TileType::Square, .width = 3, .length = 1});
    Tile* b = At(1, 0);
    b->wallList.emplace_back(180.0f, nullptr);
    // 180 + 180 gives 360, so the far record has to match as 360 as well as 0. Only b is
    // initialised here, and that must mark this record too.
    At(0, 0)->wallList.emplace_back(360.0f, nullptr);
    b->InitWall();
    EXPECT_TRUE(At(0, 0)->wallList[0].init);
    EXPECT_EQ(AStar::GetDistance(At(0, 0), At(2, 0)), -1);
    EXPECT_EQ(AStar::GetDistance(At(2, 0), At(0, 0)), -1);
}

TEST_F(TileTest, AOneSidedWallBlocksOneDirection) {
    Make({.type = _TileType::Square, .width = 3, .length = 1});
    At(0, 0)->wallList.emplace_back(0.0f, nullptr);
    At(0, 0)->InitWall();
    EXPECT_EQ(AStar::GetDistance(At(0, 0), At(2, 0)), -1);
    // With no record on the far tile, only the way out of (0,0) is cut; the way back is still 2
    // steps.
    EXPECT_EQ(AStar::GetDistance(At(2, 0), At(0, 0)), 2);
}

TEST_F(TileTest, RemovingAWallTakesBothRecordsAndTheObject) {
    Make({.type = _TileType::Hex, .width = 3, .length = 3});
    Tile* centre = Tiles()[3].get();
    Tile* above = Tiles()[4].get();
    engine::Ref<engine::SceneObject> wall = engine::CreateObject("Wall");
    centre->wallList.emplace_back(90.0f, wall.get());
    above->wallList.emplace_back(270.0f, wall.get());
    centre->InitWall();
    // 450 - 360 = 90, so the record is found only if the angle is wrapped.
    centre->RemoveWall(450.0f, above);
    EXPECT_TRUE(centre->wallList.empty());
    EXPECT_TRUE(above->wallList.empty());
    EXPECT_FALSE(wall);
    // The cut between the two tiles stays.
    EXPECT_EQ(NeighbourIndices(centre), (Ints{6, 5, 2, 0, 1, 4}));
}

TEST_F(TileTest, AnObstacleClearsEveryWallOfItsTile) {
    Make({.type = _TileType::Square, .width = 3, .length = 3});
    Tile* t = At(1, 1);
    t->wallList.emplace_back(0.0f, engine::CreateObject("WallE"));
    t->wallList.emplace_back(450.0f, nullptr);
    // NaN equals nothing, itself included, so no search by angle can match this record. The
    // obstacle must empty the list regardless.
    t->wallList.emplace_back(std::numeric_limits<float>::quiet_NaN(), nullptr);
    // The far side of the wall at 0. It has to go as well, or (2,1) would keep a wall facing the
    // obstacle.
    At(2, 1)->wallList.emplace_back(180.0f, nullptr);
    t->InitWall();
    t->AddObstacle(2);
    EXPECT_TRUE(t->wallList.empty());
    EXPECT_TRUE(At(2, 1)->wallList.empty());
    EXPECT_TRUE(t->HasObstacle());
}

TEST_F(TileTest, NeighbourByAngleWithinTwoDegrees) {
    Make({.type = _TileType::Hex, .width = 3, .length = 3});
    Tile* centre = Tiles()[3].get();
    EXPECT_EQ(centre->GetNeighbourFromAngle(90), Tiles()[4].get());
    // 31.5 is 1.5 off the neighbour at 30 and matches; 33 is 3 off and does not. -30 wraps to 330,
    // and 60 lies midway between the neighbours at 30 and 90.
    EXPECT_EQ(centre->GetNeighbourFromAngle(31.5f), Tiles()[6].get());
    EXPECT_EQ(centre->GetNeighbourFromAngle(-30), Tiles()[5].get());
    EXPECT_EQ(centre->GetNeighbourFromAngle(60), nullptr);
    EXPECT_EQ(centre->GetNeighbourFromAngle(33), nullptr);
}

TEST_F(TileTest, TerrainEffectsShowTheirNameAndCountDownInRounds) {
    TwoFactions();
    Make({.type = _TileType::Square, .width = 3, .length = 3});
    EffectTracker* tracker = engine::CreateObject("EffectTracker")->AddComponent<EffectTracker>();
    std::vector<std::string> texts;
    TextOverlay::onTextOverlayE.Add(Probe(), [&texts](const TextOverlay& o) { texts.push_back(o.msg); });
    Tile* t = At(1, 1);

    Effect flash;
    flash.name = "Flash";
    // A duration of 0 shows the name but stores no effect and registers no tile.
    flash.duration = 0;
    flash.unitStat.sight = 5;
    t->ApplyEffect(flash);
    EXPECT_TRUE(t->effectList.empty());
    EXPECT_TRUE(tracker->tileList.empty());

    Effect mud;
    mud.name = "Mud";
    mud.duration = 1;
    mud.unitStat.sight = -1;
    mud.unitStat.damage = 0.5f;
    // Copied before its own changes, so it shares Mud's sight and damage.
    Effect fire = mud;
    fire.name = "Fire";
    fire.duration = 2;
    fire.unitStat.attackRange = 2;
    t->ApplyEffect(mud);
    t->ApplyEffect(fire);
    // Two effects on one tile still make one entry in the tracker.
    EXPECT_EQ(tracker->tileList.size(), 1u);
    // The effects add up: -1 + -1 for sight and 0.5 + 0.5 for damage. Only Fire brings attack
    // range.
    EXPECT_EQ(t->GetSight(), -2);
    EXPECT_FLOAT_EQ(t->GetDamage(), 1.0f);
    EXPECT_EQ(t->GetAttackRange(), 2);
    EXPECT_EQ(t->GetStunDuration(), 0);

    // One call counts one turn. With two factions, two calls take a round off both effects, ending
    // Mud at 1 and leaving Fire one more.
    t->ProcessEffectList();
    t->ProcessEffectList();  // one round: Mud ends
    ASSERT_EQ(t->effectList.size(), 1u);
    EXPECT_EQ(t->effectList[0].name, "Fire");
    t->ProcessEffectList();
    t->ProcessEffectList();
    EXPECT_TRUE(t->effectList.empty());
    EXPECT_EQ(texts, (std::vector<std::string>{"Flash", "Mud", "Fire", "1", "1", "1", "1"}));
    // Unregistered one frame later.
    EXPECT_EQ(tracker->tileList.size(), 1u);
    engine_.Step(0.1);
    EXPECT_TRUE(tracker->tileList.empty());
    EXPECT_EQ(t->GetSight(), 0);
}

TEST_F(TileTest, AColouredTextWithNobodyListeningIsLogged) {
    Make({.type = _TileType::Square, .width = 1, .length = 1});
    // The capture must exist before the effect is applied, or the message would be missed.
    engine::LogCapture cap;
    Effect e;
    e.name = "Smoke";
    At(0, 0)->ApplyEffect(e);
    EXPECT_TRUE(cap.Contains("empty"));
}

TEST_F(TileTest, CoverRatingIsCoverPerThreat) {
    Make({.type = _TileType::Square, .width = 1, .length = 1});
    Tile* t = At(0, 0);
    // With no hostiles the rating is 0 instead of a division by zero; with four it is 3 / 4.
    EXPECT_EQ(t->GetCoverRating(), 0.0f);
    t->hostileCount = 4;
    t->coverScore = 3;
    EXPECT_FLOAT_EQ(t->GetCoverRating(), 0.75f);
}

}  // namespace
}  // namespace board_test
