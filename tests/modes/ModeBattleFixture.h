// A game-mode battle on its real scene, headless, with English texts and a fresh preference store: the
// game's assets with some scenes replaced or stood in for, the scene loaded from a seed, its game overs
// heard, and the deployment, the turns and the clock driven by the test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/GameComponents.h"
#include "battle/flow/BattleFixture.h"
#include "battle/flow/Data.h"
#include "battle/flow/FactionManager.h"
#include "battle/flow/GameControl.h"
#include "battle/flow/TurnControl.h"
#include "foundation/Localisation.h"
#include "foundation/SolidPlayerPrefs.h"
#include "platform/InputFeed.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "scripted/SupportBatailles.h"
#include "support/EventProbe.h"
#include "support/ScopedUserData.h"
#include "support/TestAssets.h"
#include "units/Unit.h"

namespace mode_test {

using namespace norvane;

// The game's assets in `dir`: scene name -> another game scene played under that name, and stand-ins
// (the sample scene) for scenes the game does not have yet.
inline std::filesystem::path LinkAssets(const std::filesystem::path& dir,
                                        const std::map<std::string, std::string>& replaced,
                                        const std::vector<std::string>& standIns) {
    namespace fs = std::filesystem;
    const fs::path game = engine::Paths::AssetDir();
    testing_support::LinkAssetsButScenes(dir, game);
    for (const auto& entry : fs::directory_iterator(game / "scenes"))
        if (!replaced.contains(entry.path().stem().string()))
            fs::create_symlink(entry.path(), dir / "scenes" / entry.path().filename());
    for (const auto& [name, by] : replaced)
        fs::create_symlink(game / "scenes" / (by + ".json"), dir / "scenes" / (name + ".json"));
    for (const std::string& name : standIns)
        if (!fs::exists(dir / "scenes" / (name + ".json")))
            fs::create_symlink(game / "scenes" / "SampleScene.json", dir / "scenes" / (name + ".json"));
    return dir;
}

class ModeBattleTest : public ::testing::Test {
  protected:
    ModeBattleTest(const std::map<std::string, std::string>& replaced, const std::vector<std::string>& standIns)
        : assets_(LinkAssets(dir_.path(), replaced, standIns)) {
        RegisterGameComponents();
        battle_test::ResetBattleStatics();
        engine::InputFeed::Reset();
        engine::Time::SetTimeScale(1.0f);
        SolidPlayerPrefs::SetString("Langue", "english");
        Localisation::ChargementLangue();
    }
    ~ModeBattleTest() override {
        battle_test::ResetBattleStatics();
        engine::InputFeed::Reset();
        engine::Time::SetTimeScale(1.0f);
        Data::ClearLoadData();
    }

    // Loads the scene with the random source at `seed`; false when it does not load.
    bool LoadScene(const std::string& scene, int seed) {
        engine::Random::InitState(seed);
        winners_.clear();
        if (!engine_.scenes().LoadNow(scene)) return false;
        GameControl::onGameOverE.Add(probe_.Get(), [this](int w) { winners_.push_back(w); });
        engine::SceneObject* grid = engine::SceneObject::Find("Vyrn_HexGrid");
        sb_ = grid ? grid->GetComponent<SupportBatailles>() : nullptr;
        return sb_ != nullptr;
    }
    // Deploys the player's army at random on its rows, as the panel's automatic button does.
    void Deploy() {
        ASSERT_TRUE(Until([] { return GameControl::GetGamePhase() == _GamePhase::UnitDeployment; }, 5));
        FactionManager::AutoDeployCurrentFaction();
        FactionManager::CompleteDeployment();
        ASSERT_TRUE(Until([] { return GameControl::GetGamePhase() == _GamePhase::Play; }, 10));
    }
    void Play() {
        Deploy();
        ASSERT_TRUE(Until([] { return FactionManager::IsPlayerTurn() && TurnControl::ClearToProceed(); }));
    }
    void Seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 100.0 + 0.5); ++i) engine_.Step(0.01);
    }
    bool Until(const std::function<bool()>& done, double limit = 60.0) {
        for (int i = 0; i < static_cast<int>(limit * 100.0) && !done(); ++i) engine_.Step(0.01);
        return done();
    }
    static std::vector<Unit*> UnitsOf(int faction) {
        std::vector<Unit*> out;
        for (const auto& u : FactionManager::GetAllUnitsOfFaction(faction))
            if (u && !u->IsDestroyed()) out.push_back(u.get());
        return out;
    }

    testing_support::TempDir dir_;
    testing_support::ScopedAssetDir assets_;
    testing_support::ScopedUserData user_;
    testing_support::SubscriptionCheck subscriptions_;
    engine::Engine engine_;
    testing_support::EventProbes probe_;
    SupportBatailles* sb_ = nullptr;
    std::vector<int> winners_;
};

}  // namespace mode_test
