// A faction (banner) ability: an effect record that a side casts. The battle toolbox also applies copies
// of some entries to units as rule bonuses.
#pragma once

#include "units/Effect.h"

namespace norvane {

class FactionAbility : public Effect {
  public:
    // A copy to apply to a unit.
    FactionAbility Clone(bool useDefaultValue) const {
        (void)useDefaultValue;
        return *this;
    }
};

}  // namespace norvane
