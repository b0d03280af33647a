// The HUD root in a headless battle: selection-driven visibility, the end-turn button and the shortcuts.
#include <gtest/gtest.h>

#include <string>

#include "battle/flow/BattleFixture.h"
#include "platform/InputFeed.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiTest.h"
#include "support/UiScene.h"
#include "ui/UI.h"
#include "ui/hud/UIboutonFinTour.h"
#include "ui/panels/UIGameOver.h"
#include "ui/panels/UIPauseMenu.h"

namespace {

using namespace norvane;
using battle_test::BattleSpec;
using battle_test::FactionSpec;
using engine::KeyCode;
using engine::SceneObject;

// The whole scene is built in code: a battle of three player units against one LancerOrc, with the
// HUD tree hung under the grid object that Build creates. The names matter, because the click
// tests address the button by its full path from Vyrn_HexGrid down to EndTurn.
class BattleHudTest : public battle_test::BattleTest {
  protected:
    // Input and time scale are process-wide, so they are reset both here and in TearDown; a key
    // left down or a paused clock would otherwise leak into the next test.
    void SetUp() override {
        engine::InputFeed::Reset();
        engine::Time::SetTimeScale(1.0f);
        BattleSpec spec;
        spec.withAI = false;
        spec.factions = {FactionSpec{true, {"Units/Militiaman", "Units/Bowman", "Units/Horseman"}},
                         FactionSpec{false, {"Units/LancerOrc"}}};
        Build(spec);
        SceneObject* grid = SceneObject::Find("Vyrn_HexGrid");
        SceneObject* hud = engine::CreateObject("UIObject", &grid->transform());
        SceneObject* canvas = engine::CreateObject("MainCanvas", &hud->transform());
        canvas->AddComponent<engine::Canvas>();
        SceneObject* pause = engine::CreateObject("PauseMenu", &canvas->transform());
        pause_ = pause->AddComponent<UIPauseMenu>();
        buttons_ = engine::CreateObject("HUDbuttons", &canvas->transform());
        SceneObject* end = engine::CreateObject("EndTurn", &buttons_->transform());
        // The end-turn button is clicked through the UI by path, so it gets a real rectangle of 80
        // by 40.
        testing_support::Place(end, {0, 0}, {80, 40});
        end->AddComponent<engine::Image>();
        endTurn_ = end->AddComponent<engine::Button>();
        banner_ = engine::CreateObject("Banniere", &canvas->transform());
        // A position other than the origin lets the visibility test tell the banner's restored
        // home from a default or parked one.
        banner_->transform().SetLocalPosition({5, 6, 0});
        tooltip_ = engine::CreateObject("TooltipEffect", &canvas->transform());
        ui_ = hud->AddComponent<UI>();
        // The references are assigned before the first frame runs, so the HUD already has its
        // parts when it starts. After that frame the buttons are expected hidden and the banner
        // parked.
        ui_->HUDbuttons = buttons_;
        ui_->banniere = banner_;
        ui_->TooltipEffect = tooltip_;
        endTurn_->onClick.AddListener([this] { ui_->OnEndTurnButton(); });
        Frames(1);
    }
    void TearDown() override {
        engine::InputFeed::Reset();
        engine::Time::SetTimeScale(1.0f);
    }

    // Press and release fall in separate frames, so calling this twice with the same key gives two
    // distinct presses. Two keys passed together go down in the same frame, which is how the table
    // tests which of them wins.
    void Key(KeyCode a, KeyCode b = KeyCode::None) {
        engine::InputFeed::PressKey(a);
        if (b != KeyCode::None) engine::InputFeed::PressKey(b);
        Frames(1);
        engine::InputFeed::ReleaseKey(a);
        if (b != KeyCode::None) engine::InputFeed::ReleaseKey(b);
        Frames(1);
    }

