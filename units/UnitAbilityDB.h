// The unit-ability database asset "DB_Vyrn/UnitAbilityDB": the authored records, read once per run.
#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "units/UnitAbility.h"

namespace norvane {

class UnitAbilityDB {
  public:
    std::vector<UnitAbility> unitAbilityList;

    // Null, with the log line "no object", when the asset is missing or unreadable.
    static UnitAbilityDB* LoadDB();
    // The records as stored; empty without the asset.
    static std::vector<UnitAbility> Load();
    // Localised copies: each record's name and description are first written from the text list.
    static std::vector<UnitAbility> LoadClone();
    // Forgets the cached asset, so the next load reads it again.
    static void Reset();

    // One record from its JSON form; a field of the wrong kind is logged and left at its default.
    static UnitAbility ReadRecord(const nlohmann::json& doc);
};

}  // namespace norvane
