/*
 * Each getter adds a perk modifier, looked up by prefabID and isFactionAbility, to a stored value,
 * so the fields hold base numbers and perks take effect at the moment of reading. Use relies on
 * this for the cooldown. Copy either carries the base numbers over or freezes the getters' results
 * into the new record. A new numeric value therefore needs a field, a getter and a line in both
 * halves of Copy.
 */
#include "units/Ability.h"

#include "units/PerkManager.h"

namespace norvane {

// Neither a running cooldown nor the use limit is tested here, so the caller decides whether the
// ability may be used.
void Ability::Use() {
    // The length is worked out with the perks in force at this moment.
    currentCD.Count(static_cast<float>(GetCooldown()));
    useCount += 1;
}

// The modifier is an amount, not a factor: a cooldown of 5 with a modifier of -1 gives 4. The sum
// is not clamped, so a reduction larger than the base comes out negative.
int Ability::GetCooldown() const { return cooldown + PerkManager::GetAbilityCD(prefabID, isFactionAbility); }
int Ability::GetDuration() const { return duration + PerkManager::GetAbilityDuration(prefabID, isFactionAbility); }
int Ability::GetUseLimit() const { return useLimit + PerkManager::GetAbilityUseLimit(prefabID, isFactionAbility); }
int Ability::GetRange() const { return range + PerkManager::GetAbilityRange(prefabID, isFactionAbility); }
int Ability::GetAOERange() const { return aoeRange + PerkManager::GetAbilityAOERange(prefabID, isFactionAbility); }
int Ability::GetStun() const { return stun + PerkManager::GetAbilityStun(prefabID, isFactionAbility); }
float Ability::GetCost() const { return cost + PerkManager::GetAbilityCost(prefabID, isFactionAbility); }
// Both ends take the same modifier, so the range moves without widening: 3 to 6 with +2 becomes 5
// to 8.
float Ability::GetHPMin() const { return HPMin + PerkManager::GetAbilityHP(prefabID, isFactionAbility); }
float Ability::GetHPMax() const { return HPMax + PerkManager::GetAbilityHP(prefabID, isFactionAbility); }
// AP works like HP, one modifier shifting both ends.
float Ability::GetAPMin() const { return APMin + PerkManager::GetAbilityAP(prefabID, isFactionAbility); }
float Ability::GetAPMax() const { return APMax + PerkManager::GetAbilityAP(prefabID, isFactionAbility); }

// From here on the base value lives in unitStat. Stat takes the member to read and the perk
// function to add, and the two must name the same stat, since a mismatched pair of the same type
// would still compile.
float Ability::GetHPBuff() const { return Stat(&UnitStat::HPBuff, &PerkManager::GetAbilityHPBuff); }
float Ability::GetAPBuff() const { return Stat(&UnitStat::APBuff, &PerkManager::GetAbilityAPBuff); }
float Ability::GetMoveAPCost() const { return Stat(&UnitStat::moveAPCost, &PerkManager::GetAbilityMoveAPCost); }
float Ability::GetAttackAPCost() const { return Stat(&UnitStat::attackAPCost, &PerkManager::GetAbilityAttackAPCost); }
float Ability::GetTurnPriority() const { return Stat(&UnitStat::turnPriority, &PerkManager::GetAbilityTurnPriority); }
float Ability::GetDamage() const { return Stat(&UnitStat::damage, &PerkManager::GetAbilityDamage); }
float Ability::GetHitChance() const { return Stat(&UnitStat::hitChance, &PerkManager::GetAbilityHitChance); }
float Ability::GetDodgeChance() const { return Stat(&UnitStat::dodgeChance, &PerkManager::GetAbilityDodgeChance); }
float Ability::GetCritChance() const { return Stat(&UnitStat::critChance, &PerkManager::GetAbilityCritChance); }
float Ability::GetCritAvoidance() const { return Stat(&UnitStat::critAvoidance, &PerkManager::GetAbilityCritAvoidance); }
// Even the multiplier is adjusted by addition: 1.5 with a modifier of 0.5 gives 2.0.
float Ability::GetCritMultiplier() const { return Stat(&UnitStat::critMultiplier, &PerkManager::GetAbilityCritMultiplier); }
float Ability::GetStunChance() const { return Stat(&UnitStat::stunChance, &PerkManager::GetAbilityStunChance); }
float Ability::GetStunAvoidance() const { return Stat(&UnitStat::stunAvoidance, &PerkManager::GetAbilityStunAvoidance); }
float Ability::GetFlankingBonus() const { return Stat(&UnitStat::flankingBonus, &PerkManager::GetAbilityFlankingBonus); }
float Ability::GetFlankedModifier() const { return Stat(&UnitStat::flankedModifier, &PerkManager::GetAbilityFlankedModifier); }
float Ability::GetHPPerTurn() const { return Stat(&UnitStat::HPPerTurn, &PerkManager::GetAbilityHpPerTurn); }
float Ability::GetAPPerTurn() const { return Stat(&UnitStat::APPerTurn, &PerkManager::GetAbilityAPPerTurn); }
// Stat deduces int from these members, so the whole-number stats are summed without passing
// through float.
int Ability::GetMoveRange() const { return Stat(&UnitStat::moveRange, &PerkManager::GetAbilityMoveRange); }
int Ability::GetAttackRange() const { return Stat(&UnitStat::attackRange, &PerkManager::GetAbilityAttackRange); }
int Ability::GetSight() const { return Stat(&UnitStat::sight, &PerkManager::GetAbilitySight); }
int Ability::GetMovePerTurn() const { return Stat(&UnitStat::movePerTurn, &PerkManager::GetAbilityMovePerTurn); }
int Ability::GetAttackPerTurn() const { return Stat(&UnitStat::attackPerTurn, &PerkManager::GetAbilityAttackPerTurn); }
int Ability::GetCounterPerTurn() const { return Stat(&UnitStat::counterPerTurn, &PerkManager::GetAbilityCounterPerTurn); }
int Ability::GetStunDuration() const { return Stat(&UnitStat::stunDuration, &PerkManager::GetAbilityStunDuration); }

// Everything up to the branch is copied the same way in both modes; only the numbers that perks
// can change depend on useDefaultValue.
void Ability::Copy(const Ability& a, bool useDefaultValue) {
    prefabID = a.prefabID;
    icon = a.icon;
    name = a.name;
    desp = a.desp;
    // Uses already spent come along, unlike the two counters reset below.
    useCount = a.useCount;
    requireConfirmation = a.requireConfirmation;
    requireTargetSelection = a.requireTargetSelection;
    targetType = a.targetType;
    shoot = a.shoot;
    shootObject = a.shootObject;
    effectObject = a.effectObject;
    effectObjectOnTarget = a.effectObjectOnTarget;
    delayDuration = a.delayDuration;
    AbilityDuration = a.AbilityDuration;
    spawnUnit = a.spawnUnit;
    enableMoveAfterCast = a.enableMoveAfterCast;
    enableAttackAfterCast = a.enableAttackAfterCast;
    enableAbilityAfterCast = a.enableAbilityAfterCast;
    // A cooldown or duration running on the source does not carry over.
    currentCD = DurationCounter();
    durationCounter = DurationCounter();

    // Base numbers are copied from the fields, not the getters, so that later reads of the copy
    // add the perks once. With a base cooldown of 5 and a modifier of -1, this branch stores 5 and
    // the other stores 4.
    if (useDefaultValue) {
        duration = a.duration;
        cost = a.cost;
        cooldown = a.cooldown;
        useLimit = a.useLimit;
        range = a.range;
        aoeRange = a.aoeRange;
        HPMin = a.HPMin;
        HPMax = a.HPMax;
        APMin = a.APMin;
        APMax = a.APMax;
        stun = a.stun;
        unitStat = a.unitStat.Clone();
        return;
    }
    // The getters run on the source, so its own isFactionAbility selects the perks. The results
    // already include the modifiers, and calling a getter on this copy would add modifiers on top
    // of them.
    duration = a.GetDuration();
    cost = a.GetCost();
    cooldown = a.GetCooldown();
    useLimit = a.GetUseLimit();
    range = a.GetRange();
    aoeRange = a.GetAOERange();
    HPMin = a.GetHPMin();
    HPMax = a.GetHPMax();
    APMin = a.GetAPMin();
    APMax = a.GetAPMax();
    stun = a.GetStun();
    // Built from a fresh UnitStat, so a stat with no line below would keep its default instead of
    // the source's value.
    UnitStat s;
    s.HPBuff = a.GetHPBuff();
    s.APBuff = a.GetAPBuff();
    s.moveAPCost = a.GetMoveAPCost();
    s.attackAPCost = a.GetAttackAPCost();
    s.turnPriority = a.GetTurnPriority();
    s.moveRange = a.GetMoveRange();
    s.attackRange = a.GetAttackRange();
    s.sight = a.GetSight();
    s.movePerTurn = a.GetMovePerTurn();
    s.attackPerTurn = a.GetAttackPerTurn();
    s.counterPerTurn = a.GetCounterPerTurn();
    s.damage = a.GetDamage();
    s.hitChance = a.GetHitChance();
    s.dodgeChance = a.GetDodgeChance();
    s.critChance = a.GetCritChance();
    s.critAvoidance = a.GetCritAvoidance();
    s.critMultiplier = a.GetCritMultiplier();
    s.stunChance = a.GetStunChance();
    s.stunAvoidance = a.GetStunAvoidance();
    s.stunDuration = a.GetStunDuration();
    s.flankingBonus = a.GetFlankingBonus();
    s.flankedModifier = a.GetFlankedModifier();
    s.HPPerTurn = a.GetHPPerTurn();
    s.APPerTurn = a.GetAPPerTurn();
    unitStat = s;
}

}  // namespace norvane
