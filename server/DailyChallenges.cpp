/*
 * Derives a day's battle settings from its date alone, with nothing stored, so a day gives the
 * same record on every run. The endpoints turn a query into a day, hold it against the covered
 * seasons and today's date, and pass it to Reply, which joins the pairs that Record builds. Record
 * computes its values by name, then lets the record table decide which go out and in what order.
 */
#include "server/DailyChallenges.h"

#include <httplib.h>

#include <chrono>
#include <cstdint>
#include <cstdio>

#include "modes/daily/DailyRecordFields.h"
#include "server/ReferenceService.h"
#include "server/Replies.h"

namespace norvane::service {
namespace {

// Must agree with the 2025 written out in Saison, because the season endpoint inverts that formula
// from this constant. The last year comes to 2025 + 833 - 1 = 2857, whose December is season 9996.
constexpr int kPremiereAnnee = 2025;
// Keeps "saison" within the record's range.
constexpr int kDerniereAnnee = kPremiereAnnee + 10000 / 12 - 1;

// A day's seed: the same on every run, spread over the signed 32-bit range.
std::int32_t Graine(const Jour& d) {
    // Year, month and day fill separate decimal digits, so 5 March 2025 starts as 20250305 and no
    // two valid dates start alike. The xor-shifts and odd multipliers are each reversible on 32
    // bits, so different days keep different seeds. The arithmetic is unsigned because it has to
    // wrap; signed overflow would be undefined.
    std::uint32_t h = static_cast<std::uint32_t>(d.annee * 10000 + d.mois * 100 + d.jour);
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return static_cast<std::int32_t>(h);
}

// A count of 1 to 5 digits without sign or blanks, as the endpoints' queries carry them.
std::optional<int> Nombre(const std::string& v) {
    // Both limits protect the conversion below: std::stoi throws on an empty text and on a number
    // too large for int, while five digits reach 99999 at most.
    if (v.empty() || v.size() > 5) return std::nullopt;
    for (char c : v)
        if (c < '0' || c > '9') return std::nullopt;
    return std::stoi(v);
}

}  // namespace

int DailyChallenges::JoursDuMois(int annee, int mois) {
    static constexpr int jours[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // A month outside 1 to 12 has no days, which lets callers reject it through the day check
    // alone: Lire refuses month 13 because any day from 1 up exceeds 0.
    if (mois < 1 || mois > 12) return 0;
    const bool bissextile = (annee % 4 == 0 && annee % 100 != 0) || annee % 400 == 0;
    return jours[mois - 1] + (mois == 2 && bissextile ? 1 : 0);
}

std::optional<Jour> DailyChallenges::Lire(std::string_view date) {
    if (date.size() != 10 || date[4] != '-' || date[7] != '-') return std::nullopt;
    // Tested digit by digit because std::stoi would accept a leading blank or sign, such as "+5"
    // for a month.
    for (std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u})
        if (date[i] < '0' || date[i] > '9') return std::nullopt;
    auto n = [&](std::size_t at, std::size_t len) { return std::stoi(std::string(date.substr(at, len))); };
    const Jour d{n(0, 4), n(5, 2), n(8, 2)};
    if (d.jour < 1 || d.jour > JoursDuMois(d.annee, d.mois)) return std::nullopt;
    return d;
}

Jour DailyChallenges::Aujourdhui(const ReferenceService& service) {
    // An option that Lire refuses falls through to the system clock.
    if (const auto d = Lire(service.options().today)) return *d;
    const auto today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    const std::chrono::year_month_day ymd{today};
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

std::vector<std::pair<std::string, std::string>> DailyChallenges::Record(const Jour& day) {
    // i is the day's place in its month and s shifts the month's rotations, so that every month holds each
    // battlefield, race and objective, night, each kind of turn limit, multiplier days and "regle_sp" 3.
    const int i = day.jour - 1;
    const int s = Saison(day);
    const int total = JoursDuMois(day.annee, day.mois);
    // The text field carries the last day of the month, month first: any day of March 2025 gives
    // "03/31/2025".
    char date[16];
    std::snprintf(date, sizeof date, "%02d/%02d/%04d", day.mois, total, day.annee);
    // The two races walk through the six in opposite directions, since 5 * i equals -i modulo 6.
    // In odd seasons they never coincide; in even ones they do every third day. For 5 March 2025,
    // i is 4 and s is 3, which gives races 5 and 6.
    const int raceJoueur = 1 + (i + 2 * s) % 6;
    const int raceEnnemi = 1 + (5 * i + s) % 6;
    const int puissanceJoueur = 1 + i % 2;
    const int puissanceEnnemi = 1 + (i / 2) % 2;
    // A special unit only where the shop has leaders (races 1 and 2), within its shortest list of two.
    const int obligatoireJoueur = raceJoueur <= 2 && i % 3 == 0 ? 1 + (i / 3) % 2 : 0;
    const int obligatoireEnnemi = raceEnnemi <= 2 && i % 4 == 1 ? 1 + (i / 4) % 2 : 0;
    // At most one turn limit a day.
    const int gagnee = i % 7 == 0 ? 8 + i % 3 : 0;
    // Remainders 0 and 3 of the same seven-day cycle exclude each other, which keeps the two
    // limits apart. Day 8 (i = 7) sets gagnee to 9, day 4 (i = 3) sets perdue to 15.
    const int perdue = i % 7 == 3 ? 12 + i % 5 : 0;
    // Shared by both obstacle bounds: the maximum adds 1 or 2 to it, so it stays above the
    // minimum. With i = 4 they are 3 and 4.
    const int obsMin = 2 + i % 3;
    const std::vector<std::pair<std::string, int>> valeurs = {
        {"saison", s},
        {"etat", day.jour == 1 ? 2 : (day.jour == total ? 3 : 1)},
        {"numero_bataille", day.jour},
        {"total_bataille", total},
        {"id", Graine(day)},
        {"budget", 30 + 2 * (i % 6)},
        {"difficulte", -10 + 5 * (i % 7)},
        {"race_joueur", raceJoueur},
        {"race_ennemi", raceEnnemi},
        {"puissance_unites", puissanceJoueur},
        {"puissance_ennemi", puissanceEnnemi},
        {"type_bataille", 1 + (i + s) % 6},
        {"objectif", (i + s) % 5},
        {"nbr_bonus_1", i % 4},
        {"nbr_bonus_3", (i / 2) % 3},
        {"nbr_bonus_10", i % 5 == 0 ? 2 : (i % 3 == 1 ? 1 : 0)},
        {"duree_bataille_gagnee", gagnee},
        {"duree_bataille_perdue", perdue},
        {"duree_tour", i % 5 == 2 ? 60 + 15 * (i % 3) : 0},
        {"brouillard_de_guerre", i % 4 == 1 ? 1 : 0},
        {"unite_obligatoire_joueur", obligatoireJoueur},
        {"unite_obligatoire_ennemi", obligatoireEnnemi},
        {"multiplicateur_points", day.jour % 10 == 5 ? 2 : 1},
        {"multiplicateur_grades", day.jour % 10 == 0 ? 2 : 1},
        {"nbr_travees", 1 + i % 3},
        {"nbr_obs_min", obsMin},
        {"nbr_obs_max", obsMin + 1 + i % 2},
        {"nbr_obs_petit", i % 4},
        {"regle_sp", i % 9 == 4 ? 3 : 0},
    };
    std::vector<std::pair<std::string, std::string>> record;
    // A table field without an entry in valeurs is silently left out, and an entry the table does
    // not name is never sent, so a new field needs both.
    for (const DailyRecordField& f : kDailyRecordTable) {
        if (f.name == kDailyRecordTextField) {
            record.emplace_back(std::string(f.name), date);
            continue;
        }
        for (const auto& [k, v] : valeurs)
            if (k == f.name) record.emplace_back(k, std::to_string(v));
    }
    return record;
}

std::string DailyChallenges::Reply(const Jour& day) {
    std::string out;
    for (const auto& [k, v] : Record(day)) out += (out.empty() ? "" : "|") + k + "|" + v;
    return out;
}

void DailyChallenges::AddEndpoints(ReferenceService& service) {
    // The handlers keep this pointer and read the options on each request, so the service must
    // outlive them.
    ReferenceService* svc = &service;
    service.AddEndpoint("/dailyrun/index.php", [svc](const httplib::Request&, httplib::Response& res) {
        Text(res, Reply(Aujourdhui(*svc)));
    });
    service.AddEndpoint("/dailyrun/defi.php", [svc](const httplib::Request& req, httplib::Response& res) {
        // A missing or malformed number becomes 0, which the range checks below refuse.
        const int n = Nombre(Only(req, "numero").value_or("")).value_or(0);
        const int s = Nombre(Only(req, "saison").value_or("")).value_or(0);
        // The season is bounded before a date is made from it. Season 14 then becomes year 2025 +
        // 13 / 12 = 2026 and month 13 % 12 + 1 = 2, February 2026.
        if (s < 1 || s > Saison({kDerniereAnnee, 12, 1})) return Text(res, "ERROR");
        const Jour d{kPremiereAnnee + (s - 1) / 12, (s - 1) % 12 + 1, n};
        // Jour compares year, month and day in the order they are declared, so "less than" means
        // earlier; today itself is still served.
        if (n < 1 || n > JoursDuMois(d.annee, d.mois) || Aujourdhui(*svc) < d) return Text(res, "ERROR");
        Text(res, Reply(d));
    });
    service.AddEndpoint("/dailyrun/test.php", [svc](const httplib::Request& req, httplib::Response& res) {
        const auto date = Only(req, "date");
        const auto d = date ? Lire(*date) : std::nullopt;
        // Years before the first would give a season of zero or less, and the upper bound keeps
        // this endpoint to the same seasons as the one above.
        if (!d || d->annee < kPremiereAnnee || d->annee > kDerniereAnnee) return Text(res, "ERROR");
        // A later day only for tests.
        if (!svc->options().testHooks && Aujourdhui(*svc) < *d) return Text(res, "ERROR");
        Text(res, Reply(*d));
    });
}

}  // namespace norvane::service
