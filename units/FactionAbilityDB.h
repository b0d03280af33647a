// The faction-ability database "DB_Vyrn/FactionAbilityDB".
#pragma once

#include <vector>

#include "units/FactionAbility.h"

namespace norvane {

class FactionAbilityDB {
  public:
    // Localised copies of the database entries, in order.
    static std::vector<FactionAbility> LoadClone();
};

}  // namespace norvane
