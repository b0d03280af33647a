// The menu helpers driven by pointer: the draggable panel, the zoom switch, the opponent-speed buttons, and
// the main menu's look after the campaign.
#include <gtest/gtest.h>

#include <string>

#include "app/GameComponents.h"
#include "battle/camera/CameraControl.h"
#include "foundation/SolidPlayerPrefs.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/InputFeed.h"
#include "platform/PrefStore.h"
#include "platform/Scene.h"
#include "platform/SceneLoader.h"
#include "platform/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiTest.h"
#include "support/ScopedUserData.h"
#include "support/UiScene.h"
#include "ui/menus/BoutonZoomMobile.h"
#include "ui/menus/DragUI.h"
#include "ui/menus/UIApparenceMainMenu.h"
#include "ui/panels/UIPauseMenu.h"

namespace {

using namespace norvane;
using engine::SceneObject;
using engine::UiTest;
using engine::Vector2;

// The reference resolution equals the screen size, so canvas units and pointer pixels match and
// tests can mix them freely. Pointer state is static, so it is reset on both sides to keep a held
// button from leaking between tests.
class MenuHelpersTest : public ::testing::Test {
  protected:
    MenuHelpersTest() {
        engine::InputFeed::Reset();
        RegisterGameComponents();
        engine::Screen::SetSize(1280, 800);
        canvas_ = testing_support::MakeCanvas("Canvas");
        canvas_->SetReferenceResolution({1280, 800});
    }
    ~MenuHelpersTest() override { engine::InputFeed::Reset(); }

