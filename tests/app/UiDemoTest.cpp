/*
 * Loads the UiDemo scene in a running engine and drives its button, toggle, slider and dropdown
 * with simulated pointer input, checking after each action that one shared label reports the
 * change. All steps run in a single scene without a reload, so later expectations build on earlier
 * ones, as the click count does. The fixture resets the input feed before and after the test and
 * puts the screen size back.
 */
#include <gtest/gtest.h>

#include "app/GameComponents.h"
#include "app/UiDemo.h"
#include "platform/Engine.h"
#include "platform/InputFeed.h"
#include "platform/Screen.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiTest.h"

using namespace engine;

namespace {

class UiDemoTest : public ::testing::Test {
  protected:
    UiDemoTest() {
        InputFeed::Reset();
        norvane::RegisterGameComponents();
    }
    ~UiDemoTest() override {
        InputFeed::Reset();
        Screen::SetSize(width_, height_);
    }
    std::string Label() { return SceneObject::Find("Canvas/Label")->GetComponent<Text>()->text; }

    // Read while the fixture is constructed, before the test body changes the size, so the
    // destructor can restore it.
    int width_ = Screen::width(), height_ = Screen::height();
    Engine engine_;
};

TEST_F(UiDemoTest, TheDemoSceneLoadsAndItsLabelFollowsEachControl) {
    // Off the reference size, so the mapping from screen to canvas matters.
    Screen::SetSize(1920, 1200);
    ASSERT_TRUE(engine_.scenes().LoadNow("UiDemo"));
    UiTest::Frames(engine_);
    EXPECT_EQ(Label(), "Try the controls");
    EXPECT_EQ(SceneObject::Find("Canvas/Dropdown/Label")->GetComponent<Text>()->text, "Red");

    ASSERT_TRUE(UiTest::ClickPath(engine_, "Canvas/Button"));
    EXPECT_EQ(Label(), "Clicked 1");
    // The click lands on the button's child text and still counts for the button, taking the count
    // from 1 to 2.
    ASSERT_TRUE(UiTest::ClickPath(engine_, "Canvas/Button/Text"));
    EXPECT_EQ(Label(), "Clicked 2");

    ASSERT_TRUE(UiTest::ClickPath(engine_, "Canvas/Toggle"));
    EXPECT_EQ(Label(), "Sound on");
    EXPECT_TRUE(SceneObject::Find("Canvas/Toggle")->GetComponent<Toggle>()->isOn());

    // The handle area is 380 canvas units wide: from its left end to 70 % along is 7 on 0..10.
    const Rect area =
        SceneObject::Find("Canvas/Slider/Handle Slide Area")->GetComponent<RectTransform>()->screenRect();
    const Vector2 handle = *UiTest::CenterOf("Canvas/Slider/Handle Slide Area/Handle");
    UiTest::DragFromTo(engine_, handle, Vector2(area.xMin() + area.width * 0.7f, handle.y));
    EXPECT_EQ(Label(), "Volume 7");
    EXPECT_EQ(SceneObject::Find("Canvas/Slider")->GetComponent<Slider>()->value(), 7.0f);

    ASSERT_TRUE(UiTest::ClickPath(engine_, "Canvas/Dropdown"));
    // The open list is a child of the canvas, not of the dropdown, and the index in the item's
    // name is what value() returns below.
    ASSERT_TRUE(UiTest::ClickPath(engine_, "Canvas/Dropdown List/Item 2: Blue"));
    EXPECT_EQ(Label(), "Colour Blue");
    EXPECT_EQ(SceneObject::Find("Canvas/Dropdown")->GetComponent<Dropdown>()->value(), 2);
    EXPECT_EQ(SceneObject::Find("Canvas/Dropdown/Label")->GetComponent<Text>()->text, "Blue");
}

}  // namespace
