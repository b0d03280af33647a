// A unit's ability, as the interface reads it: its record (an effect) with its icon and uses so far.
#pragma once

#include <string>

#include "units/Effect.h"

namespace norvane {

class UnitAbility : public Effect {
  public:
    // Sprite name.
    std::string icon;
    int useCount = 0;
};

}  // namespace norvane
