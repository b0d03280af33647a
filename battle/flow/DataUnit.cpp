/*
 * Fills an army record from a living unit: its template reference, its level and its base stats.
 */
#include "battle/flow/DataUnit.h"

#include "units/Unit.h"

namespace norvane {

void DataUnit::Setup(const Unit* u) {
    if (!u) return;
    unit = u->prefab;
    level = u->GetLevel();
    // HP and AP are read from defaultHP and defaultAP; the record has no field for damage taken or
    // points spent.
    HP = u->defaultHP;
    AP = u->defaultAP;
    turnPriority = u->turnPriority;
    moveRange = u->moveRange;
    attackRange = u->attackRange;
    hitChance = u->hitChance;
    dodgeChance = u->dodgeChance;
    damageMin = u->damageMin;
    damageMax = u->damageMax;
    critChance = u->critChance;
    critAvoidance = u->critAvoidance;
    critMultiplier = u->critMultiplier;
    stunChance = u->stunChance;
    stunAvoidance = u->stunAvoidance;
    stunDuration = u->stunDuration;
    silentChance = u->silentChance;
    silentAvoidance = u->silentAvoidance;
    silentDuration = u->silentDuration;
    HPPerTurn = u->HPPerTurn;
    APPerTurn = u->APPerTurn;
}

}  // namespace norvane
