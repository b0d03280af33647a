// The scene's unit-ability manager: the localised copies of the ability database, the cooldown relay,
// the cancel input of a selected ability, the effect routine of a cast, and the ability events.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "units/UnitAbility.h"

namespace norvane {

class Tile;
class Unit;

class AbilityManagerUnit : public engine::Component {
  public:
    using IterateCooldownHandler = engine::Event<>;
    using AbilityActivatedHandler = engine::Event<>;
    using onUnitFinDeTELEPORTATIONHandler = engine::Event<Unit*>;
    using OnCibleBackTimeHandler = engine::Event<Unit*>;
    using OnSpawnNewUnitHandler = engine::Event<Unit*>;

    // Every turn end, while the manager is enabled: units count their cooldowns down.
    static inline engine::Event<> onIterateAbilityCooldownE;
    // An ability is cast, after its price and cooldown and before its shot or effect.
    static inline engine::Event<> onAbilityActivatedE;
    // A teleport ability put its caster on the target tile.
    static inline engine::Event<Unit*> onUnitFinDeTELEPORTATIONE;
    // A rewind ability started rewinding its target.
    static inline engine::Event<Unit*> OnCibleBackTimeE;
    // A summoning ability created, placed and registered a unit.
    static inline engine::Event<Unit*> OnSpawnNewUnitE;

    static inline engine::Ref<AbilityManagerUnit> instance;
    // The localised copies of the database; empty until Init.
    static inline std::vector<UnitAbility> unitAbilityDBList;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // The cancel input: two touches, or the secondary mouse button going down.
    void Update() override;
    // Called by the battle controller while the battle is created.
    void Init();

    static void IterateAbilityCooldown();
    static void AbilityActivated();
    // Gives an ability bought through a perk to the player's units of that template on the board.
    static void PerkUnlockNewAbility(int unitID, int abID);
    // Starts the effect routine; the handle lets a caller wait for its end (empty when none started).
    static engine::RoutineHandle ApplyAbilityEffect(Unit* srcUnit, Tile* targetTile, UnitAbility* ability);
    // Fresh copies of the records of those numbers, in order; unknown numbers are skipped.
    static std::vector<UnitAbility> GetAbilityListBasedOnIDList(const std::vector<int>& IDList);

  private:
    void OnIterateTurn() { IterateAbilityCooldown(); }
    engine::Routine _ApplyAbilityEffect(engine::Ref<Unit> srcUnit, engine::Ref<Tile> targetTile, UnitAbility ability);
    static void ApplyGeneric(Unit* caster, Tile* target, const UnitAbility& ability);
    static void ApplySpawn(Unit* caster, Tile* target, const UnitAbility& ability);
    static void ApplyPermutation(Unit* caster, Tile* target);
};

}  // namespace norvane
