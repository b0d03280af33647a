// Who plays next under each turn structure and move order, for a table of factions, units and priorities.
#include <gtest/gtest.h>

#include <map>

#include "battle/flow/BattleFixture.h"

namespace battle_test {
namespace {

// One battle set-up and the turns it should produce. The sizes of the two priority lists also set
// how many units each side gets.
struct OrderCase {
    const char* name;
    _TurnMode mode;
    _MoveOrder order;
    // Turn priorities of the player's units, then of the computer's.
    std::vector<float> player;
    std::vector<float> computer;
    // Who has the turn at each of the first turns: "P<n>" / "C<n>" (n by creation order), or "P" / "C" for
    // a whole faction's turn.
    std::vector<std::string> expected;
};

class TurnOrderTest : public BattleTest, public ::testing::WithParamInterface<OrderCase> {
  protected:
    // Builds both sides without an opponent, so a computer turn lasts until the test ends it.
    // Priorities are set after Build, once the units exist, and before StartPlay, so that the
    // queue is arranged by them.
    void BuildCase(const OrderCase& c) {
        FactionSpec p{true, {}}, k{false, {}};
        p.units.assign(c.player.size(), "Units/Militiaman");
        k.units.assign(c.computer.size(), "Units/SkirmisherOrc");
        Build({.mode = c.mode, .order = c.order, .factions = {p, k}, .withAI = false});
        for (int f = 0; f < 2; ++f) {
            const std::vector<float>& prio = f == 0 ? c.player : c.computer;
            std::vector<Unit*> units = UnitsOf(f);
            for (std::size_t i = 0; i < units.size(); ++i) {
                units[i]->turnPriority = prio[i];
                // Labels are tied to the unit's address, because arranging by priority changes its
                // place in the lists but not its identity.
                labels_[units[i]] = std::string(f == 0 ? "P" : "C") + std::to_string(i + 1);
            }
        }
    }

    // The unit (or, in faction turns, the faction) whose turn it is.
    std::string Current(const OrderCase& c) const {
        const int fac = FactionManager::GetSelectedFactionID();
        Unit* u = nullptr;
        if (c.mode == _TurnMode::UnitPerTurn) {
            // In this mode selectedUnitID indexes the one list shared by all sides. In
            // faction-unit turns each faction has its own list and its own selected index.
            u = fm_->allUnitList[static_cast<std::size_t>(fm_->selectedUnitID)].get();
            EXPECT_EQ(u->factionID, fac) << "the side is set before the unit plays";
        } else if (c.mode == _TurnMode::FactionUnitPerTurn) {
            const Faction& f = fm_->factionList[static_cast<std::size_t>(fac)];
            u = f.allUnitList[static_cast<std::size_t>(f.selectedUnitID)].get();
        } else {
            return fac == 0 ? "P" : "C";
        }
        // Fails loudly with an exception on a unit that BuildCase did not label; the indexing
        // operator would insert an empty label and is not usable in a const method.
        return labels_.at(u);
    }

