// The scene's unit-ability manager. For now: its live instance and its set-up call, which has nothing to
// load until the unit-ability database exists.
#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"

namespace norvane {

class Unit;

class AbilityManagerUnit : public engine::Component {
  public:
    using AbilityActivatedHandler = engine::Event<>;
    // An ability is cast, before its shot or effect.
    static inline engine::Event<> onAbilityActivatedE;
    static inline engine::Ref<AbilityManagerUnit> instance;
    // A teleport ability put its caster on the target tile.
    static inline engine::Event<Unit*> onUnitFinDeTELEPORTATIONE;

    void Awake() override;
    // Called by the battle controller while the battle is created.
    void Init();
    // Gives a perk-bought ability to the units on the board; the units made later get it from the perk
    // tables. Nothing to give until the unit-ability database exists.
    static void PerkUnlockNewAbility(int unitID, int abID) {
        (void)unitID;
        (void)abID;
    }
};

}  // namespace norvane
