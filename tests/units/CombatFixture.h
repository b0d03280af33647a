// Two sides on a small square board for the combat, movement and shot tests: units placed by hand, the
// rules set on the controller, events recorded by name and the gate watched frame by frame.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/flow/BattleFixture.h"
#include "platform/Time.h"
#include "units/AudioManager.h"
#include "units/DamageTable.h"
#include "units/ObjectPoolManager.h"
#include "units/VisualEffectManager.h"

namespace battle_test {

inline void ResetCombatStatics() {
    DamageTable::armorTypeList.clear();
    DamageTable::damageTypeList.clear();
}

class CombatTest : public BattleTest {
  public:
    Tile* TileAt(int c, int d) const { return At(c, d); }

  protected:
    CombatTest() { ResetCombatStatics(); }
    ~CombatTest() override { ResetCombatStatics(); }

    // One player unit and one computer unit of the given templates, play started, the player's turn.
    void Duel(const std::string& player = "Units/Militiaman", const std::string& computer = "Units/SkirmisherOrc") {
        BattleSpec spec;
        spec.factions = {{true, {player}}, {false, {computer}}};
        spec.withAI = false;
        Build(spec);
        gc_->enableCounter = false;
        gc_->enableFlanking = false;
        gc_->enableActionAfterAttack = false;
        StartPlay();
        p_ = UnitsOf(0).at(0);
        c_ = UnitsOf(1).at(0);
    }

    void Place(Unit* u, int c, int d) { u->SetNewTile(At(c, d)); }

    // Steps 60 frames a second for that long.
    void RunFor(double seconds) {
        const double end = engine::Time::time() + seconds;
        while (engine::Time::time() < end - 1e-9) engine_.Step(1.0 / 60.0);
    }

    Unit* p_ = nullptr;
    Unit* c_ = nullptr;
};

}  // namespace battle_test
