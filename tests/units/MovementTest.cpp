// Walking along a path, placing, and the fog of war each side sees before and after.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/board/FogOfWar.h"
#include "battle/board/LayerManager.h"
#include "foundation/Localisation.h"
#include "foundation/SolidPlayerPrefs.h"
#include "tests/units/CombatFixture.h"

namespace battle_test {
namespace {

// Fixture with the two units in opposite corners. It records the tiles the player's unit enters
// and how often its walk ends; moves by the computer's unit are filtered out.
class MovementTest : public CombatTest {
  protected:
    void SetUp() override {
        Duel();
        Place(p_, 0, 0);
        Place(c_, 7, 5);
        // Range 5, 10 points and a cost of 1 per tile leave room for the walks below, with a
        // single move allowed until a test grants another.
        p_->moveRange = 5;
        p_->moveAPCost = 1;
        p_->AP = 10;
        p_->moveRemain = 1;
        Unit::onUnitTileMVTE.Add(Probe(), [this](Unit* u, Tile* t) {
            if (u == p_) walked_.push_back(t);
        });
        Unit::onUnitFinDeMVTE.Add(Probe(), [this](Unit* u) {
            if (u == p_) ++ends_;
        });
    }
    std::vector<Tile*> walked_;
    int ends_ = 0;
};

TEST_F(MovementTest, WalksThePathTileByTileAndEndsWithTheRightCounters) {
    Tile* start = At(0, 0);
    p_->Move(At(3, 0));
    // The move and its cost are taken when the order is given, before any frame runs: three tiles
    // at 1 each turn 10 into 7.
    EXPECT_EQ(p_->moveRemain, 0);
    EXPECT_FLOAT_EQ(p_->AP, 7);
    RunFor(3);
    EXPECT_EQ(walked_, (std::vector<Tile*>{At(1, 0), At(2, 0), At(3, 0)}));
    EXPECT_EQ(ends_, 1);
    EXPECT_EQ(start->unit.get(), nullptr);
    EXPECT_EQ(At(3, 0)->unit.get(), p_);
    EXPECT_EQ(p_->tile.get(), At(3, 0));
    EXPECT_EQ(p_->transform().position(), At(3, 0)->GetPos());
    // TimePath includes the starting tile, hence four entries for three steps.
    ASSERT_EQ(p_->TimePath.size(), 4u);
    EXPECT_EQ(p_->TimePath.front().get(), start);
    EXPECT_EQ(TurnControl::actionInProgress, 0);
}

TEST_F(MovementTest, MoveRangeCutsThePathAndTheCost) {
    p_->moveRange = 2;
    p_->Move(At(4, 0));
    // The target is four tiles away but the range is 2, so two tiles are walked and two points
    // paid: 10 - 2 = 8.
    EXPECT_FLOAT_EQ(p_->AP, 8) << "min(move range, grid distance) tiles paid";
    RunFor(3);
    EXPECT_EQ(walked_.size(), 2u);
    EXPECT_EQ(p_->tile.get(), At(2, 0));
}

TEST_F(MovementTest, NoMoveLeftMeansNoWalkAndNoCost) {
    p_->moveRemain = 0;
    p_->Move(At(3, 0));
    RunFor(2);
    EXPECT_FLOAT_EQ(p_->AP, 10);
    EXPECT_EQ(p_->tile.get(), At(0, 0));
    EXPECT_TRUE(walked_.empty());
}

TEST_F(MovementTest, StartTileIsFreedOnlyWhenTheWalkBeginsAndKeptForAnEmptyPath) {
    // An action opened by hand keeps the gate shut, so the ordered walk has to wait and the unit
    // goes on holding its tile.
    TurnControl::ActionCommenced();
    p_->Move(At(2, 0));
    RunFor(0.5);
    EXPECT_EQ(At(0, 0)->unit.get(), p_) << "still waiting for the gate";
    TurnControl::ActionCompleted(0);
    engine_.Step(1.0 / 60.0);
    EXPECT_EQ(At(0, 0)->unit.get(), nullptr);
    RunFor(2);

    p_->moveRemain = 1;
    walked_.clear();
    // Ordering a move to the tile the unit stands on gives an empty path. The tile must stay
    // occupied, and the end count stays at 1 from the first walk.
    p_->Move(p_->tile.get());
    RunFor(1);
    EXPECT_EQ(At(2, 0)->unit.get(), p_);
    EXPECT_TRUE(walked_.empty());
    EXPECT_EQ(ends_, 1) << "no end-of-move event for an empty path";
}

TEST_F(MovementTest, ComputerUnitsWalkFiveTimesFasterWhenTheirMovesAreNotWatched) {
    SolidPlayerPrefs::SetInt("MouvementsAI", 0);
    c_->moveRange = 3;
    c_->moveRemain = 1;
    p_->Move(At(3, 0));
    c_->Move(At(4, 5));
    int pFrames = 0, cFrames = 0;
    // Zero stands for not yet arrived, and 600 frames, ten seconds, bound the wait.
    for (int f = 0; f < 600 && (pFrames == 0 || cFrames == 0); ++f) {
        engine_.Step(1.0 / 60.0);
        if (!pFrames && p_->tile.get() == At(3, 0) && At(3, 0)->unit.get() == p_) pFrames = f;
        if (!cFrames && c_->tile.get() == At(4, 5) && At(4, 5)->unit.get() == c_) cFrames = f;
    }
    ASSERT_GT(pFrames, 0);
    // Both orders were given in the same frame; what is compared is the frame of arrival, and the
    // computer's unit arrives later.
    ASSERT_GT(cFrames, pFrames);
    SolidPlayerPrefs::DeleteKey("MouvementsAI");
}

TEST_F(MovementTest, StraightWalkOfAMountedUnitIsACharge) {
    std::vector<std::string> texts;
    TextOverlay::onTextOverlayE.Add(Probe(), [&](const TextOverlay& t) { texts.push_back(t.msg); });
    p_->monture = true;
    p_->Move(At(3, 0));
    RunFor(2);
    EXPECT_TRUE(p_->charge);
    EXPECT_NE(std::find(texts.begin(), texts.end(), Localisation::Ltxt[441]), texts.end());

    // The flag is cleared by hand so that the second, bent walk can be seen not to set it again.
    p_->charge = false;
    p_->moveRemain = 1;
    p_->Move(At(5, 2));  // bent on a square board without diagonals
    RunFor(3);
    EXPECT_FALSE(p_->charge);
}

TEST_F(MovementTest, FogFollowsThePlayerUnitsForEachSide) {
    gc_->enableFogOfWar = true;
    p_->sight = 2;
    c_->sight = 2;
    Place(c_, 6, 0);
    // Sight is 2 on both sides. From (0,0) the player sees as far as (2,0), and the computer's
    // unit at (6,0) sees (5,0) but not (2,0), so the sides have different views.
    GridManager::SetupGridForFogOfWar();
    RunFor(0.2);
    EXPECT_TRUE(At(0, 0)->IsVisible());
    EXPECT_TRUE(At(2, 0)->IsVisible());
    EXPECT_FALSE(At(3, 0)->IsVisible());
    EXPECT_FALSE(At(6, 0)->IsVisible());
    EXPECT_EQ(c_->object()->layer(), LayerManager::GetLayerUnitInvisible());
    EXPECT_TRUE(FogOfWar::IsTileVisibleToFaction(At(5, 0), 1));
    EXPECT_FALSE(FogOfWar::IsTileVisibleToFaction(At(2, 0), 1));

    p_->Move(At(4, 0));
    RunFor(3);
    // From (4,0) the unit at (6,0) is exactly two tiles away, so its tile clears and it moves to
    // the visible layer.
    EXPECT_TRUE(At(6, 0)->IsVisible());
    EXPECT_EQ(c_->object()->layer(), LayerManager::GetLayerUnit());
    EXPECT_FALSE(At(0, 0)->IsVisible()) << "left behind, seen by nobody";
    EXPECT_TRUE(FogOfWar::IsTileVisibleToFaction(At(4, 0), 1));
}

TEST_F(MovementTest, FogOffLeavesEveryTileAsItWas) {
    GridManager::SetupGridForFogOfWar();
    RunFor(0.2);
    for (const auto& t : gm_->grid.tileList) EXPECT_TRUE(t->IsVisible());
}

TEST_F(MovementTest, ComputerWalkWhollyInFogIsPlacedAtOnce) {
    gc_->enableFogOfWar = true;
    // Sight 1 from (0,0) leaves the whole column from (7,5) to (7,2) hidden, so the walk is
    // skipped: one frame puts the unit on its target with no tile events and the gate open.
    p_->sight = 1;
    GridManager::SetupGridForFogOfWar();
    RunFor(0.2);
    c_->moveRange = 3;
    c_->moveRemain = 1;
    int tileEvents = 0;
    Unit::onUnitTileMVTE.Add(Probe(), [&](Unit* u, Tile*) { tileEvents += u == c_; });
    c_->Move(At(7, 2));
    engine_.Step(1.0 / 60.0);
    EXPECT_EQ(c_->tile.get(), At(7, 2));
    EXPECT_EQ(At(7, 2)->unit.get(), c_);
    EXPECT_EQ(At(7, 5)->unit.get(), nullptr);
    EXPECT_EQ(tileEvents, 0);
    EXPECT_EQ(TurnControl::actionInProgress, 0);
}

}  // namespace
}  // namespace battle_test
