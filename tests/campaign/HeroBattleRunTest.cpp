// Story battle 12 played by the computer on both sides, headless, with the hero of the stored campaign.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "app/GameComponents.h"
#include "campaign/Gestion_Personnage.h"
#include "foundation/SolidPlayerPrefs.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "support/RunProcess.h"
#include "support/ScopedUserData.h"
#include "support/TestAssets.h"

namespace {

using namespace norvane;

// A data folder whose store holds a new campaign and the hero of level 2 that `shape` makes of its defaults.
void StoreHero(const std::filesystem::path& dir, const std::function<void(Gestion_Personnage&)>& shape) {
    testing_support::ScopedUserData user(dir);
    RegisterGameComponents();
    engine::Engine engine;
    auto* h = engine::CreateObject("Hero")->AddComponent<Gestion_Personnage>();
    h->ResetCampagne1();
    h->ChargementPrefsPersonnage(Gestion_Personnage::kPremierNiveau);
    h->Set_NiveauPersonnage(2);
    shape(*h);
    h->EnregistrementPrefsPersonnage();
}

std::string Play(const std::filesystem::path& dir) {
    // One device for every play: the game logs its identifier at start-up.
    std::ofstream(dir / "device-id") << "5c4e0a9d2b7f41e3a86c1d0f9e2b3a47\n";
    EXPECT_EQ(testing_support::RunGame({"--headless", "--ai-both", "--seed", "7", "--scene", "Campagne1_Bataille_12",
                                        "--data-dir", dir.string()}),
              0);
    std::string log = testing_support::GameLog(dir);
    EXPECT_NE(log.find("Winner: "), std::string::npos) << dir;
    return log;
}

TEST(HeroBattleRunTest, Battle12PlaysWithTheStoredHeroOfLevel2) {
    testing_support::TempDir strong, strongAgain, weak, none;
    const auto asStored = [](Gestion_Personnage&) {};
    StoreHero(strong.path(), asStored);
    StoreHero(strongAgain.path(), asStored);
    // Every paid step given up, and on foot.
    StoreHero(weak.path(), [](Gestion_Personnage& h) {
        for (int i = 0; i < 4; ++i) {
            h.Changement_Personnage_damage(-1);
            h.Changement_defaultHPPersonnage(-1);
            h.Changement_Personnage_attackPerTurn(-1);
            h.Changement_Personnage_counterPerTurn(-1);
        }
        h.Changement_Personnage_moveRange(-1);
        h.Set_Personnage_monture(false);
    });

    const std::string a = Play(strong.path());
    EXPECT_EQ(a.find("No stored hero"), std::string::npos);
    EXPECT_EQ(Play(strongAgain.path()), a);
    EXPECT_NE(Play(weak.path()), a);

    const std::string scene = Play(none.path());
    EXPECT_NE(scene.find("No stored hero of level 2: 'HeroCendor' keeps the stats of its scene"), std::string::npos);
    EXPECT_NE(scene.find("Move: Cendor of faction 0"), std::string::npos);
}

}  // namespace
