// The perk database asset "DB_Vyrn/PerkDB": the authored banner records.
#pragma once

#include <vector>

#include "units/Perk.h"

namespace norvane {

class PerkDB {
  public:
    // The database's own records, read once per run; empty (and logged) when the asset is missing.
    static std::vector<Perk>& Load();
    // Writes the localised texts into the records, then returns copies of them.
    static std::vector<Perk> LoadClone();
};

}  // namespace norvane