    std::map<const Unit*, std::string> labels_;
};

TEST_P(TurnOrderTest, TurnsGoInTheExpectedOrder) {
    const OrderCase& c = GetParam();
    BuildCase(c);
    StartPlay();
    std::vector<std::string> seen;
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
        // Reads the turn before ending it, so the first entry is the turn that StartPlay opened.
        seen.push_back(Current(c));
        GameControl::EndTurn();
    }
    EXPECT_EQ(seen, c.expected);
}

// Faction-unit turns alternate sides while each side cycles its own queue: with three units
// against two, C1 returns while P3 has just had its first turn. A shared queue ignores sides:
// priorities 1 and 5 against 3 give P2, C1, P1 and then P2 again. In the last case P2 and C2 tie
// at 2 and keep their creation order, and the units with 0 and -1 follow them.
INSTANTIATE_TEST_SUITE_P(
    Modes, TurnOrderTest,
    ::testing::Values(
        OrderCase{"FactionTurnsAlternate", _TurnMode::FactionPerTurn, _MoveOrder::Free, {1, 1}, {1},
                  {"P", "C", "P", "C"}},
        OrderCase{"FactionUnitTurnsCycleEachFactionsQueue", _TurnMode::FactionUnitPerTurn, _MoveOrder::Free,
                  {1, 1, 1}, {1, 1}, {"P1", "C1", "P2", "C2", "P3", "C1", "P1"}},
        OrderCase{"FactionUnitTurnsFollowPriorityWithinAFaction", _TurnMode::FactionUnitPerTurn,
                  _MoveOrder::Free, {1, 4, 2}, {1}, {"P2", "C1", "P3", "C1", "P1", "C1"}},
        OrderCase{"UnitTurnsShareOneQueueByPriority", _TurnMode::UnitPerTurn, _MoveOrder::StatsBased, {1, 5},
                  {3}, {"P2", "C1", "P1", "P2", "C1"}},
        OrderCase{"UnitTurnsKeepTheOrderOfEqualAndNonPositivePriorities", _TurnMode::UnitPerTurn,
                  _MoveOrder::StatsBased, {0, 2}, {-1, 2}, {"P2", "C2", "P1", "C1", "P2"}}),
    [](const ::testing::TestParamInfo<OrderCase>& p) { return std::string(p.param.name); });

TEST_F(BattleTest, PriorityOrderIsDescendingStableAndPutsNonPositiveLast) {
    Build({.factions = {{true, {"Units/Militiaman", "Units/Militiaman", "Units/Militiaman", "Units/Militiaman",
                                "Units/Militiaman"}}}});
    std::vector<Unit*> units = UnitsOf(0);
    // Units 0 and 2 tie at 5 and must stay in that order, ahead of the 3. The 0 and the -2 come
    // last, giving the order 0, 2, 1, 3, 4.
    const std::vector<float> prio{5, 3, 5, 0, -2};
    for (std::size_t i = 0; i < units.size(); ++i) units[i]->turnPriority = prio[i];
    std::vector<engine::Ref<Unit>> list(units.begin(), units.end());
    const std::vector<engine::Ref<Unit>> ordered = FactionManager::ArrangeUnitListToMovePriority(list);
    // Arranging empties the list it is given, so a caller must go on with the returned one.
    EXPECT_TRUE(list.empty());
    const std::vector<Unit*> got{ordered[0].get(), ordered[1].get(), ordered[2].get(), ordered[3].get(),
                                 ordered[4].get()};
    EXPECT_EQ(got, (std::vector<Unit*>{units[0], units[2], units[1], units[3], units[4]}));
}

TEST_F(BattleTest, RemovingTheUnitWhoseTurnItIsPassesTheNextTurnToItsFollower) {
    Build({.mode = _TurnMode::UnitPerTurn,
           .order = _MoveOrder::StatsBased,
           .factions = {{true, {"Units/Militiaman", "Units/Militiaman"}}, {false, {"Units/SkirmisherOrc"}}},
           .withAI = false});
    std::vector<Unit*> p = UnitsOf(0);
    Unit* c = UnitsOf(1)[0];
    // The shared queue becomes p[0], c, p[1], so the enemy follows the unit that is about to be
    // removed.
    p[0]->turnPriority = 3;
    c->turnPriority = 2;
    p[1]->turnPriority = 1;
    Record();
    StartPlay();
    ASSERT_EQ(GameControl::selectedUnit.get(), p[0]);
    // Forgets the events of the battle's start, leaving only those the removal causes.
    events_.clear();

    // A unit leaving the board in a unit-based structure ticks the round once, without ending the turn.
    p[0]->DestructionUnite();
    EXPECT_EQ(events_, (std::vector<std::string>{"iterate"}));
    // The removal shortens the queue to c, p[1]. If the selected index stayed at 0, moving on
    // would land on p[1] and skip c, so the removal has to adjust it.
    GameControl::EndTurn();
    EXPECT_EQ(fm_->allUnitList[static_cast<std::size_t>(fm_->selectedUnitID)].get(), c);
}

TEST_F(BattleTest, ComputerUnitsSelectedInUnitTurnsAreHandedToTheOpponent) {
    Build({.mode = _TurnMode::UnitPerTurn,
           .order = _MoveOrder::StatsBased,
           .factions = {{true, {"Units/Militiaman"}}, {false, {"Units/SkirmisherOrc"}}}});
    UnitsOf(0)[0]->turnPriority = 1;
    // The higher priority gives the computer the first turn, during which the player has no
    // selected unit.
    UnitsOf(1)[0]->turnPriority = 5;
    StartPlay();
    EXPECT_FALSE(FactionManager::IsPlayerTurn());
    EXPECT_EQ(GameControl::selectedUnit.get(), nullptr);
    // The stand-in opponent ends the unit's turn once the gate is clear.
    ASSERT_TRUE(RunUntil([] { return FactionManager::IsPlayerTurn(); }));
    EXPECT_EQ(GameControl::selectedUnit.get(), UnitsOf(0)[0]);
}

}  // namespace
}  // namespace battle_test
