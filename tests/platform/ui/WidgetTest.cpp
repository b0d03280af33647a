/*
 * Builds widgets in code on a bare canvas or, in one test, from JSON, drives them through their
 * setters and through simulated mouse and keyboard input, and checks their values, looks and
 * listener calls. The fixture gives each test a fresh engine and canvas, and Centre tells a test
 * where to point. Raw mouse moves and scrolls take effect once frames run, so UiTest::Frames
 * follows them. One rule returns in several tests: a change of value calls the listeners once, a
 * setter ending in WithoutNotify calls none, and setting the present value again is no change.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/SceneLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UiTest.h"
#include "support/UiScene.h"

using namespace engine;
using testing_support::MakeCanvas;
using testing_support::MakeWidget;
using testing_support::Place;

namespace {

class WidgetTest : public ::testing::Test {
  protected:
    // engine_ is already constructed when this body runs, so the canvas has a scene to go into.
    // canvas_ is a plain pointer to a component that is not owned here.
    WidgetTest() {
        InputFeed::Reset();
        canvas_ = MakeCanvas();
    }
    ~WidgetTest() override { InputFeed::Reset(); }
    // Read from the current rect, so ask again after a widget has moved; a stored point stays
    // where the widget was.
    Vector2 Centre(const Component* c) const {
        return c->GetComponent<RectTransform>()->screenRect().center();
    }

    testing_support::ScopedScreen screen_;
    Engine engine_;
    Canvas* canvas_ = nullptr;
};

TEST_F(WidgetTest, ImageFillAmountIsClampedAndNaNReadsZero) {
    Image* image = MakeWidget<Image>("Bar", canvas_, {0, 0}, {100, 20});
    struct Case {
        float in, out;
    } cases[] = {{-1.0f, 0.0f},
                 {0.25f, 0.25f},
                 {2.0f, 1.0f},
                 {std::numeric_limits<float>::quiet_NaN(), 0.0f},
                 {std::numeric_limits<float>::infinity(), 1.0f}};
    // NaN fails every ordering comparison, so a plain clamp can let it through; it has to be
    // caught apart and read as 0. Infinity compares normally and ends at 1.
    for (const Case& c : cases) {
        image->SetFillAmount(c.in);
        EXPECT_EQ(image->fillAmount(), c.out) << c.in;
    }
}

TEST_F(WidgetTest, SceneDataGoesThroughTheSameClampsAsCode) {
    // nlohmann::json sorts object keys, so the order in which value and maxValue are written here
    // does not survive the parse.
    const nlohmann::json doc = nlohmann::json::parse(R"({"objects": [
        {"name": "Data",
         "components": [{"type": "Canvas", "fields": {"referenceResolution": [0, 400]}}],
         "children": [
            {"name": "Bar", "components": [{"type": "Image", "fields": {"fillAmount": 3}}]},
            {"name": "Slider", "components": [
                {"type": "Slider", "fields": {"value": 50, "maxValue": 10, "wholeNumbers": true}}]},
            {"name": "Pick", "components": [
                {"type": "Dropdown", "fields": {"options": ["a", "b"], "value": 7}}]}]}]})");
    std::vector<std::unique_ptr<SceneObject>> objects;
    std::string error;
    ASSERT_TRUE(SceneLoader::BuildScene(doc, objects, error)) << error;
    engine_.scene().Adopt(std::move(objects));
    // A reference width of 0 is raised to 1, a fill of 3 drops to 1, value 50 stops at the
    // slider's maximum of 10, and option 7 of two becomes the last index, 1.
    EXPECT_EQ(SceneObject::Find("Data")->GetComponent<Canvas>()->referenceResolution(), Vector2(1, 400));
    EXPECT_EQ(SceneObject::Find("Data/Bar")->GetComponent<Image>()->fillAmount(), 1.0f);
    EXPECT_EQ(SceneObject::Find("Data/Slider")->GetComponent<Slider>()->value(), 10.0f);
    EXPECT_EQ(SceneObject::Find("Data/Pick")->GetComponent<Dropdown>()->value(), 1);
}

TEST_F(WidgetTest, ButtonClicksItsListenersAndTintsItsGraphicByState) {
    Button* button = MakeWidget<Button>("Button", canvas_, {0, 0}, {200, 80});
    button->colors.normalColor = Color(1, 0, 0);
    button->colors.highlightedColor = Color(0, 1, 0);
    button->colors.disabledColor = Color(0.5f, 0.5f, 0.5f, 0.5f);
    Graphic* g = button->targetGraphic.get();
    // The test never sets targetGraphic; it already points to the Image on the same object.
    // Asserted, because g is dereferenced below.
    ASSERT_EQ(g, button->GetComponent<Image>());
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    UiTest::Frames(engine_);
    EXPECT_EQ(g->tint(), Color(1, 0, 0));
    UiTest::MoveTo(engine_, Centre(button));
    EXPECT_EQ(g->tint(), Color(0, 1, 0));
    UiTest::PressAt(engine_, Centre(button));
    UiTest::ReleaseAt(engine_, Centre(button));
    EXPECT_EQ(clicks, 1);

    button->SetInteractable(false);
    EXPECT_EQ(g->tint(), Color(0.5f, 0.5f, 0.5f, 0.5f));
    UiTest::ClickAt(engine_, Centre(button));
    EXPECT_EQ(clicks, 1);

    // A canvas group above switches it off the same way.
    button->SetInteractable(true);
    // The group's flag is a plain field, so the tint is checked only after the click has run
    // frames that pick it up.
    canvas_->object()->AddComponent<CanvasGroup>()->interactable = false;
    UiTest::ClickAt(engine_, Centre(button));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(g->tint(), Color(0.5f, 0.5f, 0.5f, 0.5f));

    canvas_->GetComponent<CanvasGroup>()->interactable = true;
    button->onClick.RemoveAllListeners();
    UiTest::ClickAt(engine_, Centre(button));
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, ToggleListenersFireOncePerChangeAndNotWithoutNotify) {
    Toggle* toggle = MakeWidget<Toggle>("Toggle", canvas_, {0, 0}, {60, 60});
    // A child of the toggle, so a click that lands on the mark can pass up to it.
    Image* check = MakeWidget<Image>("Check", toggle, {0, 0}, {30, 30});
    toggle->graphic = check;
    std::vector<bool> seen;
    toggle->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });

    toggle->SetIsOn(true);
    toggle->SetIsOn(true);
    EXPECT_EQ(seen, std::vector<bool>{true});
    EXPECT_TRUE(check->enabled());
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(check->enabled());
    EXPECT_EQ(seen.size(), 1u);

    UiTest::ClickAt(engine_, Centre(toggle));
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(seen, (std::vector<bool>{true, true}));
    // The check mark now covers the centre; the click still reaches the toggle.
    UiTest::ClickAt(engine_, Centre(toggle));
    EXPECT_EQ(seen, (std::vector<bool>{true, true, false}));
}

TEST_F(WidgetTest, ToggleGroupKeepsExactlyOneOn) {
    auto* group = CreateObject("Group", &canvas_->transform())->AddComponent<ToggleGroup>();
    std::vector<std::string> seen;
    Toggle* toggles[3];
    for (int i = 0; i < 3; ++i) {
        toggles[i] =
            MakeWidget<Toggle>("T" + std::to_string(i), canvas_, {-200.0f + 200.0f * i, 0}, {60, 60});
        toggles[i]->group = group;
        toggles[i]->onValueChanged.AddListener(
            [&seen, i](bool on) { seen.push_back(std::to_string(i) + (on ? "+" : "-")); });
    }
    toggles[0]->SetIsOn(true);
    UiTest::ClickAt(engine_, Centre(toggles[1]));
    // Turning T1 on switches T0 off first, so "0-" is reported before "1+".
    EXPECT_EQ(seen, (std::vector<std::string>{"0+", "0-", "1+"}));
    EXPECT_FALSE(toggles[0]->isOn());
    // The last one on stays on.
    UiTest::ClickAt(engine_, Centre(toggles[1]));
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_EQ(seen.size(), 3u);
    // Until now a click on the only toggle that is on was refused without an event; with this flag
    // the group may go to none.
    group->allowSwitchOff = true;
    UiTest::ClickAt(engine_, Centre(toggles[1]));
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(WidgetTest, SliderClampsAndSnapsWithWholeNumbers) {
    Slider* slider = MakeWidget<Slider>("Slider", canvas_, {0, 0}, {200, 20});
    slider->SetMaxValue(10);
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    struct Case {
        bool whole;
        float in, out;
    } cases[] = {
        {false, 12.0f, 10.0f}, {false, -3.0f, 0.0f},
        {false, 3.4f, 3.4f},   {true, 3.4f, 3.0f},
        {true, 3.5f, 4.0f},    {true, 2.5f, 2.0f},
        {true, 99.0f, 10.0f},  {false, std::numeric_limits<float>::quiet_NaN(), 0.0f},
    };
    // Halves go to the even neighbour: 3.5 gives 4, but 2.5 gives 2. NaN falls to the minimum, 0.
    for (const Case& c : cases) {
        slider->SetWholeNumbers(c.whole);
        slider->SetValue(c.in);
        EXPECT_EQ(slider->value(), c.out) << c.in;
    }
    seen.clear();
    // The last case left the value at 0, so this is no change.
    slider->SetValue(0.0f);
    EXPECT_TRUE(seen.empty());
    slider->SetValue(6.6f);
    // A new mode or limit is applied to the present value: 6.6 becomes 7 here, and 7 becomes 5
    // under the lower maximum, both with a report.
    slider->SetWholeNumbers(true);
    EXPECT_EQ(seen, (std::vector<float>{6.6f, 7.0f}));
    slider->SetMaxValue(5);
    EXPECT_EQ(slider->value(), 5.0f);
    slider->SetValueWithoutNotify(1);
    EXPECT_EQ(seen.back(), 5.0f);
    EXPECT_EQ(slider->value(), 1.0f);
}

TEST_F(WidgetTest, DraggingASliderSetsItsValueAlongItsRect) {
    Slider* slider = MakeWidget<Slider>("Slider", canvas_, {0, 0}, {200, 20});
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    RectTransform* fill = Place(CreateObject("Fill", &slider->transform()), {0, 0}, {0, 0});
    slider->fillRect = fill;
    const Vector2 left = slider->GetComponent<RectTransform>()->screenRect().min() + Vector2(0, 10);

    // A press alone sets the value, before any drag: 20 / 200 * 10 = 1. The move to 160 gives 160
    // / 200 * 10 = 8 and stretches the fill to 0.8 of the width.
    UiTest::PressAt(engine_, left + Vector2(20, 0));
    EXPECT_EQ(slider->value(), 1.0f);
    InputFeed::MouseMove(left + Vector2(160, 0));
    UiTest::Frames(engine_);
    EXPECT_EQ(slider->value(), 8.0f);
    EXPECT_FLOAT_EQ(fill->anchorMax.x, 0.8f);
    // Past the end it stays at the maximum.
    UiTest::ReleaseAt(engine_, left + Vector2(400, 0));
    EXPECT_EQ(slider->value(), 10.0f);
}

TEST_F(WidgetTest, DropdownListenersFireOncePerChangeAndItsListCanBeClicked) {
    Dropdown* dropdown = MakeWidget<Dropdown>("Dropdown", canvas_, {0, 200}, {300, 50});
    Text* caption = CreateObject("Label", &dropdown->transform())->AddComponent<Text>();
    dropdown->captionText = caption;
    dropdown->AddOptions({"Red", "Green", "Blue"});
    std::vector<int> seen;
    dropdown->onValueChanged.AddListener([&](int v) { seen.push_back(v); });
    EXPECT_EQ(caption->text, "Red");

    dropdown->SetValue(1);
    dropdown->SetValue(1);
    EXPECT_EQ(seen, std::vector<int>{1});
    EXPECT_EQ(caption->text, "Green");
    dropdown->SetValueWithoutNotify(2);
    // 9 is clamped to the last index, 2, which is already the value, so no listener runs.
    dropdown->SetValue(9);
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(caption->text, "Blue");
    EXPECT_EQ(seen.size(), 1u);

    ASSERT_TRUE(UiTest::ClickPath(engine_, "Canvas/Dropdown"));
    ASSERT_TRUE(dropdown->IsExpanded());
    ASSERT_NE(dropdown->item(0), nullptr);
    EXPECT_EQ(dropdown->item(0)->name(), "Item 0: Red");
    EXPECT_EQ(dropdown->item(0)->GetComponentInChildren<Text>()->text, "Red");
    // The open list hangs directly below the canvas, not below the dropdown, and its items are
    // named by index and text.
    ASSERT_TRUE(UiTest::ClickPath(engine_, "Canvas/Dropdown List/Item 0: Red"));
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(seen, (std::vector<int>{1, 0}));
    EXPECT_EQ(caption->text, "Red");

    // A click anywhere else closes the list and changes nothing.
    ASSERT_TRUE(UiTest::ClickPath(engine_, "Canvas/Dropdown"));
    UiTest::ClickAt(engine_, {10, 10});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(SceneObject::Find("Canvas/Dropdown List"), nullptr);
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(WidgetTest, ScrollViewDragsClampedContentAndKeepsItsScrollbarInStep) {
    Image* view = MakeWidget<Image>("Scroll View", canvas_, {0, 0}, {200, 200});
    auto* scroll = view->object()->AddComponent<ScrollRect>();
    SceneObject* viewport = CreateObject("Viewport", &view->transform());
    Place(viewport, {0, 0}, {0, 0})->Stretch();
    viewport->AddComponent<RectMask>();
    // Content is 600 high in a view of 200, which leaves 400 to scroll. It is anchored and pivoted
    // at the top, so position 1 means that its top edge meets the view's.
    RectTransform* content = Place(CreateObject("Content", &viewport->transform()), {0, 0}, {0, 600});
    content->anchorMin = Vector2(0, 1);
    content->anchorMax = Vector2(1, 1);
    content->pivot = Vector2(0.5f, 1);
    Button* item = MakeWidget<Button>("Item", content, {0, -50}, {180, 80});
    item->GetComponent<RectTransform>()->anchorMin = item->GetComponent<RectTransform>()->anchorMax =
        Vector2(0.5f, 1);
    Scrollbar* bar = MakeWidget<Scrollbar>("Bar", canvas_, {150, 0}, {20, 200});
    bar->direction = Scrollbar::Direction::BottomToTop;
    scroll->content = content;
    scroll->viewport = viewport->GetComponent<RectTransform>();
    scroll->horizontal = false;
    scroll->verticalScrollbar = bar;
    int clicks = 0;
    item->onClick.AddListener([&] { ++clicks; });
    std::vector<Vector2> changes;
    scroll->onValueChanged.AddListener([&](Vector2 v) { changes.push_back(v); });

    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    // A drag that starts on the item scrolls and is no click.
    const Vector2 start = Centre(item);
    // The whole way from the press counts: 100 of 400 gives 1 - 0.25 = 0.75, with nothing taken
    // off for the drag threshold.
    UiTest::DragFromTo(engine_, start, start + Vector2(0, 100));
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.75f, 1e-4f);
    EXPECT_NEAR(bar->value(), 0.75f, 1e-4f);
    EXPECT_NEAR(bar->size(), 200.0f / 600.0f, 1e-4f);
    ASSERT_FALSE(changes.empty());
    EXPECT_NEAR(changes.back().y, 0.75f, 1e-4f);
    // The item has left the viewport though it is still on screen: the mask keeps it from being hit.
    EXPECT_NE(EventSystem::RaycastAt(Centre(item)), item->object());

    UiTest::DragFromTo(engine_, start, start + Vector2(0, 1000));
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-4f);

    // The wheel turned up brings the content above into view.
    InputFeed::MouseMove(Centre(view));
    // Two wheel units move the content by 40, so one is worth 20 here: 40 / 400 = 0.1 up from the
    // bottom.
    InputFeed::Scroll({0, 2});
    UiTest::Frames(engine_);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 40.0f / 400.0f, 1e-4f);

    // The bar drives the view as well as following it. Back at the top, the item lies under start
    // again, so the click below reaches it.
    bar->SetValue(1.0f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);
    UiTest::ClickAt(engine_, start);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, InputFieldTakesTypedTextAfterAClickAndEndsOnReturn) {
    InputField* field = MakeWidget<InputField>("Field", canvas_, {0, 0}, {300, 40});
    Text* shown = CreateObject("Text", &field->transform())->AddComponent<Text>();
    field->textComponent = shown;
    field->characterLimit = 8;
    std::vector<std::string> changed, ended;
    field->onValueChanged.AddListener([&](std::string s) { changed.push_back(s); });
    field->onEndEdit.AddListener([&](std::string s) { ended.push_back(s); });

    UiTest::Type(engine_, "ignored");
    EXPECT_EQ(field->text(), "");
    UiTest::ClickAt(engine_, Centre(field));
    ASSERT_TRUE(field->isFocused());
    UiTest::Type(engine_, "hello");
    UiTest::PressKey(engine_, KeyCode::Backspace);
    // The limit counts characters, not bytes: "hell" plus "wörl" makes 8, though ö takes two bytes
    // in UTF-8, and "d!" is cut. The change is reported once for each typed piece, not once a
    // letter.
    UiTest::Type(engine_, "wörld!");
    EXPECT_EQ(field->text(), "hellwörl");
    EXPECT_EQ(shown->text, "hellwörl");
    EXPECT_EQ(changed, (std::vector<std::string>{"hello", "hell", "hellwörl"}));
    UiTest::PressKey(engine_, KeyCode::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"hellwörl"});

    // Escape puts back the text the edit began with; a click elsewhere ends an edit too.
    UiTest::ClickAt(engine_, Centre(field));
    UiTest::PressKey(engine_, KeyCode::Backspace);
    UiTest::PressKey(engine_, KeyCode::Escape);
    EXPECT_EQ(field->text(), "hellwörl");
    UiTest::ClickAt(engine_, Centre(field));
    UiTest::ClickAt(engine_, {5, 5});
    EXPECT_FALSE(field->isFocused());
    // Return, Escape and the click elsewhere each ended an edit with one report, even though the
    // last two left the text as it was.
    EXPECT_EQ(ended.size(), 3u);

    field->SetText("");
    field->contentType = InputField::ContentType::IntegerNumber;
    UiTest::ClickAt(engine_, Centre(field));
    // The letter and the point are dropped and the rest is kept, so input is filtered character by
    // character, not refused as a whole.
    UiTest::Type(engine_, "-12a3.5");
    EXPECT_EQ(field->text(), "-1235");
}

}  // namespace
