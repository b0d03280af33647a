// The computer opponent's choices on small boards: destinations, targets by mode, the attack choice, and the
// faction turn around units that cannot act.
#include <gtest/gtest.h>

#include "battle/ai/AIManager.h"
#include "battle/flow/BattleFixture.h"

namespace battle_test {
namespace {

class AITest : public BattleTest {
  protected:
    ~AITest() override { AIManager::playsEverySide = false; }

    // One computer SkirmisherOrc against two player Militiamen, every unit moved where the case wants it.
    void BuildDuel() {
        Build({.factions = {{true, {"Units/Militiaman", "Units/Militiaman"}}, {false, {"Units/SkirmisherOrc"}}}});
        ai_ = AIManager::instance.get();
        ASSERT_NE(ai_, nullptr);
        orc_ = UnitsOf(1)[0];
        a_ = UnitsOf(0)[0];
        b_ = UnitsOf(0)[1];
        // Everything off the board first so no placement blocks another.
        for (Unit* u : {orc_, a_, b_}) {
            u->tile->unit.reset();
            u->tile.reset();
        }
        Place(orc_, 7, 3);
        Place(a_, 0, 0);
        Place(b_, 0, 5);
    }

    void Place(Unit* u, int c, int d) {
        if (u->tile) u->tile->unit.reset();
        Tile* t = At(c, d);
        u->tile = t;
        t->unit = u;
        u->transform().SetPosition(t->GetPos());
    }

