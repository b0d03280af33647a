// The faction-ability database asset "DB_Vyrn/FactionAbilityDB": the authored records, read once per run.
#pragma once

#include <vector>

#include "units/FactionAbility.h"

namespace norvane {

class FactionAbilityDB {
  public:
    std::vector<FactionAbility> factionAbilityList;

    // Null, with the log line "no object", when the asset is missing or unreadable.
    static FactionAbilityDB* LoadDB();
    // The database's own records (shared, not copied); empty without the asset.
    static std::vector<FactionAbility>& Load();
    // Writes the localised texts into the records, then returns default-valued copies of them.
    static std::vector<FactionAbility> LoadClone();
    // Forgets the cached asset, so the next load reads it again.
    static void Reset();
};

}  // namespace norvane
