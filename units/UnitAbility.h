// A unit's ability, as the interface reads it: its record (an effect) with its icon and uses so far.
#pragma once

#include <string>

#include "units/DurationCounter.h"
#include "units/Effect.h"
#include "units/PerkManager.h"

namespace norvane {

class UnitAbility : public Effect {
  public:
    // Sprite name.
    std::string icon;
    int cooldown = 5;
    // Running cooldown: on cooldown while its duration is above 0.
    DurationCounter currentCD;
    // Uses per battle; below 1 means unlimited.
    int useLimit = -1;
    int useCount = 0;

    // The cooldown with its perk modifier.
    int GetCooldown() const { return cooldown + PerkManager::GetAbilityCD(prefabID, false); }
};

}  // namespace norvane
