// A unit's ability: the shared ability record with its kind and its owner.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Ref.h"
#include "units/Ability.h"

namespace norvane {

class Unit;

class UnitAbility : public Ability {
  public:
    enum class _AbilityType : std::int32_t {
        Generic = 0,
        Teleport = 1,
        SpawnNew = 2,
        ScanFogOfWar = 3,
        Permutation = 4,
        Rewind = 5,
    };

    _AbilityType type = _AbilityType::Generic;
    // Set when the ability is put into a unit's list.
    engine::Ref<Unit> unit;

    UnitAbility() { isFactionAbility = false; }

    void SetUnit(Unit* owner);
    // The refusal text, or "" when the owner may cast it now.
    std::string IsAvailable() const;
    // Without an owner.
    UnitAbility Clone(bool useDefaultValue) const;
};

}  // namespace norvane
