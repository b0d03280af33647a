// The reference service's daily endpoints: a record per day, the same from each endpoint, every field in
// its range, each month holding every kind of day; and the requests they refuse.
#include <gtest/gtest.h>
#include <httplib.h>

#include <set>
#include <string>

#include "modes/daily/DailyRecordFields.h"
#include "modes/daily/Dailyrun_RequeteDB.h"
#include "server/DailyChallenges.h"
#include "server/ReferenceService.h"
#include "support/TestAssets.h"

namespace norvane {
namespace {

using service::DailyChallenges;
using service::Jour;
using service::ReferenceService;

// Members are destroyed in reverse order, so the service goes first, while its data directory
// still exists. Keep dir declared above service.
struct Running {
    testing_support::TempDir dir;
    ReferenceService service;
    Running(std::string today, bool hooks) {
        ReferenceService::Options o;
        o.dataDir = dir.path();
        o.today = std::move(today);
        o.testHooks = hooks;
        // ASSERT macros return from the function and cannot be used in a constructor, so a failed
        // start is only recorded here and the test goes on to its requests.
        EXPECT_TRUE(service.Start(o));
    }
    // Hands back the body whatever the HTTP status. A request without a reply gives a text that
    // equals neither a record nor "ERROR", so a comparison with either fails visibly; type is then
    // left untouched.
    std::string Get(const std::string& target, std::string* type = nullptr) {
        httplib::Client c("127.0.0.1", service.Port());
        auto res = c.Get(target);
        if (!res) return "<no reply>";
        if (type) *type = res->get_header_value("Content-Type");
        return res->body;
    }
};

// Zero-padded as test.php expects it: {2026, 2, 5} becomes "2026-02-05". Three ints of at most 11
// characters and two dashes fit the buffer.
std::string Date(const Jour& d) {
    char b[48];
    std::snprintf(b, sizeof b, "%04d-%02d-%02d", d.annee, d.mois, d.jour);
    return b;
}

// Searches the record's name and value pairs in order. A missing name fails the test but returns 0
// so that the remaining checks still run; a field that holds text makes std::get throw.
int Field(const Dailyrun_RequeteDB::Record& r, const std::string& key) {
    for (const auto& [k, v] : r)
        if (k == key) return std::get<int>(v);
    ADD_FAILURE() << "no " << key;
    return 0;
}

TEST(DailyChallengesTest, OverTwoMonthsEachDayHasOneRecordFromAllThreeEndpointsWithEveryFieldInRange) {
    // Its today is the last day the loops reach, so every day of both months is already past or
    // current for it and may be asked for by number or by date.
    Running later("2026-02-28", false);
    for (int mois : {1, 2}) {
        // Declared inside the month loop, so each month must show the full variety by itself and
        // cannot borrow values from the other.
        std::set<int> lieux, racesJ, racesE, objectifs, nuit, gagnee, perdue, tour, multP, multG, regle;
        const int total = DailyChallenges::JoursDuMois(2026, mois);
        EXPECT_EQ(total, mois == 1 ? 31 : 28);
        for (int jour = 1; jour <= total; ++jour) {
            const Jour d{2026, mois, jour};
            SCOPED_TRACE(Date(d));
            // Today's record from a service whose today is that day.
            Running today(Date(d), false);
            std::string type;
            const std::string index = today.Get("/dailyrun/index.php", &type);
            EXPECT_EQ(type, "text/plain; charset=utf-8");
            EXPECT_EQ(index, DailyChallenges::Reply(d));
            // Seasons count months from January 2025 as season 1, which makes January 2026 season
            // 13 and February 2026 season 14. The numero is the day of the month.
            EXPECT_EQ(later.Get("/dailyrun/defi.php?numero=" + std::to_string(jour) + "&saison=" +
                                std::to_string(12 + mois)),
                      index);
            EXPECT_EQ(later.Get("/dailyrun/test.php?date=" + Date(d)), index);
            // Must stop the test here, since back() on an empty string is undefined.
            ASSERT_FALSE(index.empty());
            EXPECT_NE(index.back(), '\n');

            // The client's own check: 30 fields, each in its range.
            std::string why;
            // An empty result means the client's parser rejected the text; why then goes into the
            // failure message, and the record must not be dereferenced.
            const auto r = Dailyrun_RequeteDB::Lire(index, why);
            ASSERT_TRUE(r.has_value()) << why;
            EXPECT_EQ(r->size(), kDailyRecordTable.size());
            EXPECT_EQ(Field(*r, "saison"), 12 + mois);
            EXPECT_EQ(Field(*r, "numero_bataille"), jour);
            EXPECT_EQ(Field(*r, "total_bataille"), total);
            // The second field is text, so Field() cannot read it. It holds the month's last day
            // as month/day/year, the same on each day of the month.
            EXPECT_EQ(std::get<std::string>(r->at(1).second), mois == 1 ? "01/31/2026" : "02/28/2026");
            // The first day of a month has state 2, the last has 3 and those between have 1: in
            // January, day 1 gives 2, day 31 gives 3.
            EXPECT_EQ(Field(*r, "etat"), jour == 1 ? 2 : (jour == total ? 3 : 1));
            // What the shop and the battle can play.
            EXPECT_TRUE(Field(*r, "race_joueur") <= 2 || Field(*r, "unite_obligatoire_joueur") == 0);
            // Races 3 to 6 may appear only with a required unit of 0; races 1 and 2 may also carry
            // 1 or 2, as the next two checks limit it.
            EXPECT_TRUE(Field(*r, "race_ennemi") <= 2 || Field(*r, "unite_obligatoire_ennemi") == 0);
            EXPECT_LE(Field(*r, "unite_obligatoire_joueur"), 2);
            EXPECT_LE(Field(*r, "unite_obligatoire_ennemi"), 2);
            // The two durations exclude each other, though both may be 0 on the same day.
            EXPECT_FALSE(Field(*r, "duree_bataille_gagnee") > 0 && Field(*r, "duree_bataille_perdue") > 0);
            EXPECT_LE(Field(*r, "nbr_obs_min"), Field(*r, "nbr_obs_max"));
            lieux.insert(Field(*r, "type_bataille"));
            racesJ.insert(Field(*r, "race_joueur"));
            racesE.insert(Field(*r, "race_ennemi"));
            objectifs.insert(Field(*r, "objectif"));
            nuit.insert(Field(*r, "brouillard_de_guerre"));
            // Stores whether the duration is positive, as 0 or 1, so count(1) below asks if at
            // least one day of the month had such a limit.
            gagnee.insert(Field(*r, "duree_bataille_gagnee") > 0);
            perdue.insert(Field(*r, "duree_bataille_perdue") > 0);
            tour.insert(Field(*r, "duree_tour") > 0);
            multP.insert(Field(*r, "multiplicateur_points"));
            multG.insert(Field(*r, "multiplicateur_grades"));
            regle.insert(Field(*r, "regle_sp"));
        }
        const std::set<int> six{1, 2, 3, 4, 5, 6};
        // Comparing whole sets checks both directions: each value from 1 to 6 turns up within the
        // month, even in February's 28 days, and no other value does.
        EXPECT_EQ(lieux, six);
        EXPECT_EQ(racesJ, six);
        EXPECT_EQ(racesE, six);
        EXPECT_EQ(objectifs, (std::set<int>{0, 1, 2, 3, 4}));
        EXPECT_TRUE(nuit.count(1) && gagnee.count(1) && perdue.count(1) && tour.count(1));
        // The sets are ordered, so rbegin() is the month's largest multiplier. It is valid because
        // each completed day has inserted a value.
        EXPECT_TRUE(*multP.rbegin() >= 2 && *multG.rbegin() >= 2);
        EXPECT_TRUE(regle.count(3));
    }
    // A day always gives the same record.
    EXPECT_EQ(DailyChallenges::Reply({2026, 1, 5}), DailyChallenges::Reply({2026, 1, 5}));
    // The same day number in another month differs at least in its season, 13 against 14.
    EXPECT_NE(DailyChallenges::Reply({2026, 1, 5}), DailyChallenges::Reply({2026, 2, 5}));
}

TEST(DailyChallengesTest, TheDailyEndpointsRefuseWhatTheyCannotAnswer) {
    // Both services stand at 14 March 2026, day 14 of season 15, and differ only in their test
    // hooks, so a different answer comes from the hooks alone.
    Running plain("2026-03-14", false);
    Running hooks("2026-03-14", true);
    const struct {
        const char* target;
        bool withHooks;  // the answer of the service run with its test hooks
    } refused[] = {
        {"/dailyrun/defi.php?numero=0&saison=15", false},
        {"/dailyrun/defi.php?numero=32&saison=15", false},
        {"/dailyrun/defi.php?numero=29&saison=14", false},  // February 2026 has 28 days
        {"/dailyrun/defi.php?numero=15&saison=15", false},  // tomorrow
        {"/dailyrun/defi.php?numero=1&saison=16", false},   // next season
        {"/dailyrun/defi.php?numero=1&saison=0", false},
        {"/dailyrun/defi.php?numero=1&saison=99999", false},
        {"/dailyrun/defi.php?numero=3a&saison=15", false},
        {"/dailyrun/defi.php?numero=-1&saison=15", false},
        {"/dailyrun/defi.php?numero=%2B3&saison=15", false},
        {"/dailyrun/defi.php?numero=&saison=15", false},
        {"/dailyrun/defi.php?saison=15", false},
        {"/dailyrun/defi.php?numero=3&numero=4&saison=15", false},
        {"/dailyrun/test.php?date=2026-13-01", false},
        {"/dailyrun/test.php?date=2026-02-29", false},
        {"/dailyrun/test.php?date=2024-12-31", false},  // before season 1
        {"/dailyrun/test.php?date=26-03-14", false},
        {"/dailyrun/test.php?date=2026-3-14", false},
        {"/dailyrun/test.php?date=2026-03-14%20", false},
        {"/dailyrun/test.php", false},
        {"/dailyrun/test.php?date=2026-03-15", true},  // a later day, for tests only
    };
    // The plain service refuses all rows. The one with hooks answers only the row marked true:
    // hooks open later dates in test.php, but neither later days in defi.php nor malformed dates.
    for (const auto& c : refused) {
        SCOPED_TRACE(c.target);
        EXPECT_EQ(plain.Get(c.target), "ERROR");
        EXPECT_EQ(hooks.Get(c.target) == "ERROR", !c.withHooks);
    }
    // The accepted edges: today itself by number, and the first day of season 1 by date.
    EXPECT_EQ(plain.Get("/dailyrun/defi.php?numero=14&saison=15"), DailyChallenges::Reply({2026, 3, 14}));
    EXPECT_EQ(plain.Get("/dailyrun/test.php?date=2025-01-01"), DailyChallenges::Reply({2025, 1, 1}));
}

}  // namespace
}  // namespace norvane
