// The skirmish modes played headless by the game itself, from the settings screen through the shop and the
// loading scene to a battle's game over, with the store read afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/SolidPlayerPrefs.h"
#include "support/RunProcess.h"
#include "support/ScopedUserData.h"
#include "support/TestAssets.h"

namespace {

using norvane::SolidPlayerPrefs;

std::string Play(const std::filesystem::path& dir, std::vector<std::string> args) {
    args.insert(args.begin(), {"--headless", "--ai-both", "--data-dir", dir.string()});
    EXPECT_EQ(testing_support::RunGame(args), 0) << testing_support::GameLog(dir);
    return testing_support::GameLog(dir);
}

bool InOrder(const std::string& log, const std::vector<std::string>& lines) {
    std::size_t at = 0;
    for (const std::string& l : lines) {
        at = log.find(l, at);
        if (at == std::string::npos) return false;
        at += l.size();
    }
    return true;
}

TEST(SkirmishJourneyRunTest, TheFirstBattleOfAClassicSeriesOfThreeEitherAdvancesOrClosesTheSeries) {
    for (const char* seed : {"5", "7"}) {
        SCOPED_TRACE(seed);
        testing_support::TempDir dir;
        const std::string log = Play(dir.path(), {"--seed", seed, "--scene", "Mode_Free_Parametres", "--click",
                                                  "Bouton_Classic", "--click", "Listenbrs_3", "--click",
                                                  "ListeDifficultes_1", "--click", "Bouton_Boutique", "--click",
                                                  "Continuer"});
        EXPECT_TRUE(InOrder(log, {"Clicked Bouton_Boutique", "Scene 'Mode_Free_Boutique' loaded",
                                  "Scene 'Mode_Free_Chargement' loaded", "Scene 'BatailleMode_2", "Winner: ",
                                  "Clicked Continuer"}))
            << log;
        const bool won = log.find("Winner: 0") != std::string::npos;
        testing_support::ScopedUserData user(dir.path());
        if (won) {
            // Easy, as clicked: the base name's first digit is 1.
            EXPECT_EQ(SolidPlayerPrefs::GetString("MaLastBatailleMode", "").rfind("BatailleModeFree_1", 0), 0u);
            EXPECT_EQ(SolidPlayerPrefs::GetInt("BattleMode_Classic_Nbr", -1), 3);
            EXPECT_EQ(SolidPlayerPrefs::GetInt("BattleMode_Classic_Numero", -1), 2);
            EXPECT_GT(SolidPlayerPrefs::GetInt("BattleMode_Nbr_Unite", 0), 0);
            EXPECT_TRUE(InOrder(log, {"Winner: 0", "Clicked Continuer", "Mode_Free_Victoire"})) << log;
        } else {
            EXPECT_EQ(SolidPlayerPrefs::GetInt("BattleMode_Classic_Nbr", -1), 0) << "the series is closed";
            EXPECT_FALSE(SolidPlayerPrefs::HasKey("MaLastBatailleMode"));
            EXPECT_TRUE(InOrder(log, {"Winner: 1", "Clicked Continuer", "Scene 'MainMenu' loaded"})) << log;
        }
    }
}

TEST(SkirmishJourneyRunTest, ADefenceBattleEndsAsAResultWrittenBeforeTheVictoryScreen) {
    testing_support::TempDir dir;
    const std::string log = Play(dir.path(), {"--seed", "7", "--scene", "Mode_Free_Parametres", "--click",
                                              "Bouton_Defence", "--click", "ListeDifficultes_1", "--click",
                                              "Bouton_Boutique", "--click", "Continuer"});
    EXPECT_TRUE(InOrder(log, {"Scene 'Mode_Free_Chargement' loaded", "Scene 'BatailleMode_3", "Winner: 0",
                              "Clicked Continuer", "Mode_Free_Victoire"}))
        << log;
    testing_support::ScopedUserData user(dir.path());
    const std::string base = SolidPlayerPrefs::GetString("MaLastBatailleMode", "");
    ASSERT_EQ(base.rfind("BatailleModeDeath_1", 0), 0u) << base;
    const int tours = SolidPlayerPrefs::GetInt(base + "_tours", -1);
    EXPECT_GT(tours, 0);
    // "StatMode_3" + budget + difficulty index 1.
    EXPECT_EQ(SolidPlayerPrefs::GetInt("StatMode_3" + base.substr(base.size() - 1) + "1_2", -1), tours);
    EXPECT_EQ(SolidPlayerPrefs::GetInt("BattleMode_Classic_Nbr", 0), 0) << "Defence keeps no series";
}

}  // namespace
