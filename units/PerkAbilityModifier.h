// The perk modifiers of one ability number (or of every ability): value terms and stat terms.
#pragma once

#include "units/UnitStat.h"

namespace norvane {

class PerkAbilityModifier {
  public:
    int prefabID = 0;
    int duration = 0;
    float cost = 0;
    int cooldown = 0;
    int useLimit = 0;
    int range = 0;
    int aoeRange = 0;
    float HP = 0;
    float AP = 0;
    int stun = 0;
    UnitStat stats;
};

}  // namespace norvane