    UI* ui_ = nullptr;
    UIPauseMenu* pause_ = nullptr;
    SceneObject* buttons_ = nullptr;
    engine::Button* endTurn_ = nullptr;
    SceneObject* banner_ = nullptr;
    SceneObject* tooltip_ = nullptr;
};

// The banner must come back to the place it had before the HUD parked it, here (5, 6, 0), so the
// HUD has to remember that place and not assume a fixed one.
TEST_F(BattleHudTest, AnOwnSelectionOnThePlayersTurnShowsTheHudOtherwiseItHidesAndParksTheBanner) {
    EXPECT_FALSE(buttons_->activeSelf());
    EXPECT_EQ(banner_->transform().localPosition(), UI::kBanniereParquee);
    StartPlay();
    Unit* u = UnitsOf(0)[0];
    GameControl::SelectUnit(u);
    EXPECT_TRUE(buttons_->activeSelf());
    EXPECT_EQ(banner_->transform().localPosition(), engine::Vector3(5, 6, 0));
    // The tooltip is switched on by hand so that its being off afterwards proves that deselection
    // closed it.
    tooltip_->SetActive(true);
    Unit::onUnitSelectedE.Raise(nullptr);
    EXPECT_FALSE(buttons_->activeSelf());
    EXPECT_FALSE(tooltip_->activeSelf());
    EXPECT_EQ(banner_->transform().localPosition(), UI::kBanniereParquee);
}

// The first four rows meet the conditions and vary only the keys; the other four each break
// exactly one condition, so a failing row points at the guard concerned.
struct KeyCase {
    const char* name;
    bool playerTurn, selected, gateBusy, cameraBusy;
    KeyCode first, second;
    const char* expected;  // "next", "end" or "none"
};

class BattleHudKeys : public BattleHudTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(BattleHudKeys, ShortcutsActOnlyUnderAllFourConditionsAndOnePerFrame) {
    const KeyCase& c = GetParam();
    StartPlay();
    if (!c.playerTurn) {
        GameControl::EndTurn();
        ASSERT_TRUE(RunUntil([] { return FactionManager::GetSelectedFactionID() == 1; }));
    }
    Unit* first = UnitsOf(0)[0];
    // The event is raised directly, so the HUD learns of a selection, or of none, from the event
    // alone.
    if (c.selected) Unit::onUnitSelectedE.Raise(first);
    else Unit::onUnitSelectedE.Raise(nullptr);
    // No matching ActionCompleted follows, which keeps the gate busy while the keys are pressed.
    if (c.gateBusy) TurnControl::ActionCommenced();
    CameraControl::CameraOccupe = c.cameraBusy;
    // Read after the turn may have been handed over: in the computersTurn row it is 1, and the
    // check below then asks that it stay 1.
    const int faction = FactionManager::GetSelectedFactionID();
    Key(c.first, c.second);
    const std::string e = c.expected;
    // Comparing two booleans checks both directions: the effect must happen when expected and must
    // not happen otherwise. For tabAndReturn the selection moves to unit 1 while the faction stays
    // the same, so Tab takes precedence and Return is dropped in that frame.
    EXPECT_EQ(FactionManager::GetSelectedFactionID() != faction, e == "end") << c.name;
    EXPECT_EQ(GameControl::selectedUnit.get() == UnitsOf(0)[1], e == "next") << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, BattleHudKeys,
    ::testing::Values(KeyCase{"tab", true, true, false, false, KeyCode::Tab, KeyCode::None, "next"},
                      KeyCase{"return", true, true, false, false, KeyCode::Return, KeyCode::None, "end"},
                      KeyCase{"tabAndReturn", true, true, false, false, KeyCode::Tab, KeyCode::Return, "next"},
                      KeyCase{"space", true, true, false, false, KeyCode::Space, KeyCode::None, "none"},
                      KeyCase{"computersTurn", false, true, false, false, KeyCode::Return, KeyCode::None, "none"},
                      KeyCase{"noSelection", true, false, false, false, KeyCode::Tab, KeyCode::None, "none"},
                      KeyCase{"gateBusy", true, true, true, false, KeyCode::Return, KeyCode::None, "none"},
                      KeyCase{"cameraBusy", true, true, false, true, KeyCode::Tab, KeyCode::None, "none"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(BattleHudTest, TabFromTheLastUnitWrapsAndAStrangerSelectionDoesNothing) {
    StartPlay();
    std::vector<Unit*> own = UnitsOf(0);
    // With three units the selection starts at index 2, so the next one is index 0.
    GameControl::SelectUnit(own.back());
    Key(KeyCode::Tab);
    EXPECT_EQ(GameControl::selectedUnit.get(), own.front());
    Unit* enemy = UnitsOf(1)[0];
    // The HUD is told of an enemy while the game's own selected unit is set to own[1]. If Tab
    // looked only at the latter, it would move on to own[2]; staying put shows that the unit from
    // the event counts.
    Unit::onUnitSelectedE.Raise(enemy);
    GameControl::selectedUnit = own[1];
    Key(KeyCode::Tab);
    EXPECT_EQ(GameControl::selectedUnit.get(), own[1]);
}

TEST_F(BattleHudTest, EscapeTogglesThePauseMenuOnAnyTurnButNotOnceTheBattleIsOver) {
    EXPECT_FALSE(UIPauseMenu::isOn);
    StartPlay();
    GameControl::EndTurn();
    ASSERT_TRUE(RunUntil([] { return FactionManager::GetSelectedFactionID() == 1; }));
    Key(KeyCode::Escape);
    EXPECT_TRUE(UIPauseMenu::isOn);
    Key(KeyCode::Escape);
    EXPECT_FALSE(UIPauseMenu::isOn);
    // Only the phase is changed, without calling GameOver, so the phase alone has to be enough to
    // keep Escape from opening the menu.
    GameControl::gamePhase = _GamePhase::Over;
    Key(KeyCode::Escape);
    EXPECT_FALSE(UIPauseMenu::isOn);
}

TEST_F(BattleHudTest, TheEndTurnClickIsIgnoredBeforePlayAndOnTheComputersTurn) {
    int turns = 0;
    // Counts turn starts, because before play the selected faction alone might not reveal that a
    // click had been accepted.
    TurnControl::onDebutDuTourE.Add(Probe(), [&turns] { ++turns; });
    // Nothing is selected yet, so the HUD has hidden its buttons; they are forced visible so that
    // the click lands and is refused by the handler, not by the missing button.
    buttons_->SetActive(true);
    ASSERT_TRUE(engine::UiTest::ClickPath(engine_, "Vyrn_HexGrid/UIObject/MainCanvas/HUDbuttons/EndTurn"));
    // A few frames give a wrongly accepted click time to take effect before the count is checked.
    Frames(5);
    EXPECT_EQ(turns, 0);

    StartPlay();
    GameControl::SelectUnit(UnitsOf(0)[0]);
    ASSERT_TRUE(engine::UiTest::ClickPath(engine_, "Vyrn_HexGrid/UIObject/MainCanvas/HUDbuttons/EndTurn"));
    ASSERT_TRUE(RunUntil([] { return FactionManager::GetSelectedFactionID() == 1; }));
    // The computer's turn: the button is still on screen (it keeps its state) but the click does nothing.
    buttons_->SetActive(true);
    const int before = FactionManager::GetSelectedFactionID();
    ASSERT_TRUE(engine::UiTest::ClickPath(engine_, "Vyrn_HexGrid/UIObject/MainCanvas/HUDbuttons/EndTurn"));
    Frames(5);
    EXPECT_EQ(FactionManager::GetSelectedFactionID(), before);
}

TEST_F(BattleHudTest, TheGameOverScreenOpensHalfASecondAfterTheBattleEnds) {
    SceneObject* panel = engine::CreateObject("GameOver");
    panel->AddComponent<UIGameOver>();
    // The panel gets one frame to start before the battle ends, so it is ready when GameOver is
    // called.
    Frames(1);
    ASSERT_FALSE(UIGameOver::isOn);
    StartPlay();
    GameControl::GameOver(0);
    // The two steps straddle the half second: at 0.45 s the screen must still be closed, and at
    // 0.45 + 0.1 = 0.55 s it must be open.
    engine_.Step(0.45);
    EXPECT_FALSE(UIGameOver::isOn);
    engine_.Step(0.1);
    EXPECT_TRUE(UIGameOver::isOn);
}

TEST_F(BattleHudTest, TheEndTurnButtonHidesWhileTheGateIsBusyOnThePlayersTurn) {
    // The component goes on the button's parent, so hiding the button does not deactivate the
    // object that carries the component.
    auto* fin = buttons_->AddComponent<UIboutonFinTour>();
    fin->MonBoutonFinTour = endTurn_->object();
    StartPlay();
    TurnControl::ActionCommenced();
    Frames(1);
    // activeSelf reads the button's own flag, so whether the surrounding HUDbuttons object is
    // shown does not affect the result.
    EXPECT_FALSE(endTurn_->object()->activeSelf());
    TurnControl::ActionCompleted(0.0f);
    Frames(2);
    EXPECT_TRUE(endTurn_->object()->activeSelf());
}

}  // namespace
