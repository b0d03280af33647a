// A set of additive stat modifiers, all zero by default, carried by every effect and by perk modifiers.
#pragma once

namespace norvane {

class UnitStat {
  public:
    float HPBuff = 0;
    float APBuff = 0;
    float moveAPCost = 0;
    float attackAPCost = 0;
    float turnPriority = 0;
    int moveRange = 0;
    int attackRange = 0;
    int sight = 0;
    int movePerTurn = 0;
    int attackPerTurn = 0;
    int counterPerTurn = 0;
    float damage = 0;
    float hitChance = 0;
    float dodgeChance = 0;
    float critChance = 0;
    float critAvoidance = 0;
    float critMultiplier = 0;
    float stunChance = 0;
    float stunAvoidance = 0;
    int stunDuration = 0;
    float silentChance = 0;
    float silentAvoidance = 0;
    int silentDuration = 0;
    float flankingBonus = 0;
    float flankedModifier = 0;
    float HPPerTurn = 0;
    float APPerTurn = 0;

    UnitStat Clone() const { return *this; }
};

}  // namespace norvane
