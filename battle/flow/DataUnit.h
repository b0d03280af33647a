// The army record of one unit: its template and the base stats it carries; a stat of -1 keeps the
// template's value.
#pragma once

#include "platform/ComponentRegistry.h"

namespace norvane {

class Unit;

class DataUnit {
  public:
    engine::TemplateRef unit;
    int level = 1;
    float HP = -1;
    float AP = -1;
    float turnPriority = -1;
    int moveRange = -1;
    int attackRange = -1;
    float hitChance = -1;
    float dodgeChance = -1;
    float damageMin = -1;
    float damageMax = -1;
    float critChance = -1;
    float critAvoidance = -1;
    float critMultiplier = -1;
    float stunChance = -1;
    float stunAvoidance = -1;
    int stunDuration = -1;
    float silentChance = -1;
    float silentAvoidance = -1;
    int silentDuration = -1;
    float HPPerTurn = -1;
    float APPerTurn = -1;

    // Fills the record from a unit's base stats; a null unit leaves it unchanged.
    void Setup(const Unit* unitInstance);
};

}  // namespace norvane
