/*
 * Checks the HUD's static scale factor, which is the screen width divided by the reference width
 * of the canvas below the HUD. Each test sets the screen size, builds a HUD root and steps the
 * engine one frame, since the factor is computed when the HUD starts. The reference comes either
 * from the test itself or from a canvas adjuster.
 */
#include <gtest/gtest.h>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/ui/Canvas.h"
#include "support/UiScene.h"
#include "ui/UI.h"
#include "ui/menus/CanvasScalerAdjust.h"

using namespace engine;
using norvane::UI;

namespace {

class UITest : public ::testing::Test {
  protected:
    // The HUD root with its canvas one level down, as in a battle scene.
    UI* MakeHud(const Vector2& reference) {
        SceneObject* hud = CreateObject("UIObject");
        UI* ui = hud->AddComponent<UI>();
        CreateObject("MainCanvas", &hud->transform())->AddComponent<Canvas>()->SetReferenceResolution(reference);
        return ui;
    }

    testing_support::ScopedScreen screen_;
    Engine engine_;
};

// The widths give 1920 / 1280 = 1.5, 1024 / 1280 = 0.8 and 3000 / 1500 = 2. Height plays no part:
// by height the second case would give 768 / 800 = 0.96.
TEST_F(UITest, TheScaleFactorIsTheScreenWidthOverTheCanvasReferenceWidth) {
    struct Case {
        int width, height;
        Vector2 reference;
        float factor;
    } cases[] = {{1920, 1200, {1280, 800}, 1.5f}, {1024, 768, {1280, 800}, 0.8f}, {3000, 1200, {1500, 900}, 2.0f}};
    for (const Case& c : cases) {
        Screen::SetSize(c.width, c.height);
        UI* ui = MakeHud(c.reference);
        engine_.Step(1.0 / 60.0);
        EXPECT_FLOAT_EQ(UI::GetScaleFactor(), c.factor) << c.width;
        // The HUD is removed before the next pass, so the static factor is set again by a single
        // new HUD.
        DestroyImmediate(ui->object());
    }
}

TEST_F(UITest, TheFactorIsReadOnceWhenTheHudStarts) {
    Screen::SetSize(1920, 1200);
    MakeHud({1280, 800});
    engine_.Step(1.0 / 60.0);
    // A second reading would give 2560 / 1280 = 2, so a result of 1.5 proves that the resize was
    // ignored.
    Screen::SetSize(2560, 1600);
    engine_.Step(1.0 / 60.0);
    EXPECT_FLOAT_EQ(UI::GetScaleFactor(), 1.5f);
}

TEST_F(UITest, WithoutAHudOrItsCanvasTheFactorIsOne) {
    Screen::SetSize(1920, 1200);
    EXPECT_EQ(UI::GetScaleFactor(), 1.0f);

    LogCapture cap;
    CreateObject("UIObject")->AddComponent<UI>();
    engine_.Step(1.0 / 60.0);
    EXPECT_EQ(UI::GetScaleFactor(), 1.0f);
    EXPECT_TRUE(cap.Contains("UI: no canvas on or below the HUD; the scale factor stays 1"));
}

}  // namespace

namespace {

// No reference is set here, so the adjuster has to supply it: the factors imply a width of 1280
// for the first two screens and 1500 for the third. The UI component is added before the adjuster,
// yet one step must be enough for the factor to use the adjusted value.
TEST_F(UITest, TheCanvasAdjusterSetsTheReferenceTheFactorIsComputedFrom) {
    struct Case {
        int width, height;
        float factor;
    } cases[] = {{1920, 1200, 1.5f}, {1024, 768, 0.8f}, {3000, 1200, 2.0f}};
    SceneObject* cam = CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>();
    for (const Case& c : cases) {
        Screen::SetSize(c.width, c.height);
        SceneObject* hud = CreateObject("UIObject");
        hud->AddComponent<UI>();
        SceneObject* canvas = CreateObject("MainCanvas", &hud->transform());
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<norvane::CanvasScalerAdjust>();
        engine_.Step(1.0 / 60.0);
        EXPECT_FLOAT_EQ(UI::GetScaleFactor(), c.factor) << c.width << "x" << c.height;
        DestroyImmediate(hud);
    }
}

}  // namespace
