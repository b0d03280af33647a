/*
 * Drives ClickJourney, which works through a list of button names by feeding pointer input,
 * against small canvases built in code. The fixture owns an engine and steps it frame by frame,
 * calling the journey before each step, and buttons note the game time at which they were clicked.
 * The tests compare those times and the "Clicked" log lines with the settle time the journey must
 * keep. Two further tests run the whole game with --click and look at its status and log.
 */
#include "app/ClickJourney.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "support/RunProcess.h"
#include "support/TestAssets.h"
#include "support/UiScene.h"

using namespace engine;
using norvane::ClickJourney;
using testing_support::MakeCanvas;
using testing_support::MakeWidget;

namespace {

// Sixty frames make one second of game time, so 30 frames are the half second the first test
// speaks of.
constexpr double kFrame = 1.0 / 60.0;

// The members are built in the order they are declared, before the constructor's body runs. The
// engine therefore exists by the time MakeCanvas is called, and it is destroyed before the log
// capture and the screen guard.
class ClickJourneyTest : public ::testing::Test {
  protected:
    // The input feed and the screen are shared by the whole process, so both are put into a known
    // state. A fixed size and DPI keep the widgets at the same pixels on every machine.
    ClickJourneyTest() {
        InputFeed::Reset();
        Screen::SetSize(1280, 800);
        Screen::SetDpi(96);
        canvas_ = MakeCanvas();
    }
    // Clears the pointer state a journey has fed, so the next test does not inherit it.
    ~ClickJourneyTest() override { InputFeed::Reset(); }

    // A button that notes the game time of every click it takes.
    Button* AddButton(const std::string& name, Vector2 position) {
        Button* b = MakeWidget<Button>(name, canvas_, position, {200, 100});
        // The name is captured by value because the listener outlives this call.
        b->onClick.AddListener([this, name] { clicks_.push_back({name, Time::time()}); });
        return b;
    }
    // Frames as the game's loop runs them: the journey first, then the engine.
    void Run(ClickJourney& journey, int frames) {
        for (int i = 0; i < frames; ++i) {
            journey.BeforeFrame();
            engine_.Step(kFrame);
        }
    }
    // Keeps the lines that begin with "Clicked "; the same word further into a line does not
    // count.
    std::vector<std::string> Logged() const {
        std::vector<std::string> out;
        for (const auto& l : log_.Lines())
            if (l.text.rfind("Clicked ", 0) == 0) out.push_back(l.text);
        return out;
    }

