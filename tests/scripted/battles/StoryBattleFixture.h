// A story battle's real scene, headless, with a signed-in player: the test owns the clock and the random
// source, closes the dialogue lines by the panel's button and ends turns as a player does.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/GameComponents.h"
#include "battle/board/Tile.h"
#include "battle/ai/AIManager.h"
#include "battle/camera/CameraControl.h"
#include "battle/flow/BattleFixture.h"
#include "battle/flow/FactionManager.h"
#include "battle/flow/GameControl.h"
#include "battle/flow/TurnControl.h"
#include "foundation/Localisation.h"
#include "foundation/SolidPlayerPrefs.h"
#include "platform/InputFeed.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SceneLoader.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/services/GameServices.h"
#include "platform/ui/UiTest.h"
#include "scripted/SupportBatailles.h"
#include "support/EventProbe.h"
#include "support/ScopedUserData.h"
#include "units/Unit.h"

namespace story_test {

using namespace norvane;

inline bool Unlocked(int n) {
    return engine::GameServices::IsAchievementUnlocked("NORVANE_ACHIEVEMENT_" + std::to_string(n));
}

// The computer plays every side while it lives, as under --ai-both.
struct BothSides {
    BothSides() { AIManager::playsEverySide = true; }
    ~BothSides() { AIManager::playsEverySide = false; }
};

template <class Script>
class StoryBattleTest : public ::testing::Test {
  protected:
    explicit StoryBattleTest(const char* scene, int seed = 7) {
        RegisterGameComponents();
        battle_test::ResetBattleStatics();
        engine::InputFeed::Reset();
        engine::Time::SetTimeScale(1.0f);
        SolidPlayerPrefs::SetString("Langue", "english");
        SolidPlayerPrefs::SetInt("Musique", 1);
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
        engine::GameServices::SignOutLocal();
        battle_test::ResetBattleStatics();
        engine::InputFeed::Reset();
    }

    void Seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 100.0 + 0.5); ++i) engine_.Step(0.01);
    }
    bool Until(const std::function<bool()>& done, double limit = 30.0) {
        for (int i = 0; i < static_cast<int>(limit * 100.0) && !done(); ++i) engine_.Step(0.01);
        return done();
    }
    // Lines `first` to `last`, each read when it shows and closed by the panel's button.
    void ReadLines(int first, int last) {
        for (int line = first; line <= last; ++line) {
            ASSERT_TRUE(Until([this] { return sb_->PanelStoryTelling->activeSelf(); })) << "line " << line;
            ASSERT_EQ(sb_->pointeurStoryTelling, line);
            shown_.push_back(sb_->TextStoryTelling[static_cast<std::size_t>(line)]);
            ASSERT_TRUE(engine::UiTest::ClickPath(engine_, kSuite)) << "line " << line;
        }
    }
    // The opening dialogue up to line `last`, then the first player turn with the gate open.
    void Opening(int last) {
        ReadLines(0, last);
        ASSERT_TRUE(PlayerTurnOpen(10));
        ASSERT_EQ(script_->TourCourant, 1);
    }
    // Ends the player's turn and waits for the next one to begin.
    void NextTurn() {
        const int t = script_->TourCourant;
        GameControl::EndTurn();
        ASSERT_TRUE(Until([&] { return script_->TourCourant == t + 1 || !winners_.empty(); }, 60));
    }
    // The player's turn with the gate open (or the battle over).
    bool PlayerTurnOpen(double limit = 60) {
        return Until([this] { return !winners_.empty() || (FactionManager::IsPlayerTurn() && Idle()); }, limit);
    }
    static bool Idle() { return TurnControl::ClearToProceed(); }
    static std::vector<Unit*> UnitsOf(int faction) {
        std::vector<Unit*> out;
        for (const auto& u : FactionManager::GetAllUnitsOfFaction(faction))
            if (u && !u->IsDestroyed()) out.push_back(u.get());
        return out;
    }
    static void Kill(Unit* u) { u->ApplyDamage(u->HP + u->Armure + 1000, false); }
    // The unit stands on the tile, as a move leaves it.
    static void Place(Unit* u, Tile* t) {
        if (u->tile && u->tile->unit == u) u->tile->unit.reset();
        u->tile = t;
        t->unit = u;
        u->transform().SetPosition(t->GetPos());
    }
    static void KillAll(int faction) {
        for (Unit* u : UnitsOf(faction)) Kill(u);
    }
    bool PanelOpen() const { return sb_->PanelStoryTelling->activeSelf(); }
    // Waits for the dialogue panel and closes the line it shows.
    void CloseLine(int line) {
        ASSERT_TRUE(Until([this] { return PanelOpen(); })) << "line " << line;
        EXPECT_EQ(sb_->pointeurStoryTelling, line);
        ASSERT_TRUE(engine::UiTest::ClickPath(engine_, kSuite));
    }
    Tile* At(int x, int y) const { return sb_->TileAt(x, y); }
    Unit* Spawn(const std::string& templatePath, Tile* tile, int faction, float yaw = 0) {
        return sb_->SpawnUnite(engine::TemplateRef{templatePath}, tile, faction, yaw);
    }
    static float Yaw(const Unit* u) {
        float y = u->transform().eulerAngles().y;
        while (y < 0) y += 360;
        while (y >= 359.5f) y -= 360;
        return y;
    }
    void Key(engine::KeyCode k) {
        engine::InputFeed::PressKey(k);
        engine_.Step(0.01);
        engine::InputFeed::ReleaseKey(k);
        engine_.Step(0.01);
    }

    static inline const std::string kSuite = "Vyrn_HexGrid/UIObject/MainCanvas/PanelStoryTelling/BoutonSuite";
    testing_support::ScopedUserData user_;
    testing_support::SubscriptionCheck subscriptions_;
    engine::Engine engine_;
    testing_support::EventProbes probe_;
    SupportBatailles* sb_ = nullptr;
    Script* script_ = nullptr;
    std::vector<int> winners_;
    std::vector<int> shown_;
};

}  // namespace story_test