    testing_support::ScopedUserData user_;
    testing_support::ScopedScreen screen_;
    engine::Engine engine_;
    engine::Canvas* canvas_ = nullptr;
};

// Places a 100 by 100 panel in the middle of a 600 by 400 parent. The panel can therefore move
// (600 - 100) / 2 = 250 sideways and (400 - 100) / 2 = 150 up or down, the limits the edge test
// expects.
class DragUITest : public MenuHelpersTest {
  protected:
    DragUITest() {
        SceneObject* parent = engine::CreateObject("Cadre", &canvas_->transform());
        testing_support::Place(parent, {0, 0}, {600, 400});
        SceneObject* panel = engine::CreateObject("Panneau", &parent->transform());
        testing_support::Place(panel, {0, 0}, {100, 100});
        panel->AddComponent<engine::Image>();
        drag_ = panel->AddComponent<DragUI>();
        UiTest::Frames(engine_);
    }
    // Pointer down on the panel, one frame of travel, and up `flick` further on.
    void Flick(float travel, float flick) {
        // The centre is looked up afresh, so the press lands on the panel wherever it has moved
        // to. The last stretch is covered by the release itself, with no move before it, which
        // leaves the panel speed to glide on.
        const Vector2 c = *UiTest::CenterOf("Canvas/Cadre/Panneau");
        UiTest::PressAt(engine_, c);
        UiTest::MoveTo(engine_, {c.x + travel, c.y});
        UiTest::ReleaseAt(engine_, {c.x + travel + flick, c.y});
    }
    DragUI* drag_ = nullptr;
};

TEST_F(DragUITest, AFlickGlidesSlowingTenPercentAFrameUntilHalfAUnit) {
    Flick(20.0f, 8.0f);
    ASSERT_TRUE(drag_->deplacement);
    float speed = drag_->Vitesse.magnitude();
    EXPECT_GT(speed, 0.5f);
    int frames = 0;
    // The frame cap only guards against a glide that doesn't end. Even from 50, the highest speed,
    // 44 frames of losing a tenth bring it to about 0.49, under the limit.
    while (drag_->deplacement && frames < 200) {
        const float x = drag_->position().x;
        UiTest::Frames(engine_);
        ++frames;
        // The panel must move by the speed held before the frame, and only then slow down. The
        // flick is purely horizontal, so the change in x equals the full speed.
        EXPECT_NEAR(drag_->position().x - x, speed, 1e-3f) << frames;
        speed *= 0.9f;
        // At half a unit or less the speed drops straight to zero instead of shrinking for ever,
        // and this is what ends the glide.
        if (speed <= 0.5f) speed = 0.0f;
        EXPECT_NEAR(drag_->Vitesse.magnitude(), speed, 1e-3f) << frames;
    }
    EXPECT_FALSE(drag_->deplacement);
    EXPECT_LT(frames, 200);
}

TEST_F(DragUITest, AFastFlickGlidesAtFiftyAndTheEdgePinsThePanel) {
    Flick(10.0f, 150.0f);
    // Limited to 50, and the release frame has already glided once.
    EXPECT_FLOAT_EQ(drag_->Vitesse.magnitude(), 50.0f * 0.9f);
    // The glide left at 45 would cover about 445 units, well over the 250 available, so it is the
    // edge that stops the panel.
    UiTest::Frames(engine_, 120);
    // Half the parent's width less half the panel's.
    EXPECT_FLOAT_EQ(drag_->position().x, 250.0f);
    EXPECT_TRUE(drag_->restrictX);

    const Vector2 c = *UiTest::CenterOf("Canvas/Cadre/Panneau");
    // Pulls far below the parent to test the vertical limit on its own. The drag also goes left,
    // so x is only required to stay within its limit.
    UiTest::DragFromTo(engine_, c, {c.x - 100.0f, c.y - 900.0f}, 10);
    UiTest::Frames(engine_, 120);
    EXPECT_FLOAT_EQ(drag_->position().y, -150.0f);
    EXPECT_LE(drag_->position().x, 250.0f);
}

TEST_F(MenuHelpersTest, TheZoomButtonAlternatesFortyFiveAndThirty) {
    SceneObject* rig = engine::CreateObject("CameraRig");
    CameraControl* control = rig->AddComponent<CameraControl>();
    // The camera hangs below the rig that carries CameraControl and has the main camera tag, so
    // both must be in place before the first frame runs.
    SceneObject* cam = engine::CreateObject("Main Camera", &rig->transform());
    cam->SetTag("MainCamera");
    cam->AddComponent<engine::Camera>();
    SceneObject* bouton = engine::CreateObject("Zoom", &canvas_->transform());
    testing_support::Place(bouton, {0, 0}, {80, 80});
    bouton->AddComponent<engine::Image>();
    auto* zoom = bouton->AddComponent<BoutonZoomMobile>();
    zoom->ImageZoomPlus = engine::CreateObject("Plus", &bouton->transform())->AddComponent<engine::Image>();
    zoom->ImageZoomMoins = engine::CreateObject("Moins", &bouton->transform())->AddComponent<engine::Image>();
    // The click is wired by hand because the button is built in code, so the test goes through the
    // pointer, the Button and then ClickMe.
    bouton->AddComponent<engine::Button>()->onClick.AddListener([zoom] { zoom->ClickMe(); });
    UiTest::Frames(engine_);
    // The first click must give -45, and the values then alternate. ImageZoomPlus goes with -45
    // and ImageZoomMoins with -30, so exactly one of the two is active after each click.
    const float expected[] = {-45.0f, -30.0f, -45.0f, -30.0f};
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(UiTest::ClickPath(engine_, "Canvas/Zoom"));
        EXPECT_EQ(control->PcurrentZoom, expected[i]) << i;
        EXPECT_EQ(zoom->ImageZoomPlus->object()->activeSelf(), i % 2 == 0) << i;
        EXPECT_EQ(zoom->ImageZoomMoins->object()->activeSelf(), i % 2 == 1) << i;
    }
}