    AIManager* ai_ = nullptr;
    Unit* orc_ = nullptr;
    Unit* a_ = nullptr;
    Unit* b_ = nullptr;
};

struct DestinationCase {
    const char* name;
    AIManager::_AIMode mode;
    // Where the first player unit stands (the second stays in the far corner).
    int ac, ad;
    bool lastAttackerIsB = false;
    bool scriptedTile = false;
    bool fallbackTile = false;
    // Expected destination: a tile (c, d), or -1 for "a candidate with no hostile in reach".
    int c, d;
};

class DestinationTest : public AITest, public ::testing::WithParamInterface<DestinationCase> {};

TEST_P(DestinationTest, TheFirstRuleThatYieldsATileWins) {
    const DestinationCase& k = GetParam();
    BuildDuel();
    ai_->mode = k.mode;
    Place(a_, k.ac, k.ad);
    if (k.lastAttackerIsB) orc_->lastAttacker = b_;
    if (k.scriptedTile) orc_->TileCible = At(6, 0);
    if (k.fallbackTile) ai_->TileDestinationAI = At(5, 5);

    Tile* dest = ai_->Analyse(orc_);
    ASSERT_NE(dest, nullptr);
    if (k.c >= 0) {
        EXPECT_EQ(dest, At(k.c, k.d)) << k.name;
    } else {
        EXPECT_LE(GridManager::GetDistance(orc_->tile.get(), dest, false), orc_->GetMoveRange()) << k.name;
        EXPECT_TRUE(dest->GetHostileInRange().empty()) << k.name;
    }
}

// The orc stands on (7, 3) with 3 moves and reach 1; the second player unit waits far away on (0, 5).
INSTANTIATE_TEST_SUITE_P(
    Rules, DestinationTest,
    ::testing::Values(
        DestinationCase{"nearest hostile when none is in reach", AIManager::_AIMode::Trigger, 2, 3, false, false,
                        false, 2, 3},
        DestinationCase{"the last attacker before the nearest hostile", AIManager::_AIMode::Trigger, 2, 3, true,
                        false, false, 0, 5},
        DestinationCase{"a scripted tile before the nearest hostile", AIManager::_AIMode::Trigger, 2, 3, false,
                        true, false, 6, 0},
        DestinationCase{"passive: the scene's fallback tile", AIManager::_AIMode::Passive, 2, 3, false, false,
                        true, 5, 5},
        DestinationCase{"passive without a fallback: a random candidate", AIManager::_AIMode::Passive, 2, 3, false,
                        false, false, -1, -1}),
    [](const auto& param) { return "Case" + std::to_string(param.index); });

TEST_F(AITest, AHostileWithinMovePlusReachMakesAnAttackPosition) {
    BuildDuel();
    Place(a_, 4, 3);  // three steps away: one move short of it, then adjacent
    for (int seed = 1; seed <= 10; ++seed) {
        engine::Random::InitState(seed);
        Tile* dest = ai_->Analyse(orc_);
        ASSERT_NE(dest, nullptr);
        const TileList& hostiles = dest->GetHostileInRange();
        ASSERT_EQ(hostiles.size(), 1u) << seed;
        EXPECT_EQ(hostiles[0].get(), a_->tile.get());
        EXPECT_LE(GridManager::GetDistance(dest, a_->tile.get(), false), orc_->attackRange);
    }
}

TEST_F(AITest, TargetsByModeFollowTheirRules) {
    BuildDuel();
    Place(orc_, 3, 2);
    Place(a_, 3, 3);  // adjacent
    Place(b_, 5, 2);  // two away, alone
    a_->HP = 9;
    b_->HP = 4;
    EXPECT_EQ(ai_->AIchoisirCible(orc_, 3, 0, false), b_->tile.get()) << "mode 0: the weakest hostile";
    EXPECT_EQ(ai_->AIchoisirCible(orc_, 3, 1, false), a_->tile.get()) << "mode 1: the nearest hostile";
    EXPECT_EQ(ai_->AIchoisirCible(orc_, 1, 0, false), a_->tile.get()) << "mode 0 within reach only";
    EXPECT_EQ(ai_->AIchoisirCible(orc_, 3, 3, false), b_->tile.get()) << "mode 3: the farthest lone hostile";
    EXPECT_EQ(ai_->AIchoisirCible(orc_, 3, 7, false), nullptr) << "an unknown mode";
    // Mode 2 counts player units around each hostile: b has a's neighbour? No; put b next to a.
    Place(b_, 4, 3);
    EXPECT_EQ(ai_->AIchoisirCible(orc_, 3, 2, false), a_->tile.get()) << "mode 2: the first with a player beside";
    // Mode 0 on friends: only damaged allies other than the caster, and none when every ally is whole.
    EXPECT_EQ(ai_->AIchoisirCible(orc_, 3, 0, true), nullptr);
}

TEST_F(AITest, AFreeTileDrawNeverPicksTheListsLastTile) {
    BuildDuel();
    // Fence the orc into a corner with exactly two walkable tiles around it.
    Place(orc_, 7, 0);
    for (int c = 0; c < 8; ++c)
        for (int d = 0; d < 6; ++d)
            if (!(c == 7 && d == 0) && !(c == 6 && d == 0) && !(c == 7 && d == 1)) At(c, d)->walkable = false;
    const TileList tiles = GridManager::GetTilesWithinDistance(orc_->tile.get(), 1, true, false);
    ASSERT_EQ(tiles.size(), 2u);
    for (int seed = 1; seed <= 20; ++seed) {
        engine::Random::InitState(seed);
        EXPECT_EQ(ai_->AIchoisirCible(orc_, 1, 4, false), tiles[0].get()) << seed;
    }
}

TEST_F(AITest, AFactionThatCannotActEndsItsTurnAfterHalfASecond) {
    BuildDuel();
    StartPlay();
    orc_->stunned = 1;
    GameControl::EndTurn();  // hands the turn to the computer
    ASSERT_FALSE(FactionManager::IsPlayerTurn());
    engine_.Step(0.4);
    EXPECT_FALSE(FactionManager::IsPlayerTurn());
    EXPECT_TRUE(RunUntil([] { return FactionManager::IsPlayerTurn(); }, 60));
    EXPECT_EQ(orc_->tile.get(), At(7, 3)) << "a stunned unit stays put";
}

TEST_F(AITest, TheComputerWalksIntoReachAndAttacks) {
    BuildDuel();
    StartPlay();
    Place(b_, 4, 4);  // move 3 plus reach 1 away
    orc_->trigger = true;
    GameControl::EndTurn();
    ASSERT_TRUE(RunUntil([] { return FactionManager::IsPlayerTurn(); }, 600));
    EXPECT_EQ(GridManager::GetDistance(orc_->tile.get(), b_->tile.get(), false), 1);
    EXPECT_EQ(orc_->lastTarget.get(), b_);
    EXPECT_EQ(TurnControl::actionInProgress, 0);
}

TEST_F(AITest, OfTwoHostilesInReachTheWeakerIsAttacked) {
    BuildDuel();
    StartPlay();
    Place(orc_, 5, 3);
    Place(a_, 4, 3);
    Place(b_, 5, 4);
    a_->HP = 12;
    b_->HP = 5;
    orc_->trigger = true;
    // No tile to move to: the orc fights from where it stands.
    for (const auto& t : gm_->grid.tileList)
        if (t.get() != orc_->tile.get()) t->walkable = false;
    GameControl::EndTurn();
    ASSERT_TRUE(RunUntil([] { return FactionManager::IsPlayerTurn(); }, 600));
    EXPECT_EQ(orc_->tile.get(), At(5, 3));
    EXPECT_EQ(orc_->lastTarget.get(), b_);
}

}  // namespace
}  // namespace battle_test
