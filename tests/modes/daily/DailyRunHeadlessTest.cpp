// The built game playing daily battles headless with the computer on both sides, with a record in the store:
// the battlefield follows the record's id and not --seed, and a victory stores its score and crowns.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "foundation/SolidPlayerPrefs.h"
#include "support/RunProcess.h"
#include "support/ScopedUserData.h"
#include "support/TestAssets.h"

namespace norvane {
namespace {

// Play leaves the stored results in the three fields, and each call overwrites them. They have to
// be checked before the next run.
class DailyRunHeadlessTest : public ::testing::Test {
  protected:
    // A fresh store holding today's record, then one run; the log of that run.
    std::string Play(int id, int seed, const std::string& scene) {
        // A directory per call, so no score or crown carries over from one run to the next.
        testing_support::TempDir dir;
        testing_support::SameDevice(dir.path());
        {
            // The store is open here only while the record is written. The game is a separate
            // process and reads it from disk, hence the Save before the scope closes.
            testing_support::ScopedUserData data(dir.path());
            const std::vector<std::pair<const char*, int>> record = {
                {"id", id},           {"objectif", 0},        {"duree_bataille_gagnee", 2}, {"nbr_travees", 2},
                {"nbr_obs_min", 3},   {"nbr_obs_max", 6},     {"nbr_obs_petit", 2},         {"nbr_bonus_1", 2},
                {"nbr_bonus_3", 1},   {"numero_bataille", 9}, {"defi_du_jour", 9},          {"multiplicateur_points", 2},
                {"multiplicateur_grades", 2}};
            for (const auto& [k, v] : record) SolidPlayerPrefs::SetInt(k, v);
            SolidPlayerPrefs::Save();
        }
        EXPECT_EQ(testing_support::RunGame({"--headless", "--ai-both", "--seed", std::to_string(seed), "--scene",
                                            scene, "--data-dir", dir.path().string()}),
                  0);
        const std::string log = testing_support::GameLog(dir.path());
        testing_support::ScopedUserData data(dir.path());
        // The test does not set this identifier; it is read back after the run because the result
        // keys contain it.
        const std::string p = SolidPlayerPrefs::GetString("PlayerUniqueID", "");
        // The suffix 9 is the record's numero_bataille. A default of -1 tells a result that was
        // not stored from a score of 0.
        best_ = SolidPlayerPrefs::GetInt("Dailyrun_points" + p + "_9", -1);
        season_ = SolidPlayerPrefs::GetInt("Dailyrun_points_saison" + p, -1);
        crowns_ = SolidPlayerPrefs::GetInt("Dailyrun_medailles" + p, -1);
        return log;
    }
    // Returns the first such line without its line break, or an empty string if the log has none.
    static std::string Battlefield(const std::string& log) {
        const auto at = log.find("Battlefield ");
        return at == std::string::npos ? std::string() : log.substr(at, log.find('\n', at) - at);
    }

    int best_ = 0, season_ = 0, crowns_ = 0;
};

TEST_F(DailyRunHeadlessTest, TheRecordsBattlefieldIsTheSameForEverySeedAndAHeldLineWinsTheScore) {
    const std::string first = Play(8080, 7, "BatailleDailyrun_3");
    const std::string line = Battlefield(first);
    EXPECT_EQ(line.rfind("Battlefield BatailleDailyrun_3 id 8080 obstacles ", 0), 0u) << line;
    EXPECT_NE(first.find("Winner: 0"), std::string::npos) << "the line is held";
    EXPECT_NE(first.find("Analytics event: Dailyrun_Victoire"), std::string::npos);
    EXPECT_GT(best_, 0);
    // The store began empty, so the season total is this one battle. The crowns below match
    // multiplicateur_grades.
    EXPECT_EQ(season_, best_);
    EXPECT_EQ(crowns_, 2);

    const std::string other = Play(8080, 11, "BatailleDailyrun_3");
    EXPECT_EQ(Battlefield(other), line);
    const std::string another = Play(8081, 7, "BatailleDailyrun_3");
    // The line contains the id, so comparing it whole would differ for that reason alone. From the
    // digest on, a difference has to come from the battlefield. Should the word be missing, substr
    // throws and the test fails.
    EXPECT_NE(Battlefield(another).substr(Battlefield(another).find(" digest ")), line.substr(line.find(" digest ")));
}

}  // namespace
}  // namespace norvane
