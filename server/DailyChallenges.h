// The reference service's daily challenges: one record per calendar day, a season per calendar month
// (season 1 is January 2025), and the endpoints that hand them out.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace norvane::service {

class ReferenceService;

struct Jour {
    int annee = 0, mois = 0, jour = 0;
    auto operator<=>(const Jour&) const = default;
};

class DailyChallenges {
  public:
    // The record's fields in the record table's order, each within its range.
    static std::vector<std::pair<std::string, std::string>> Record(const Jour& day);
    // "name|value|...", no line break at the end.
    static std::string Reply(const Jour& day);

    static int Saison(const Jour& day) { return (day.annee - 2025) * 12 + day.mois; }
    static int JoursDuMois(int annee, int mois);
    // A calendar day from "YYYY-MM-DD"; nullopt for any other text or a day that does not exist.
    static std::optional<Jour> Lire(std::string_view date);
    // Today by the service's options (its --today, else the system's UTC date).
    static Jour Aujourdhui(const ReferenceService& service);

    // "/dailyrun/index.php", "/dailyrun/defi.php" and "/dailyrun/test.php".
    static void AddEndpoints(ReferenceService& service);
};

}  // namespace norvane::service
