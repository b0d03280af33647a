// Reading the fields of a database record: a missing field keeps its default, a value of the wrong kind is
// logged with the record's asset and keeps it too.
#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "units/UnitStat.h"

namespace norvane {

// The type of out selects the single branch that is compiled. Each branch tests the JSON kind
// before converting, so a mismatch ends in the log line with out untouched instead of throwing.
template <class T>
void ReadField(const nlohmann::json& rec, const char* key, T& out, const char* asset) {
    auto it = rec.find(key);
    if (it == rec.end()) return;
    bool ok = false;
    // bool is also an integral type, so it must be tested before the integral branch, which would
    // accept numbers and refuse true or false.
    if constexpr (std::is_same_v<T, bool>) {
        ok = it->is_boolean();
        if (ok) out = it->template get<bool>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        ok = it->is_string();
        if (ok) out = it->template get<std::string>();
    } else if constexpr (std::is_same_v<T, std::vector<int>>) {
        ok = it->is_array();
        // One bad element rejects the whole list: [1, "x"] keeps the old value, while an empty
        // array is valid and clears it.
        for (const auto& v : *it) ok = ok && v.is_number_integer();
        if (ok) out = it->template get<std::vector<int>>();
    } else if constexpr (std::is_enum_v<T>) {
        ok = it->is_number_integer();
        // Any integer is stored, even one that matches no enumerator, so the caller has to check
        // the range.
        if (ok) out = static_cast<T>(it->template get<int>());
    } else if constexpr (std::is_integral_v<T>) {
        ok = it->is_number_integer();
        if (ok) out = it->template get<T>();
    } else {
        // Whole numbers are accepted here too, so 3 reads as 3.0 for a float.
        ok = it->is_number();
        if (ok) out = it->template get<T>();
    }
    if (!ok) engine::Log::Error(std::string(asset) + ": '" + key + "' has the wrong kind of value");
}

inline void ReadUnitStat(const nlohmann::json& rec, const char* key, UnitStat& s, const char* asset) {
    auto it = rec.find(key);
    if (it == rec.end()) return;
    if (!it->is_object()) {
        engine::Log::Error(std::string(asset) + ": '" + key + "' has the wrong kind of value");
        return;
    }
    const nlohmann::json& j = *it;
// The macro uses the member's name as the JSON key as well, so renaming a UnitStat member changes
// the key that is read.
#define NORVANE_STAT(f) ReadField(j, #f, s.f, asset)
    NORVANE_STAT(HPBuff);
    NORVANE_STAT(APBuff);
    NORVANE_STAT(moveAPCost);
    NORVANE_STAT(attackAPCost);
    NORVANE_STAT(turnPriority);
    NORVANE_STAT(moveRange);
    NORVANE_STAT(attackRange);
    NORVANE_STAT(sight);
    NORVANE_STAT(movePerTurn);
    NORVANE_STAT(attackPerTurn);
    NORVANE_STAT(counterPerTurn);
    NORVANE_STAT(damage);
    NORVANE_STAT(hitChance);
    NORVANE_STAT(dodgeChance);
    NORVANE_STAT(critChance);
    NORVANE_STAT(critAvoidance);
    NORVANE_STAT(critMultiplier);
    NORVANE_STAT(stunChance);
    NORVANE_STAT(stunAvoidance);
    NORVANE_STAT(stunDuration);
    NORVANE_STAT(silentChance);
    NORVANE_STAT(silentAvoidance);
    NORVANE_STAT(silentDuration);
    NORVANE_STAT(flankingBonus);
    NORVANE_STAT(flankedModifier);
    NORVANE_STAT(HPPerTurn);
    NORVANE_STAT(APPerTurn);
#undef NORVANE_STAT
}

}  // namespace norvane
