// One attack, counter-attack or ability shot, rolled once: its chances, then five draws of the shared random
// source (hit, damage, critical, stun, silence) whatever the chances.
#pragma once

#include "battle/board/CoverSystem.h"
#include "platform/Ref.h"

namespace norvane {

class Unit;

class AttackInstance {
  public:
    bool processed = false;
    engine::Ref<Unit> srcUnit;
    engine::Ref<Unit> tgtUnit;
    bool isAbility = false;
    int unitAbilityID = -1;
    bool isCounter = false;
    CoverSystem::_CoverType coverType = CoverSystem::_CoverType::None;
    float hitChance = 1;
    float critChance = 0;
    float stunChance = 0;
    float silentChance = 0;
    bool missed = false;
    bool critical = false;
    bool stunned = false;
    bool silenced = false;
    bool flanked = false;
    bool destroyed = false;
    float damage = 0;
    int stun = 0;
    int silent = 0;
    float damageTableModifier = 1;
    float flankingBonus = 1;
    bool calculated = false;

    AttackInstance(Unit* sUnit, Unit* tUnit, bool counter);
    // An ability shot: one draw decides whether it misses; no target, no chances.
    AttackInstance(Unit* sUnit, int abilityID, float hit);

    void SetTarget(Unit* unit);
    void CalculateChance();
    void Process();
};

}  // namespace norvane
