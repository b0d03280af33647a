// The daily challenge record's fields, defined once for the record client and the reference service: a
// reply may write these keys and no other.
#pragma once

#include <array>
#include <string_view>

namespace norvane {

// Every field is an integer but "saison_date", which is text.
inline constexpr std::array<std::string_view, 30> kDailyRecordFields = {
    "saison",
    "saison_date",
    "etat",
    "numero_bataille",
    "total_bataille",
    "id",
    "budget",
    "difficulte",
    "race_joueur",
    "race_ennemi",
    "puissance_unites",
    "puissance_ennemi",
    "type_bataille",
    "objectif",
    "nbr_bonus_1",
    "nbr_bonus_3",
    "nbr_bonus_10",
    "duree_bataille_gagnee",
    "duree_bataille_perdue",
    "duree_tour",
    "brouillard_de_guerre",
    "unite_obligatoire_joueur",
    "unite_obligatoire_ennemi",
    "multiplicateur_points",
    "multiplicateur_grades",
    "nbr_travees",
    "nbr_obs_min",
    "nbr_obs_max",
    "nbr_obs_petit",
    "regle_sp",
};

inline constexpr std::string_view kDailyRecordTextField = "saison_date";

}  // namespace norvane
