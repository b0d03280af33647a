/*
 * Loads the UiEvents scene into a fresh engine, feeds it synthetic mouse and touch input, and
 * checks which callbacks bound in scene data ran, with what arguments and in what order. The bound
 * calls land on Probe, which appends a line to one static journal; Take hands that journal to the
 * test and empties it, so the next look at it covers just the input since. Probe has to be
 * registered before the scene loads, because bindings name its methods as strings. Two tests leave
 * that scene aside: one loads a scene with a bad binding, the other builds small documents in
 * memory.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/NumberFormat.h"
#include "platform/SceneLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiTest.h"
#include "support/TestAssets.h"
#include "support/UiScene.h"

using namespace engine;

namespace {

// Writes every bound call it gets into one journal.
struct Probe : Component {
    // Static because the loader creates the Probe objects and the tests hold no pointer to them.
    // It outlives a test, so the fixture clears it.
    static inline std::vector<std::string> journal;
    void Note(std::string text) { journal.push_back(text); }
    void Count(int n) { journal.push_back("int " + std::to_string(n)); }
    void Scale(float f) { journal.push_back("float " + NumberFormat::FormatShortest(f)); }
    void Flag(bool b) { journal.push_back(b ? "bool true" : "bool false"); }
    void Pick(SceneObject* o) { journal.push_back("object " + (o ? o->Path() : std::string("none"))); }
    void Ping() { journal.push_back("ping"); }
};

using Lines = std::vector<std::string>;

// Members are destroyed in reverse order, so engine_ goes first, while the asset directory and the
// screen declared before it still exist.
class EventSystemTest : public ::testing::Test {
  protected:
    EventSystemTest() : assets_(testing_support::EngineTestData()) {
        InputFeed::Reset();
        // Maps names to methods. A scene that binds a name left out here fails to load, as the
        // test with 'Nope' shows.
        ComponentRegistry::Register<Probe>("Probe")
            .Method("Note", &Probe::Note)
            .Method("Count", &Probe::Count)
            .Method("Scale", &Probe::Scale)
            .Method("Flag", &Probe::Flag)
            .Method("Pick", &Probe::Pick)
            .Method("Ping", &Probe::Ping);
        Probe::journal.clear();
        Screen::SetSize(1280, 800);
        Screen::SetDpi(96);
        // Kept instead of asserted, because ASSERT macros can't be used in a constructor; tests
        // that need the scene begin by checking loaded_.
        loaded_ = engine_.scenes().LoadNow("UiEvents");
    }
    ~EventSystemTest() override { InputFeed::Reset(); }
    Lines Take() { return std::exchange(Probe::journal, {}); }
    Vector2 Centre(const char* path) { return UiTest::CenterOf(path).value_or(Vector2(-1, -1)); }

    testing_support::ScopedScreen screen_;
    testing_support::ScopedAssetDir assets_;
    Engine engine_;
    bool loaded_ = false;
};

TEST_F(EventSystemTest, AButtonHiddenBehindABlockingCanvasGroupGetsNoClick) {
    ASSERT_TRUE(loaded_);
    // ClickPath reports that the object was found, not that it took the click: here it returns
    // true while the cover swallows the click.
    ASSERT_TRUE(UiTest::ClickPath(engine_, "Canvas/Covered"));
    EXPECT_EQ(Take(), Lines{});
    // A group that lets raycasts through hides nothing.
    ASSERT_TRUE(UiTest::ClickPath(engine_, "Canvas/Back"));
    EXPECT_EQ(Take(), Lines{"back"});
    SceneObject::Find("Canvas/Cover")->GetComponent<CanvasGroup>()->blocksRaycasts = false;
    ASSERT_TRUE(UiTest::ClickPath(engine_, "Canvas/Covered"));
    EXPECT_EQ(Take(), Lines{"covered"});
}

TEST_F(EventSystemTest, ANonInteractableButtonFiresNoClickButItsBoundCallbacksRun) {
    ASSERT_TRUE(loaded_);
    ASSERT_TRUE(UiTest::ClickPath(engine_, "Canvas/Disabled"));
    // The button's own click line is missing, while the enter and the trigger click, which do not
    // depend on its interactable flag, still run.
    EXPECT_EQ(Take(), (Lines{"disabled enter", "disabled trigger click"}));
    // Non-interactable through a canvas group: the same.
    ASSERT_TRUE(UiTest::ClickPath(engine_, "Canvas/Locked/Grouped"));
    EXPECT_EQ(Take(), Lines{});

    SceneObject::Find("Canvas/Disabled")->GetComponent<Button>()->SetInteractable(true);
    UiTest::ClickAt(engine_, Centre("Canvas/Disabled"));
    EXPECT_EQ(Take(), (Lines{"disabled enter", "disabled click", "disabled trigger click"}));
}

TEST_F(EventSystemTest, ADragBeyondTheSlopCancelsTheClick) {
    ASSERT_TRUE(loaded_);
    const Vector2 at = Centre("Canvas/Back");
    // At 96 dpi, 5 px stay within the slop and 30 do not. At 192 dpi, 12 px count as 12 * 96 / 192
    // = 6 and still click, while 20 px count as 10 and do not.
    struct Case {
        float dpi;
        float distance;
        bool clicks;
    } cases[] = {
        {96, 5, true},
        {96, 30, false},
        // The slop is in device-independent pixels: twice as many real ones at 192 dpi.
        {192, 12, true},
        {192, 20, false},
    };
    for (const Case& c : cases) {
        Screen::SetDpi(c.dpi);
        UiTest::DragFromTo(engine_, at, at + Vector2(c.distance, 0));
        EXPECT_EQ(Take(), c.clicks ? Lines{"back"} : Lines{}) << c.dpi << " dpi, " << c.distance << " px";
    }
    // Going past the slop and back still cancels it.
    Screen::SetDpi(96);
    InputFeed::MouseMove(at);
    InputFeed::MouseButton(0, true);
    // Frames have to run after the press and again after the move, so that the trip of 40 px is
    // seen before the pointer is back at the start.
    UiTest::Frames(engine_);
    InputFeed::MouseMove(at + Vector2(0, 40));
    UiTest::Frames(engine_);
    UiTest::ReleaseAt(engine_, at);
    EXPECT_EQ(Take(), Lines{});
}

TEST_F(EventSystemTest, ATwoFingerTouchIsNeverAClick) {
    ASSERT_TRUE(loaded_);
    const Vector2 back = Centre("Canvas/Back");
    UiTest::TapAt(engine_, back);
    EXPECT_EQ(Take(), Lines{"back"});
    UiTest::TwoFingerTapAt(engine_, back, back);
    UiTest::TwoFingerTapAt(engine_, back, Centre("Canvas/Args"));
    EXPECT_EQ(Take(), Lines{});
    // A second finger that lands while the first is down spoils the first one's click too.
    InputFeed::TouchBegin(1, back);
    UiTest::Frames(engine_);
    InputFeed::TouchBegin(2, {5, 5});
    UiTest::Frames(engine_);
    // The second finger is up before the first one lifts, so by then a single finger is on the
    // button; the click stays cancelled all the same.
    InputFeed::TouchEnd(2, {5, 5});
    UiTest::Frames(engine_);
    InputFeed::TouchEnd(1, back);
    UiTest::Frames(engine_);
    EXPECT_EQ(Take(), Lines{});
}

TEST_F(EventSystemTest, EnterAndExitGoToEveryObjectBetweenTheOldAndNewHit) {
    ASSERT_TRUE(loaded_);
    UiTest::MoveTo(engine_, Centre("Canvas/Panel/A"));
    EXPECT_EQ(Take(), (Lines{"A enter", "panel enter"}));
    UiTest::MoveTo(engine_, Centre("Canvas/Panel/B"));
    // The panel holds both A and B, so the walk up from each stops there and the panel gets
    // neither an exit nor an enter.
    EXPECT_EQ(Take(), (Lines{"A exit", "B enter"}));
    UiTest::MoveTo(engine_, Centre("Canvas/Panel"));
    EXPECT_EQ(Take(), Lines{"B exit"});
    UiTest::MoveTo(engine_, {1, 1});
    EXPECT_EQ(Take(), Lines{"panel exit"});
    // A finger is over things only while it touches.
    UiTest::TapAt(engine_, Centre("Canvas/Panel/A"));
    EXPECT_EQ(Take(), (Lines{"A enter", "panel enter", "A exit", "panel exit"}));
}

TEST_F(EventSystemTest, BoundCallsPassTheirArgumentsAndDynamicOnesTheEventValue) {
    ASSERT_TRUE(loaded_);
    ASSERT_TRUE(UiTest::ClickPath(engine_, "Canvas/Args"));
    EXPECT_EQ(Take(), (Lines{"int 3", "float 2.5", "bool true", "object Canvas/Panel", "ping"}));
    // The scene is loaded anew for this test and A can be hovered in it, so it is this click that
    // takes A out of reach, through an effect Probe does not log.
    EXPECT_EQ(SceneObject::Find("Canvas/Panel/A"), nullptr);

    auto* toggle = SceneObject::Find("Canvas/Switch")->GetComponent<Toggle>();
    int runtime = 0;
    toggle->onValueChanged.AddListener([&](bool) { ++runtime; });
    ASSERT_TRUE(UiTest::ClickPath(engine_, "Canvas/Switch"));
    toggle->SetIsOn(false);
    // Adds no journal line and no count, but leaves the toggle on, so that the SetIsOn(false)
    // further down is a real change.
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_EQ(Take(), (Lines{"bool true", "bool false"}));
    EXPECT_EQ(runtime, 2);
    // Removing runtime listeners keeps the bound calls.
    toggle->onValueChanged.RemoveAllListeners();
    toggle->SetIsOn(false);
    EXPECT_EQ(Take(), Lines{"bool false"});
    EXPECT_EQ(runtime, 2);
}

TEST_F(EventSystemTest, ABindingToAnUnknownMethodFailsTheLoad) {
    LogCapture cap;
    EXPECT_FALSE(engine_.scenes().LoadNow("UiBadBinding"));
    EXPECT_TRUE(cap.ContainsPart("fields.onClick: no method 'Nope' on Probe"));
    EXPECT_EQ(engine_.scenes().active(), "UiEvents");
}

TEST_F(EventSystemTest, BadBindingsAreRefusedWithTheirReason) {
    struct Case {
        const char* type;
        nlohmann::json call;
        const char* error;
    } cases[] = {
        {"Button",
         {{"target", "Probe"}, {"component", "Nobody"}, {"method", "Note"}},
         "unknown component 'Nobody'"},
        {"Button",
         {{"target", "Probe"}, {"component", "Button"}, {"method", "Press"}},
         "object 'Probe' has no Button"},
        {"Button",
         {{"target", "Probe"}, {"method", "Missing"}},
         "no component of 'Probe' has a method 'Missing'"},
        {"Button",
         {{"target", "Probe"}, {"method", "Count"}, {"argument", "int"}, {"value", "three"}},
         "[0]: value: expected a whole number"},
        {"Button",
         {{"target", "Probe"}, {"method", "Flag"}, {"argument", "dynamic"}},
         "[0]: argument: this event passes no value"},
        {"Button",
         {{"target", "Probe"}, {"method", "Ping"}, {"argument", "sometimes"}},
         "[0]: argument: expected none, int, float, bool, string, object or dynamic"},
        {"Toggle",
         {{"target", "Nowhere"}, {"method", "Flag"}, {"argument", "dynamic"}},
         "no object at 'Nowhere'"},
    };
    for (const Case& c : cases) {
        // Widget stands before the Probe it targets, yet the second case gets as far as "has no
        // Button", so targets are looked up once the objects exist. The event key depends on the
        // type, and the one call sits in a list, hence the [0] in some errors.
        const nlohmann::json doc = {
            {"objects",
             {{{"name", "Widget"},
               {"components",
                {{{"type", c.type},
                  {"fields",
                   {{c.type == std::string("Button") ? "onClick" : "onValueChanged", {c.call}}}}}}}},
              {{"name", "Probe"}, {"components", {{{"type", "Probe"}}}}}}}};
        std::vector<std::unique_ptr<SceneObject>> objects;
        std::string error;
        EXPECT_FALSE(SceneLoader::BuildScene(doc, objects, error)) << c.error;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST_F(EventSystemTest, APressSelectsAndAPressOnNothingDeselects) {
    ASSERT_TRUE(loaded_);
    ASSERT_TRUE(UiTest::ClickPath(engine_, "Canvas/Back"));
    EventSystem* es = EventSystem::current();
    ASSERT_NE(es, nullptr);
    EXPECT_EQ(es->currentSelected(), SceneObject::Find("Canvas/Back"));
    // The pointer still rests on the button after the click, hence Highlighted. The click at (1,
    // 1) moves it off and clears the selection too, which gives Normal.
    EXPECT_EQ(SceneObject::Find("Canvas/Back")->GetComponent<Button>()->currentState(),
              Selectable::State::Highlighted);
    UiTest::ClickAt(engine_, {1, 1});
    EXPECT_EQ(es->currentSelected(), nullptr);
    EXPECT_EQ(SceneObject::Find("Canvas/Back")->GetComponent<Button>()->currentState(),
              Selectable::State::Normal);
}

TEST_F(EventSystemTest, AClickThatReloadsTheSceneAtOnceLeavesTheNewSceneWorking) {
    ASSERT_TRUE(loaded_);
    // The reload happens inside the click's own dispatch, so the button and the onClick list being
    // run are replaced before the call returns. The code that finishes the click must not rely on
    // them.
    SceneObject::Find("Canvas/Back")->GetComponent<Button>()->onClick.AddListener([this] {
        engine_.scenes().LoadNow("UiEvents");
    });
    ASSERT_TRUE(UiTest::ClickPath(engine_, "Canvas/Back"));
    EXPECT_EQ(Take(), Lines{"back"});
    // The fresh copy has no extra listener and answers as before.
    ASSERT_TRUE(UiTest::ClickPath(engine_, "Canvas/Back"));
    ASSERT_TRUE(UiTest::ClickPath(engine_, "Canvas/Back"));
    EXPECT_EQ(Take(), (Lines{"back", "back"}));
    // The old scene's event system has to be gone; with two of them, one click could be handled
    // twice.
    EXPECT_EQ(engine_.scene().FindObjectsOfType<EventSystem>().size(), 1u);
}

TEST_F(EventSystemTest, ClickPathOnAMissingObjectSaysSo) {
    LogCapture cap;
    EXPECT_FALSE(UiTest::ClickPath(engine_, "Canvas/Nothing"));
    EXPECT_TRUE(cap.Contains("UiTest: no active interface object at 'Canvas/Nothing'"));
}

}  // namespace
