// A story battle's own scene, headless on the virtual clock with a seeded random source and a signed-in
// player: the opening lines closed with their button, turns ended as the HUD ends them.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/GameComponents.h"
#include "battle/board/Tile.h"
#include "battle/flow/BattleFixture.h"
#include "battle/flow/FactionManager.h"
#include "battle/flow/GameControl.h"
#include "battle/flow/TurnControl.h"
#include "foundation/Localisation.h"
#include "foundation/SolidPlayerPrefs.h"
#include "platform/services/GameServices.h"
#include "platform/InputFeed.h"
#include "platform/Random.h"
#include "platform/SceneLoader.h"
#include "platform/Time.h"
#include "platform/ui/UiTest.h"
#include "scripted/SupportBatailles.h"
#include "support/EventProbe.h"
#include "support/ScopedUserData.h"
#include "units/Unit.h"

namespace testing_support {

template <class Script>
class StoryBattleTest : public ::testing::Test {
  protected:
    explicit StoryBattleTest(const char* scene, unsigned seed = 7) {
        using namespace norvane;
        RegisterGameComponents();
        battle_test::ResetBattleStatics();
        engine::InputFeed::Reset();
        engine::Time::SetTimeScale(1.0f);
        SolidPlayerPrefs::SetString("Langue", "english");
        Localisation::ChargementLangue();
        engine::GameServices::SignInLocal();
        engine::Random::InitState(seed);
        EXPECT_TRUE(engine_.scenes().LoadNow(scene));
        GameControl::onGameOverE.Add(probe_.Get(), [this](int w) { winners_.push_back(w); });
        engine::SceneObject* grid = engine::SceneObject::Find("Vyrn_HexGrid");
        sb_ = grid->GetComponent<SupportBatailles>();
        script_ = grid->GetComponent<Script>();
    }
    ~StoryBattleTest() override {
        battle_test::ResetBattleStatics();
        engine::InputFeed::Reset();
        engine::GameServices::SignOutLocal();
    }

    void Seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 100.0 + 0.5); ++i) engine_.Step(0.01);
    }
    bool Until(const std::function<bool()>& done, double limit = 30.0) {
        for (int i = 0; i < static_cast<int>(limit * 100.0) && !done(); ++i) engine_.Step(0.01);
        return done();
    }
    bool PanelOpen() const { return sb_->PanelStoryTelling->activeSelf(); }
    // Waits for the dialogue panel and closes the line it shows.
    void CloseLine(int line) {
        ASSERT_TRUE(Until([this] { return PanelOpen(); })) << "line " << line;
        EXPECT_EQ(sb_->pointeurStoryTelling, line);
        ASSERT_TRUE(engine::UiTest::ClickPath(engine_, "Vyrn_HexGrid/UIObject/MainCanvas/PanelStoryTelling/BoutonSuite"));
    }
    // The opening lines 0 to `last`, then the first player turn until the player may act.
    void Opening(int last) {
        for (int i = 0; i <= last; ++i) CloseLine(i);
        ASSERT_TRUE(Until([] { return norvane::GameControl::GetGamePhase() == norvane::_GamePhase::Play; }, 5));
        ASSERT_TRUE(Until([] { return norvane::FactionManager::IsPlayerTurn() && Idle(); }, 15));
    }
    // Ends the player's turn; returns once the next player turn has begun.
    void NextTurn() {
        norvane::GameControl::EndTurn();
        Until([] { return !norvane::FactionManager::IsPlayerTurn(); }, 5);
        Until([this] { return norvane::FactionManager::IsPlayerTurn() || !winners_.empty(); }, 120);
    }
    static bool Idle() { return norvane::TurnControl::ClearToProceed(); }
    static void Kill(norvane::Unit* u) { u->ApplyDamage(u->HP + 100, false); }
    static std::vector<norvane::Unit*> UnitsOf(int faction) {
        std::vector<norvane::Unit*> out;
        for (const auto& u : norvane::FactionManager::GetAllUnitsOfFaction(faction))
            if (u && !u->IsDestroyed()) out.push_back(u.get());
        return out;
    }
    norvane::Tile* At(int x, int y) const { return sb_->TileAt(x, y); }
    norvane::Unit* Spawn(const std::string& templatePath, norvane::Tile* tile, int faction, float yaw = 0) {
        return sb_->SpawnUnite(engine::TemplateRef{templatePath}, tile, faction, yaw);
    }
    static float Yaw(const norvane::Unit* u) {
        float y = u->transform().eulerAngles().y;
        while (y < 0) y += 360;
        while (y >= 359.5f) y -= 360;
        return y;
    }
    static bool Unlocked(int n) {
        return engine::GameServices::IsAchievementUnlocked("NORVANE_ACHIEVEMENT_" + std::to_string(n));
    }
    void Key(engine::KeyCode k) {
        engine::InputFeed::PressKey(k);
        engine_.Step(0.01);
        engine::InputFeed::ReleaseKey(k);
        engine_.Step(0.01);
    }

    ScopedUserData user_;
    SubscriptionCheck subscriptions_;
    engine::Engine engine_;
    EventProbes probe_;
    norvane::SupportBatailles* sb_ = nullptr;
    Script* script_ = nullptr;
    std::vector<int> winners_;
};

}  // namespace testing_support
