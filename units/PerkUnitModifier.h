// The perk modifiers of one unit template (or of every template): stat terms and unlocked abilities.
#pragma once

#include <vector>

#include "units/UnitStat.h"

namespace norvane {

class PerkUnitModifier {
  public:
    // The unit template it applies to; 0 in the shared records.
    int prefabID = 0;
    UnitStat stats;
    // Unit ability numbers unlocked for the template.
    std::vector<int> abilityIDList;
};

}  // namespace norvane