    struct Click {
        std::string name;
        double at;
    };
    testing_support::ScopedScreen screen_;
    LogCapture log_;
    Engine engine_;
    Canvas* canvas_ = nullptr;
    std::vector<Click> clicks_;
};

TEST_F(ClickJourneyTest, ClicksRunInOrderHalfASecondApartAndEachIsLogged) {
    AddButton("Left", {-300, 0});
    AddButton("Right", {300, 0});
    // By name anywhere, and by path from a root.
    ClickJourney journey({"Right", "Canvas/Left", "Right"});
    // Before the first frame the journey already names its first target, and a negative time
    // stands for no click so far.
    EXPECT_EQ(journey.Waiting(), "Right");
    EXPECT_LT(journey.LastClickTime(), 0.0);

    Run(journey, 30);
    EXPECT_TRUE(clicks_.empty()) << "clicked before the scene had settled";
    // Together with the first 30 frames this is 2.5 seconds. Three clicks at half a second plus at
    // most five frames each need no more than 1.75.
    Run(journey, 120);
    ASSERT_TRUE(journey.Done());
    EXPECT_EQ(journey.Waiting(), "");

    ASSERT_EQ(clicks_.size(), 3u);
    const char* order[] = {"Right", "Left", "Right"};
    // Hover, press, release: the click lands in the frame after the release was fed.
    double earliest = ClickJourney::kSettle;
    for (std::size_t i = 0; i < clicks_.size(); ++i) {
        EXPECT_EQ(clicks_[i].name, order[i]);
        // The tolerance absorbs the rounding in a clock summed up from sixtieths of a second.
        EXPECT_GE(clicks_[i].at, earliest - 1e-6) << i;
        EXPECT_LE(clicks_[i].at, earliest + 5 * kFrame) << i;
        // The next wait is measured from the click that really happened, so lateness within the
        // five frames does not add up.
        earliest = clicks_[i].at + ClickJourney::kSettle;
    }
    // The listener notes a time one frame later than the journey does, as the journey acts before
    // the step that moves the clock on.
    EXPECT_NEAR(journey.LastClickTime(), clicks_.back().at - kFrame, 1e-6);
    // The log repeats the target as it was asked for, so the path "Canvas/Left" appears in full
    // although the button is called "Left".
    EXPECT_EQ(Logged(), (std::vector<std::string>{"Clicked Right", "Clicked Canvas/Left", "Clicked Right"}));
}

TEST_F(ClickJourneyTest, AClickWaitsUntilItsButtonCanBeWorkedAndIsOnTop) {
    struct Case {
        const char* what;
        // Makes the button unclickable (or, with no undo, leaves it clickable), and puts it back.
        std::function<void(Button*)> block;
        // Null marks a case where nothing hides the button and the click is expected at once.
        std::function<void(Button*)> undo;
    } cases[] = {
        {"covered by a later panel",
         [this](Button*) { MakeWidget<Image>("Cover", canvas_, {0, 0}, {400, 300}); },
         [](Button*) { SceneObject::Find("Cover")->SetActive(false); }},
        {"not interactable", [](Button* b) { b->SetInteractable(false); },
         [](Button* b) { b->SetInteractable(true); }},
        {"locked by a canvas group above",
         [this](Button*) { canvas_->object()->AddComponent<CanvasGroup>()->interactable = false; },
         [this](Button*) { canvas_->GetComponent<CanvasGroup>()->interactable = true; }},
        {"button switched off", [](Button* b) { b->SetEnabled(false); }, [](Button* b) { b->SetEnabled(true); }},
        {"object inactive", [](Button* b) { b->object()->SetActive(false); },
         [](Button* b) { b->object()->SetActive(true); }},
        // Its own label is hit first: that is still the button.
        {"label on top", [](Button* b) { MakeWidget<Text>("Label", b, {0, 0}, {180, 80}); }, nullptr},
        // A panel that lets raycasts through hides nothing.
        {"see-through panel on top",
         [this](Button*) {
             MakeWidget<Image>("Glass", canvas_, {0, 0}, {400, 300})
                 ->object()
                 ->AddComponent<CanvasGroup>()
                 ->blocksRaycasts = false;
         },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh screen for each case; the engine's clock runs on.
        std::vector<SceneObject*> roots;
        // The roots are collected first, so the engine's object list is not being walked while
        // objects are destroyed.
        for (SceneObject* o : engine_.scene().objects())
            if (o && o->IsAlive() && !o->transform().parent()) roots.push_back(o);
        for (SceneObject* o : roots) DestroyImmediate(o);
        // The old canvas has just been destroyed. The pointer must be replaced before AddButton
        // uses it as a parent.
        canvas_ = MakeCanvas();
        clicks_.clear();
        Button* button = AddButton("Go", {0, 0});
        // Applied before the journey exists, so there is no frame in which the button could be
        // clicked too early.
        c.block(button);
        ClickJourney journey({"Go"});
        // 90 frames are 1.5 seconds, well past the settle time: a free button has been clicked by
        // now, and a blocked one is what holds the journey up.
        Run(journey, 90);
        if (!c.undo) {
            EXPECT_TRUE(journey.Done());
            EXPECT_EQ(clicks_.size(), 1u);
            continue;
        }
        EXPECT_FALSE(journey.Done());
        EXPECT_EQ(journey.Waiting(), "Go");
        EXPECT_TRUE(clicks_.empty());
        c.undo(button);
        // Four frames cover hover, press, release and the click, but not another half second. The
        // settle time that has already passed must therefore still count.
        Run(journey, 4);
        EXPECT_TRUE(journey.Done());
        EXPECT_EQ(clicks_.size(), 1u);
    }
}

TEST_F(ClickJourneyTest, TheNextNameIsLookedForInTheSceneTheClickLoaded) {
    testing_support::TempDir dir;
    std::filesystem::create_directories(dir.path() / "scenes");
    // The stream is a temporary, closed at the end of this statement, so the scene file is
    // complete before it is loaded.
    std::ofstream(dir.path() / "scenes" / "Next.json") << R"({"objects": [
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Onward", "components": [
                {"type": "RectTransform", "fields": {"sizeDelta": [200, 100]}},
                {"type": "Image"}, {"type": "Button"}]}]}]})";
    testing_support::ScopedAssetDir assets(dir.path());

    // The next screen comes a while after the click (as after a fade), so its own load is what the next
    // click waits on.
    double goAt = -1.0;
    AddButton("Go", {0, 0})->onClick.AddListener([&] { goAt = Time::time(); });
    ClickJourney journey({"Go", "Onward"});
    double loadedAt = -1.0;
    bool onward = false, asked = false;
    // The limit of 240 frames, four seconds, ends the loop should the journey get stuck.
    for (int i = 0; i < 240 && !journey.Done(); ++i) {
        Run(journey, 1);
        // 0.3 seconds is shorter than the settle time. With the first click at t the scene is
        // asked for at about t + 0.3, so the second click is due near t + 0.8; a journey counting
        // from its own last click would fire at t + 0.5. The flag keeps the scene from being
        // loaded again.
        if (!asked && goAt >= 0.0 && Time::time() >= goAt + 0.3) {
            SceneManager::LoadScene("Next");
            asked = true;
        }
        if (loadedAt < 0.0 && SceneManager::ActiveSceneName() == "Next") {
            loadedAt = Time::time();
            // The button exists only once the scene has loaded, so its listener cannot be added
            // earlier.
            SceneObject::Find("Onward")->GetComponent<Button>()->onClick.AddListener([&] { onward = true; });
        }
    }
    ASSERT_GE(loadedAt, 0.0);
    // The loop ends as soon as the journey is done; one more frame lets the last click reach its
    // listener.
    Run(journey, 1);
    EXPECT_TRUE(onward);
    EXPECT_GE(journey.LastClickTime(), loadedAt + ClickJourney::kSettle - 1e-6);
    EXPECT_LE(journey.LastClickTime(), loadedAt + ClickJourney::kSettle + 3 * kFrame);
    EXPECT_EQ(Logged(), (std::vector<std::string>{"Clicked Go", "Clicked Onward"}));
}

// Without --frames the run has to end by itself after the last click.
TEST(ClickJourneyProcessTest, AJourneyClicksTheMainMenuAndEndsOnItsOwn) {
    testing_support::TempDir dir;
    EXPECT_EQ(testing_support::RunGame({"--headless", "--click", "Button_Options", "--data-dir", dir.path().string()}),
              0);
    const std::string log = testing_support::GameLog(dir.path());
    EXPECT_NE(log.find("Clicked Button_Options"), std::string::npos) << log;
    EXPECT_NE(log.find("Norvane stopping"), std::string::npos);
}

// The first target is found and the second is not, so the run uses up its 120 frames, returns 3
// and names the missing button.
TEST(ClickJourneyProcessTest, ATargetNeverFoundExitsThree) {
    testing_support::TempDir dir;
    EXPECT_EQ(testing_support::RunGame({"--headless", "--frames", "120", "--click", "Button_Options", "--click",
                                        "Button_Nowhere", "--data-dir", dir.path().string()}),
              3);
    const std::string log = testing_support::GameLog(dir.path());
    EXPECT_NE(log.find("Click target Button_Nowhere not found"), std::string::npos) << log;
}

}  // namespace
