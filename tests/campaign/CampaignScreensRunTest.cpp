// The victory screen and the hero sheet played headless by the game itself through --click journeys.
#include <gtest/gtest.h>

#include <string>

#include "campaign/CampaignScreenFixture.h"
#include "support/RunProcess.h"
#include "support/TestAssets.h"

namespace campaign_test {
namespace {

// A campaign whose hero is at `lvl`, with a victory of story battle `n` just recorded by the game-over screen.
void StoreVictory(const std::filesystem::path& dir, int n, int lvl) {
    testing_support::ScopedUserData user(dir);
    RegisterGameComponents();
    engine::Engine engine;
    NewCampaign();
    // The sheet has been visited before.
    SolidPlayerPrefs::SetInt("FirstTimeFichePerso", 0);
    StoreHero(lvl);
    SolidPlayerPrefs::SetInt("Campagne1", 15 - lvl);
    SolidPlayerPrefs::SetString("DerniereBatailleC1", "Campagne1_Bataille_" + std::to_string(n));
    SolidPlayerPrefs::SetInt("NumeroDerniereBatailleJouee", n);
    SolidPlayerPrefs::SetInt("DerniereC1BatailleUT", 9);
    SolidPlayerPrefs::SetInt("DerniereC1BatailleUP", 1);
    SolidPlayerPrefs::SetFloat("DerniereC1BatailleTPS", 125.0f);
    SolidPlayerPrefs::SetInt("dernierTour", 11);
    SolidPlayerPrefs::Save();
}

std::string Journey(const std::filesystem::path& dir, const std::vector<std::string>& clicks) {
    std::vector<std::string> args = {"--headless", "--scene", "Campagne1_Victoire", "--data-dir", dir.string()};
    for (const std::string& c : clicks) {
        args.push_back("--click");
        args.push_back(c);
    }
    EXPECT_EQ(testing_support::RunGame(args), 0) << dir;
    return testing_support::GameLog(dir);
}

TEST(CampaignScreensRunTest, TheNewestBattle5LeadsThroughTheSheetToTheMapWithTheHeroSavedAtLevel8) {
    testing_support::TempDir dir;
    StoreVictory(dir.path(), 5, 9);
    const std::string log = Journey(dir.path(), {"BoutonSortie", "BoutonForce_Moins", "BoutonSortie"});
    EXPECT_NE(log.find("Scene 'Personnage1' loaded"), std::string::npos) << log;
    EXPECT_NE(log.find("Scene 'Campagne1' loaded"), std::string::npos) << log;

    testing_support::ScopedUserData user(dir.path());
    EXPECT_EQ(SolidPlayerPrefs::GetInt("Campagne1", 0), 6);
    EXPECT_EQ(SolidPlayerPrefs::GetInt("NiveauPersonnageFiche", 0), 8);
    EXPECT_EQ(SolidPlayerPrefs::GetInt(kPref + "_MeilleurNiveau", 0), 8);
    // What the unlocking gave (ability 1, one armour step less) and the strength step given up for it.
    EXPECT_EQ(Stored(8, "_Personnage_Nbr_Pts_Perso"), 0);
    EXPECT_EQ(Stored(8, "_Competence1_Step1_Valeur"), 1);
    EXPECT_EQ(Stored(8, "_Personnage_Armure_Steps1"), 1);
    EXPECT_EQ(Stored(8, "_Personnage_Armure_Steps2"), 0);
    EXPECT_EQ(Stored(8, "_Personnage_Force_Steps3"), 1);
    EXPECT_EQ(Stored(8, "_Personnage_Force_Steps4"), 0);
}

TEST(CampaignScreensRunTest, AReplayGoesStraightToTheMapAndBattle13ToTheCredits) {
    struct Case {
        int battle, level;
        const char* next;
    } cases[] = {{3, 6, "Scene 'Campagne1' loaded"}, {13, 1, "Scene 'Credits' loaded"}};
    for (const Case& c : cases) {
        testing_support::TempDir dir;
        StoreVictory(dir.path(), c.battle, c.level);
        const std::string log = Journey(dir.path(), {"BoutonSortie"});
        EXPECT_NE(log.find(c.next), std::string::npos) << c.battle << "\n" << log;
        EXPECT_EQ(log.find("Scene 'Personnage1' loaded"), std::string::npos) << c.battle;
    }
}

}  // namespace
}  // namespace campaign_test
