// The practice battle headless with the banners, the faction abilities, the ballista and a rewind.
#include <gtest/gtest.h>

#include "support/ScopedUserData.h"
#include "units/AbilityManagerFaction.h"
#include "units/CombatFixture.h"
#include "units/Machines_De_Guerre.h"
#include "units/PerkFixture.h"

namespace battle_test {
namespace {

// Plays one practice battle from scene loading to a rewind, as a single long test in which each
// stage builds on the state the last one left. Perks are bought before play begins, and both waits
// on the battle's phase must pass before an ability is aimed. Each shot follows one pattern:
// select, press the cursor on the target's tile, let a second run, compare HP. The action counter
// must be back at zero after the ballista's shot and after the rewind.
class PracticeBattlePlayTest : public CombatTest {
  protected:
    // Gives the first match in the order of UnitsOf, or null when the side has no such unit, so a
    // caller checks before use.
    Unit* OfTemplate(int faction, int prefabID) const {
        for (Unit* u : UnitsOf(faction))
            if (u->prefabID == prefabID) return u;
        return nullptr;
    }

    testing_support::ScopedUserData data_;
    perk_test::PerkTables tables_;
};

TEST_F(PracticeBattlePlayTest, BannersAbilitiesTheBallistaAndARewindPlayThroughTheirOperations) {
    ASSERT_TRUE(engine_.scenes().LoadNow("Bataille_Test"));
    ASSERT_TRUE(PerkManager::IsOn());
    EXPECT_TRUE(PerkManager::instance->saveProgress);
    Unit* horseman = OfTemplate(0, 2);
    ASSERT_NE(horseman, nullptr);
    const float damage = horseman->GetDamageMax();

    // Banners bought before the battle: the horsemen's strength and the catapult control.
    const int currency = PerkManager::GetPerkCurrency();
    ASSERT_EQ(PerkManager::PurchasePerk(0, true), "");
    ASSERT_EQ(PerkManager::PurchasePerk(7, true), "");
    EXPECT_EQ(PerkManager::GetPerkCurrency(), currency - 8);
    // The horseman was on the board before the purchase, so the bonus must reach units that
    // already exist.
    EXPECT_FLOAT_EQ(horseman->GetDamageMax(), damage + 1);
    Frames(1);
    AbilityManagerFaction* afm = AbilityManagerFaction::instance.get();
    ASSERT_NE(afm, nullptr);
    ASSERT_EQ(afm->abilityFactionList.size(), 2u);
    ASSERT_EQ(afm->abilityFactionList[0].facAbilityList.size(), 8u);
    EXPECT_EQ(afm->abilityFactionList[0].facAbilityList[7].prefabID, 3);
    // The player's list has an eighth entry, at index 7; the computer's list stays at seven.
    EXPECT_EQ(afm->abilityFactionList[1].facAbilityList.size(), 7u);

    ASSERT_TRUE(RunUntil([] { return GameControl::GetGamePhase() == _GamePhase::Play; }, 2000));
    ASSERT_TRUE(RunUntil([] { return FactionManager::IsPlayerTurn() && TurnControl::ClearToProceed(); }, 2000));

    // The ballista control, aimed at a computer unit.
    engine::Ref<Unit> target = UnitsOf(1).at(0);
    float hp = target->HP;
    ASSERT_EQ(AbilityManagerFaction::SelectAbility(4), "");
    GridManager::OnTileCursorDown(target->tile.get());
    RunFor(1);
    EXPECT_FLOAT_EQ(target->HP, hp - 6);
    // An empty string means the ability was selected; a refusal returns its reason, here the
    // cooldown begun by the first shot.
    EXPECT_NE(AbilityManagerFaction::SelectAbility(4).find("  Ability on cooldown   1"), std::string::npos);

    // The ballista of the board.
    Machines_De_Guerre* machine = engine::FindObjectOfType<Machines_De_Guerre>();
    ASSERT_NE(machine, nullptr);
    EXPECT_EQ(machine->TypeMachine, 0);
    ASSERT_NE(machine->MonSupport.get(), nullptr);
    // Read again because the control's shot has already taken 6.
    hp = target->HP;
    machine->OnAbilityButton();
    GridManager::OnTileCursorDown(target->tile.get());
    RunFor(1);
    // A shot that kills leaves no unit behind to read.
    if (hp > 6) {
        EXPECT_FLOAT_EQ(target->HP, hp - 6);
    } else {
        // The Ref turns false once its unit is destroyed, so it can still be tested here.
        EXPECT_FALSE(target);
    }
    EXPECT_FALSE(machine->Dispo[0]);
    EXPECT_EQ(TurnControl::actionInProgress, 0);

    // A unit walks, then turns back to where the turn found it.
    Unit* walker = UnitsOf(0).at(0);
    Tile* start = walker->tile.get();
    // The snapshot must come before the move, or the rewind would have no starting tile to return
    // to.
    walker->SaveTimeDatas();
    Tile* next = nullptr;
    // There is no break, so the last free neighbour wins; the walk only needs an empty tile.
    for (const auto& n : start->GetNeighbourList(true))
        if (!n->unit) next = n.get();
    ASSERT_NE(next, nullptr);
    walker->Move(next);
    ASSERT_TRUE(RunUntil([walker, next] { return walker->tile.get() == next && TurnControl::ClearToProceed(); }));
    int told = 0;
    // Added after the walk, so the count holds only what the rewind raises.
    Unit::onTurnBackTimeUIE.Add(Probe(), [&told](float, bool, int, std::vector<UnitAbility>, bool, bool) { ++told; });
    walker->UnitRewindTime(true);
    ASSERT_TRUE(RunUntil([walker] { return !walker->IsRewinding(); }, 2000));
    EXPECT_EQ(walker->tile.get(), start);
    EXPECT_EQ(walker->moveRemain, walker->GetMovePerTurn());
    EXPECT_EQ(told, 1);
    EXPECT_EQ(TurnControl::actionInProgress, 0);
}

}  // namespace
}  // namespace battle_test
