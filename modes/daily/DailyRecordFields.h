// The daily challenge record's fields, defined once for the record client and the reference service: a
// reply may write these keys and no other, each within its range.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string_view>

namespace norvane {

struct DailyRecordField {
    std::string_view name;
    std::int64_t min;
    std::int64_t max;
};

inline constexpr std::int64_t kAnyIntMin = std::numeric_limits<std::int32_t>::min();
inline constexpr std::int64_t kAnyIntMax = std::numeric_limits<std::int32_t>::max();

// Every field is an integer but "saison_date", which is text (its range is its length: at most 16 of digits
// and "/"). The ranges keep every list the screens, the shop and the battle index with a field in bounds.
inline constexpr std::array<DailyRecordField, 30> kDailyRecordTable = {{
    {"saison", 0, 10000},
    {"saison_date", 0, 16},
    {"etat", kAnyIntMin, kAnyIntMax},
    {"numero_bataille", 0, 31},
    {"total_bataille", 0, 31},
    {"id", kAnyIntMin, kAnyIntMax},
    {"budget", 0, 100000},
    {"difficulte", -100, 1000},
    {"race_joueur", 1, 6},
    {"race_ennemi", 1, 6},
    {"puissance_unites", 1, 2},
    {"puissance_ennemi", 1, 2},
    {"type_bataille", 1, 6},
    {"objectif", 0, 4},
    {"nbr_bonus_1", 0, 50},
    {"nbr_bonus_3", 0, 50},
    {"nbr_bonus_10", 0, 50},
    {"duree_bataille_gagnee", 0, 999},
    {"duree_bataille_perdue", 0, 999},
    {"duree_tour", 0, 3600},
    {"brouillard_de_guerre", 0, 1},
    {"unite_obligatoire_joueur", 0, 99},
    {"unite_obligatoire_ennemi", 0, 99},
    {"multiplicateur_points", 1, 100},
    {"multiplicateur_grades", 1, 100},
    {"nbr_travees", 0, 8},
    {"nbr_obs_min", 0, 100},
    {"nbr_obs_max", 0, 100},
    {"nbr_obs_petit", 0, 6},
    {"regle_sp", kAnyIntMin, kAnyIntMax},
}};

inline constexpr std::array<std::string_view, 30> kDailyRecordFields = [] {
    std::array<std::string_view, 30> names{};
    for (std::size_t i = 0; i < names.size(); ++i) names[i] = kDailyRecordTable[i].name;
    return names;
}();

inline constexpr std::string_view kDailyRecordTextField = "saison_date";

constexpr const DailyRecordField* FindDailyRecordField(std::string_view name) {
    for (const DailyRecordField& f : kDailyRecordTable)
        if (f.name == name) return &f;
    return nullptr;
}

}  // namespace norvane
