// A small battle scene of the tests that carries the battle-scene kit: the game's assets plus the test
// scene, loaded headless with English texts and a fresh preference store.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "battle/flow/BattleFixture.h"
#include "foundation/Localisation.h"
#include "foundation/SolidPlayerPrefs.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "scripted/SupportBatailles.h"
#include "support/EventProbe.h"
#include "support/ScopedUserData.h"
#include "support/TestAssets.h"
#include "units/AbilityManagerUnit.h"

namespace kit_test {

using namespace norvane;

// The game's asset folder with the kit battle under the given scene names.
inline std::filesystem::path LinkAssets(const std::filesystem::path& dir) {
    namespace fs = std::filesystem;
    testing_support::LinkAssetsButScenes(dir);
    const fs::path scene = testing_support::EngineTestData() / "battle" / "KitBattle.json";
    for (const char* name : {"KitBattle", "KitBattle_7"})
        fs::create_symlink(scene, dir / "scenes" / (std::string(name) + ".json"));
    // The kit on a hex board with the blank battle script, without and with manual deployment, and with
    // the catapult barrage fitted.
    for (const char* name : {"HookBattle", "HookDeploy", "StoryBattle", "BarrageBattle"})
        fs::create_symlink(testing_support::EngineTestData() / "battle" / (std::string(name) + ".json"),
                           dir / "scenes" / (std::string(name) + ".json"));
    // A 20 x 16 bonus-battle board with the blank battle script and two units a side.
    fs::create_symlink(testing_support::EngineTestData() / "battle" / "GeneratorBoard.json",
                       dir / "scenes" / "GeneratorBoard.json");
    // Battle 105 with scene fields left empty.
    fs::create_symlink(testing_support::EngineTestData() / "battle" / "BonusBroken.json",
                       dir / "scenes" / "Campagne1_Bataille_105.json");
    // Under the name of the story battle whose victory has a rule of its own.
    fs::create_symlink(testing_support::EngineTestData() / "battle" / "HookBattle.json",
                       dir / "scenes" / "Campagne1_Bataille_2.json");
    return dir;
}

// Starts routines handed to it, as a battle script does with the turn-start routine.
struct Caller : engine::Component {};

class KitBattleTest : public ::testing::Test {
  protected:
    explicit KitBattleTest(const char* scene = "KitBattle") : assets_(LinkAssets(dir_.path())) {
        RegisterGameComponents();
        battle_test::ResetBattleStatics();
        engine::Time::SetTimeScale(1.0f);
        SolidPlayerPrefs::SetString("Langue", "english");
        Localisation::ChargementLangue();
        engine::Random::InitState(1234);
        EXPECT_TRUE(engine_.scenes().LoadNow(scene));
        engine::SceneObject* grid = engine::SceneObject::Find("Vyrn_HexGrid");
        sb_ = grid ? grid->GetComponent<SupportBatailles>() : nullptr;
        caller_ = engine::CreateObject("Caller")->AddComponent<Caller>();
        Step(1);
    }
    ~KitBattleTest() override {
        engine::Time::SetTimeScale(1.0f);
        battle_test::ResetBattleStatics();
    }

    void Step(int frames, double dt = 1.0 / 60.0) {
        for (int i = 0; i < frames; ++i) engine_.Step(dt);
    }
    // Advances by whole frames of 1/100 s.
    void Seconds(double s) { Step(static_cast<int>(s * 100.0 + 0.5), 0.01); }
    Tile* T(int x, int y) const { return sb_->TileAt(x, y); }
    // Inactive objects too.
    engine::SceneObject* Obj(const std::string& path) const {
        engine::Transform* t = sb_->transform().Find(path);
        return t ? &t->object() : nullptr;
    }
    static std::vector<Unit*> UnitsOf(int faction) {
        std::vector<Unit*> out;
        for (const auto& u : FactionManager::GetAllUnitsOfFaction(faction)) out.push_back(u.get());
        return out;
    }

    // The owner of the test's subscriptions to static events.
    testing_support::EventProbe* Probe() { return probe_.Get(); }

    testing_support::TempDir dir_;
    testing_support::ScopedAssetDir assets_;
    testing_support::ScopedUserData user_;
    testing_support::SubscriptionCheck subscriptions_;
    engine::Engine engine_;
    testing_support::EventProbes probe_;
    SupportBatailles* sb_ = nullptr;
    Caller* caller_ = nullptr;
};

}  // namespace kit_test
