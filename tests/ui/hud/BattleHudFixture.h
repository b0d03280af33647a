// The practice battle with its HUD, on the player's first turn, for the tests of the HUD's battle controls.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "foundation/Localisation.h"
#include "foundation/SolidPlayerPrefs.h"
#include "platform/Assets.h"
#include "platform/Paths.h"
#include "platform/ui/UiTest.h"
#include "support/ScopedUserData.h"
#include "support/TestAssets.h"
#include "units/AbilityManagerFaction.h"
#include "units/CombatFixture.h"
#include "units/PerkFixture.h"

namespace battle_test {

class BattleHudTest : public CombatTest {
  protected:
    static constexpr const char* kBarre = "Vyrn_HexGrid/UIObject/MainCanvas/AbilityButtons_Unit/AnchorBottom/BarreCompetences/";

    BattleHudTest() { SolidPlayerPrefs::SetString("Langue", "english"); }

    // The scene, played up to the player's first turn with the gate clear.
    void Play(const std::string& scene = "Bataille_Test") {
        ASSERT_TRUE(engine_.scenes().LoadNow(scene));
        ASSERT_TRUE(RunUntil([] { return GameControl::GetGamePhase() == _GamePhase::Play; }, 2000));
        ASSERT_TRUE(RunUntil([] { return FactionManager::IsPlayerTurn() && TurnControl::ClearToProceed(); }, 2000));
    }

    engine::Vector2 Centre(const std::string& path) {
        auto c = engine::UiTest::CenterOf(path);
        EXPECT_TRUE(c.has_value()) << path;
        return c.value_or(engine::Vector2());
    }

    testing_support::ScopedUserData data_;
    perk_test::PerkTables tables_;
};

// The game's data with one more scene: a copy of the practice battle under another name (such as
// "Tutorial", which the HUD treats apart).
class ScopedSceneCopy {
  public:
    // `edit`, when given, changes the copy's scene data first.
    ScopedSceneCopy(const std::string& from, const std::string& name,
                    const std::function<void(nlohmann::json&)>& edit = {}) {
        namespace fs = std::filesystem;
        const fs::path data = engine::Paths::AssetDir();
        fs::create_directories(dir_.path() / "scenes");
        testing_support::LinkAssetsWithoutScenes(dir_.path());
        // The copy stands in for a game scene of the same name.
        for (const fs::directory_entry& e : fs::directory_iterator(data / "scenes"))
            if (e.path().stem() != name) fs::create_symlink(e.path(), dir_.path() / "scenes" / e.path().filename());
        const fs::path copy = dir_.path() / "scenes" / (name + ".json");
        fs::copy_file(data / "scenes" / (from + ".json"), copy);
        if (edit) {
            nlohmann::json scene;
            std::ifstream(copy) >> scene;
            edit(scene);
            std::ofstream(copy, std::ios::trunc) << scene.dump(1);
        }
        assets_.emplace(dir_.path());
    }

  private:
    testing_support::TempDir dir_;
    std::optional<testing_support::ScopedAssetDir> assets_;
};

}  // namespace battle_test
