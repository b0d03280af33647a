// The campaign played headless by the game itself: the main menu's entries, the map and story battle 12
// played by the computer on both sides, back to the map after its end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/SolidPlayerPrefs.h"
#include "support/RunProcess.h"
#include "support/ScopedUserData.h"
#include "support/TestAssets.h"

namespace {

using norvane::SolidPlayerPrefs;

using testing_support::InOrder;

// Runs the game once on `dir` and returns the log it left there. Successive calls on one directory
// share its saved store, which is how one run continues the last. A non-zero exit is recorded as a
// failure without stopping the test, so the caller still gets the log.
std::string Play(const std::filesystem::path& dir, std::vector<std::string> args) {
    args.insert(args.begin(), {"--headless", "--data-dir", dir.string()});
    EXPECT_EQ(testing_support::RunGame(args), 0) << testing_support::GameLog(dir);
    return testing_support::GameLog(dir);
}

TEST(CampaignJourneyRunTest, ANewCampaignThenBattle12FromTheMapAndBackToTheMap) {
    testing_support::TempDir dir;
    const std::string start =
        Play(dir.path(), {"--ai-both", "--click", "Button_NouvelleCampagne", "--click", "Bataille_1"});
    EXPECT_TRUE(InOrder(start, {"Clicked Button_NouvelleCampagne", "Scene 'Campagne1_Cinematique' loaded",
                                "Scene 'Campagne1' loaded", "Clicked Bataille_1"}))
        << start;
    {
        // The block ends the test's hold on the store before the next run starts, and Save must
        // come before that end so the game finds the new progress. Winning battle n writes n + 1,
        // so 14 stands for battle 13 won.
        testing_support::ScopedUserData user(dir.path());
        EXPECT_EQ(SolidPlayerPrefs::GetInt("Campagne1", 0), 1);
        // The campaign at its end.
        SolidPlayerPrefs::SetInt("Campagne1", 14);
        SolidPlayerPrefs::Save();
    }
    const std::string battle =
        Play(dir.path(),
             {"--ai-both", "--seed", "7", "--click", "Button_PoursuivreCampagne", "--click", "Bataille_12",
              "--click", "BoutonJouer", "--click", "Continuer", "--click", "BoutonSortie"});
    // The map's line opens and closes the list: the last one counts only when found after the exit
    // click.
    EXPECT_TRUE(InOrder(
        battle, {"Scene 'Campagne1' loaded", "Clicked Bataille_12", "Clicked BoutonJouer",
                 "Scene 'Campagne1_Bataille_12_Cinematique' loaded", "Scene 'Campagne1_Bataille_12' loaded",
                 "Winner: 0", "Clicked Continuer", "Scene 'Campagne1_Victoire' loaded",
                 "Clicked BoutonSortie", "Scene 'Campagne1' loaded"}))
        << battle;
    // An in-order search skips over unexpected lines between its entries, so failed loads need
    // this separate look at the whole log.
    EXPECT_EQ(battle.find("failed to load"), std::string::npos);
}

TEST(CampaignJourneyRunTest, FromAFreshStoreNewCampaignStartsAndContinueThenOpensTheMap) {
    testing_support::TempDir dir;
    const std::string first = Play(dir.path(), {"--click", "Button_NouvelleCampagne"});
    EXPECT_TRUE(InOrder(first, {"Clicked Button_NouvelleCampagne", "Scene 'Campagne1_Cinematique' loaded"}))
        << first;
    const std::string second = Play(dir.path(), {"--click", "Button_PoursuivreCampagne"});
    EXPECT_TRUE(InOrder(second, {"Clicked Button_PoursuivreCampagne", "Scene 'Campagne1' loaded"})) << second;
}

}  // namespace
