// A whole battle headless, the computer on both sides, from the start to the end of the battle.
#include <gtest/gtest.h>

#include <set>

#include "battle/ai/AIManager.h"
#include "battle/flow/BattleFixture.h"

namespace battle_test {
namespace {

struct Outcome {
    std::vector<std::string> moves;
    int winner = -1;
};

class WholeBattleTest : public BattleTest {
  protected:
    ~WholeBattleTest() override { AIManager::playsEverySide = false; }

    Outcome Play(int seed) {
        ResetBattleStatics();
        AIManager::playsEverySide = true;
        engine::Random::InitState(seed);
        Outcome out;
        EXPECT_TRUE(engine_.scenes().LoadNow("Bataille_Test"));
        // On the loaded scene's probe; nothing moves or ends during the load.
        Unit::onUnitFinDeMVTE.Add(Probe(), [&out](Unit* u) {
            out.moves.push_back(std::to_string(u->prefabID) + "@" + std::to_string(static_cast<int>(u->tile->x)) + "," +
                                std::to_string(static_cast<int>(u->tile->z)));
        });
        GameControl::onGameOverE.Add(Probe(), [&out](int w) { out.winner = w; });
        EXPECT_TRUE(RunUntil([] { return GameControl::GetGamePhase() == _GamePhase::Over; }, 200000));
        // The blow that ended it finishes its routines.
        Frames(300);
        Unit::onUnitFinDeMVTE.Remove(Probe());
        GameControl::onGameOverE.Remove(Probe());
        CheckBoard();
        return out;
    }

    // Every living unit on exactly one tile that names it back; no tile names a dead unit.
    static void CheckBoard() {
        EXPECT_EQ(TurnControl::actionInProgress, 0);
        std::set<const Tile*> taken;
        for (const auto& u : FactionManager::GetAllUnit()) {
            ASSERT_TRUE(u->tile);
            EXPECT_EQ(u->tile->unit.get(), u.get());
            EXPECT_TRUE(taken.insert(u->tile.get()).second) << "two units on one tile";
        }
        for (const auto& t : GridManager::GetInstance()->grid.tileList) {
            if (t->unit) {
                EXPECT_FALSE(t->unit->IsDestroyed()) << "a tile holds a dead unit";
            }
        }
    }
};

TEST_F(WholeBattleTest, TheComputerAgainstItselfEndsWithAWinnerAndTheSameSeedReplaysTheSameBattle) {
    const Outcome first = Play(7);
    ASSERT_GE(first.winner, 0);
    EXPECT_GT(first.moves.size(), 4u);
    const std::vector<engine::Ref<Unit>> left = FactionManager::GetAllUnit();
    ASSERT_FALSE(left.empty());
    for (const auto& u : left) EXPECT_EQ(u->factionID, first.winner) << "only the winner's units are left";

    const Outcome second = Play(7);
    EXPECT_EQ(second.winner, first.winner);
    EXPECT_EQ(second.moves, first.moves);
}

}  // namespace
}  // namespace battle_test