TEST_F(MenuHelpersTest, TheSpeedButtonsWriteOnlyWhenTheSpeedChanges) {
    SceneObject* menu = engine::Instantiate("UI/PauseMenu", &canvas_->transform());
    ASSERT_NE(menu, nullptr);
    UiTest::Frames(engine_);
    UIPauseMenu::Show();
    const std::string base = "Canvas/PauseMenu/Boutons/VitesseAI/";
    // Reads the marker's position anew on each call. Comparing its x with a button's shows which
    // speed is marked without relying on fixed coordinates.
    auto selectron = [&] { return *UiTest::CenterOf(base + "Selectron"); };
    // Missing means normal speed: pressing it again writes nothing.
    EXPECT_EQ(selectron().x, UiTest::CenterOf(base + "VN")->x);
    ASSERT_TRUE(UiTest::ClickPath(engine_, base + "VN"));
    EXPECT_FALSE(SolidPlayerPrefs::HasKey("MouvementsAI"));
    ASSERT_TRUE(UiTest::ClickPath(engine_, base + "VA"));
    // The default of -1 tells a missing key apart from a stored 0, which is the value this button
    // writes.
    EXPECT_EQ(SolidPlayerPrefs::GetInt("MouvementsAI", -1), 0);
    EXPECT_EQ(selectron().x, UiTest::CenterOf(base + "VA")->x);
    // A second store opened on the same file sees only what was written out, so this proves that
    // the click saved the value and didn't just change it in memory.
    engine::PrefStore disk;
    ASSERT_TRUE(disk.Open(engine::PrefStore::Default().FilePath()));
    EXPECT_EQ(disk.GetInt("MouvementsAI", -1), 0);
    ASSERT_TRUE(UiTest::ClickPath(engine_, base + "VN"));
    // The same button that wrote nothing at first now stores 1, because the speed really changes
    // from 0.
    EXPECT_EQ(SolidPlayerPrefs::GetInt("MouvementsAI", -1), 1);
    EXPECT_EQ(selectron().x, UiTest::CenterOf(base + "VN")->x);
}

TEST_F(MenuHelpersTest, TheMainMenuLookFollowsTheCampaignAndTheBonusRecords) {
    struct Case {
        const char* name;
        int campagne;  // -1: missing
        int bonusWithKills;  // how many of the thirteen bonus battles have a kill record
        const char* shown;   // sky, default, campaign, all
    } cases[] = {{"fresh", -1, 0, "1100"},      {"midCampaign", 7, 0, "1100"},
                 {"allBonus", 7, 13, "0001"},   {"twelveBonus", 13, 12, "1100"},
                 {"finished", 14, 0, "0010"},   {"finishedAndAllBonus", 14, 13, "0010"}};
    for (const Case& c : cases) {
        SolidPlayerPrefs::DeleteAll();
        if (c.campagne >= 0) SolidPlayerPrefs::SetInt("Campagne1", c.campagne);
        // Battles are numbered from 101, so a count of 12 gives kills to 101 through 112 and
        // writes 0 for 113.
        for (int n = 101; n <= 113; ++n)
            SolidPlayerPrefs::SetInt("Campagne1_Bataille_" + std::to_string(n) + "_unitesTuees",
                                     n - 101 < c.bonusWithKills ? 4 : 0);
        SceneObject* root = engine::CreateObject("Menu");
        SceneObject* parts[4];
        const char* names[] = {"Ciel", "Defaut", "Campagne", "Tout"};
        for (int i = 0; i < 4; ++i) parts[i] = engine::CreateObject(names[i], &root->transform());
        // The starting states are the opposite of what "1100" needs, so the component has to
        // switch the sky on and the campaign look off itself.
        parts[0]->SetActive(false);
        parts[2]->SetActive(true);
        auto* look = root->AddComponent<UIApparenceMainMenu>();
        // The parts are assigned after the component is added but before any frame runs, so it can
        // use them only from its first frame on.
        look->Ciel = parts[0];
        look->Apparence_Defaut = parts[1];
        look->Apparence_Campagne = parts[2];
        look->Apparence_Tout = parts[3];
        UiTest::Frames(engine_);
        std::string shown;
        for (SceneObject* p : parts) shown += p->activeSelf() ? '1' : '0';
        EXPECT_EQ(shown, c.shown) << c.name;
        // Removed at once so that the next case starts without this menu in the scene.
        engine::DestroyImmediate(root);
    }
}

}  // namespace
