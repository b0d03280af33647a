// A faction ability: an ability of a side, paid from the side's energy pool.
#pragma once

#include <cstdint>
#include <string>

#include "units/Ability.h"

namespace norvane {

class FactionAbility : public Ability {
  public:
    enum class _AbilityType : std::int32_t { Generic = 0, SpawnNew = 1, ScanFogOfWar = 2 };

    // Position, in the manager's pools, of the pool that owns this copy.
    int factionIndex = 0;
    _AbilityType type = _AbilityType::Generic;
    bool useDefaultEffect = true;

    FactionAbility() { isFactionAbility = true; }

    // "" when the owning pool may cast it now, else the refusal text.
    std::string IsAvailable() const;
    // Stored values when true, perk-adjusted ones when false.
    FactionAbility Clone(bool useDefaultValue) const;
};

}  // namespace norvane
