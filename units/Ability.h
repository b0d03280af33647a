// The record shared by unit and faction abilities: price, cooldown, uses, targeting, shot and effect
// templates. Every numeric value is read through a getter that adds the perk modifiers of its number.
#pragma once

#include <string>

#include "platform/ComponentRegistry.h"
#include "units/DurationCounter.h"
#include "units/Effect.h"
#include "units/TargetType.h"

namespace norvane {

// Its sprite is the effect's `icon`, so an effect cast from an ability shows the ability's picture.
class Ability : public Effect {
  public:
    bool isFactionAbility = false;
    bool onlyAvailableViaPerk = false;
    _TargetType targetType = _TargetType::AllUnit;
    // "" or " " means none.
    std::string TriggerAnimation;
    float cost = 5;
    int cooldown = 5;
    DurationCounter currentCD;
    // Below 1: unlimited.
    int useLimit = -1;
    int useCount = 0;
    bool requireConfirmation = true;
    bool requireTargetSelection = false;
    int range = 5;
    int aoeRange = 0;
    bool shoot = false;
    engine::TemplateRef shootObject;
    engine::TemplateRef effectObject;
    engine::TemplateRef effectObjectSource;
    engine::TemplateRef effectObjectOnTarget;
    float delayDuration = 0.25f;
    float AbilityDuration = 0;
    engine::TemplateRef spawnUnit;
    bool enableMoveAfterCast = true;
    bool enableAttackAfterCast = true;
    bool enableAbilityAfterCast = true;

    // Starts the cooldown and counts one use.
    void Use();
    void IterateCooldown() { currentCD.Iterate(); }

    int GetCooldown() const;
    int GetDuration() const;
    int GetUseLimit() const;
    int GetRange() const;
    int GetAOERange() const;
    int GetStun() const;
    float GetCost() const;
    float GetHPMin() const;
    float GetHPMax() const;
    float GetAPMin() const;
    float GetAPMax() const;

    float GetHPBuff() const;
    float GetAPBuff() const;
    float GetMoveAPCost() const;
    float GetAttackAPCost() const;
    float GetTurnPriority() const;
    float GetDamage() const;
    float GetHitChance() const;
    float GetDodgeChance() const;
    float GetCritChance() const;
    float GetCritAvoidance() const;
    float GetCritMultiplier() const;
    float GetStunChance() const;
    float GetStunAvoidance() const;
    float GetFlankingBonus() const;
    float GetFlankedModifier() const;
    float GetHPPerTurn() const;
    float GetAPPerTurn() const;
    int GetMoveRange() const;
    int GetAttackRange() const;
    int GetSight() const;
    int GetMovePerTurn() const;
    int GetAttackPerTurn() const;
    int GetCounterPerTurn() const;
    int GetStunDuration() const;

    // Stored values (database and own copies) or perk-adjusted ones (the copies applied as effects);
    // counters start fresh either way.
    void Copy(const Ability& ability, bool useDefaultValue);

  private:
    template <class T>
    T Stat(T UnitStat::*field, T (*perk)(int, bool)) const {
        return unitStat.*field + perk(prefabID, isFactionAbility);
    }
};

}  // namespace norvane
