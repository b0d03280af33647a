/*
 * Exercises a yes/no dialog loaded from its UI template: how it is looked up, what opening it
 * shows, and which callback a click runs. The tests add the panel under a canvas, open it with
 * Choice and then click a button by its scene path, so the real click route is followed. Their
 * main concern is the lifetime of the callbacks: an answer uses them up, and a newer question
 * replaces them. The lookup through Instance is tested separately, including after the panel has
 * been destroyed.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/GameComponents.h"
#include "platform/Engine.h"
#include "platform/InputFeed.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneLoader.h"
#include "platform/ui/UiTest.h"
#include "support/UiScene.h"
#include "ui/ModalPanel.h"

using namespace engine;
using norvane::ModalPanel;

namespace {

constexpr const char* kNoPanel = "ModalPanel: the scene needs one active ModalPanel";

class ModalPanelTest : public ::testing::Test {
  protected:
    // Component types are registered before AddPanel instantiates the template, which contains a
    // ModalPanel.
    ModalPanelTest() {
        InputFeed::Reset();
        norvane::RegisterGameComponents();
        canvas_ = testing_support::MakeCanvas();
    }
    ~ModalPanelTest() override { InputFeed::Reset(); }

    // Gives null when the template cannot be created or carries no ModalPanel, so callers assert
    // on the result before using it.
    ModalPanel* AddPanel() {
        SceneObject* o = Instantiate("UI/ModalPanel", &canvas_->transform());
        panel_ = o ? o->GetComponent<ModalPanel>() : nullptr;
        return panel_;
    }
    // Looks at the inner panel object and not at the component's own object: the component stays
    // findable while the dialog is closed.
    bool PanelShown() const {
        SceneObject* panel = panel_ ? panel_->modalPanelObject.get() : nullptr;
        return panel && panel->activeInHierarchy();
    }
    // The result tells whether the click reached the button, so a false return also serves as
    // evidence that the dialog is closed.
    bool Click(const std::string& button) {
        return UiTest::ClickPath(engine_, "Canvas/ModalPanel/Panel/" + button);
    }

    testing_support::ScopedScreen screen_;
    Engine engine_;
    Canvas* canvas_ = nullptr;
    ModalPanel* panel_ = nullptr;
};

TEST_F(ModalPanelTest, InstanceWarnsWhenTheSceneHasNoPanel) {
    LogCapture cap;
    EXPECT_EQ(ModalPanel::Instance(), nullptr);
    EXPECT_TRUE(cap.Contains(kNoPanel));
}

TEST_F(ModalPanelTest, InstanceFindsThePanelAndKeepsItWhileItLives) {
    ModalPanel* panel = AddPanel();
    ASSERT_NE(panel, nullptr);
    LogCapture cap;
    EXPECT_EQ(ModalPanel::Instance(), panel);
    EXPECT_EQ(ModalPanel::Instance(), panel);
    // Two successful lookups must stay silent; the warning is reserved for a scene without a
    // panel.
    EXPECT_FALSE(cap.ContainsPart("ModalPanel"));

    // A destroyed panel is not handed out again: the next call looks anew.
    DestroyImmediate(panel->object());
    EXPECT_EQ(ModalPanel::Instance(), nullptr);
    EXPECT_TRUE(cap.Contains(kNoPanel));
    ModalPanel* next = AddPanel();
    EXPECT_EQ(ModalPanel::Instance(), next);
}

TEST_F(ModalPanelTest, ChoiceShowsTheQuestionAndBothButtons) {
    ModalPanel* panel = AddPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_FALSE(PanelShown());
    // Both buttons are switched off first, so Choice has to turn them on itself and cannot rely on
    // the template's state.
    panel->yesButton->object()->SetActive(false);
    panel->noButton->object()->SetActive(false);

    panel->Choice("Do you really want to quit the game?", [] {}, [] {});

    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(panel->question->text, "Do you really want to quit the game?");
    EXPECT_TRUE(panel->yesButton->object()->activeInHierarchy());
    EXPECT_TRUE(panel->noButton->object()->activeInHierarchy());
}

TEST_F(ModalPanelTest, EachButtonRunsItsOwnActionOnceAndClosesTheDialog) {
    ModalPanel* panel = AddPanel();
    ASSERT_NE(panel, nullptr);
    struct Case {
        const char* button;
        int yes, no;
    } cases[] = {{"Yes", 1, 0}, {"No", 0, 1}};
    for (const Case& c : cases) {
        // Fresh counters on each pass keep the Yes case from hiding a stray call in the No case.
        int yes = 0, no = 0;
        panel->Choice("Start a new campaign?", [&] { ++yes; }, [&] { ++no; });
        UiTest::Frames(engine_);
        ASSERT_TRUE(Click(c.button)) << c.button;
        EXPECT_EQ(yes, c.yes) << c.button;
        EXPECT_EQ(no, c.no) << c.button;
        EXPECT_FALSE(PanelShown()) << c.button;

        // The closed dialog takes no second click.
        EXPECT_FALSE(Click(c.button)) << c.button;
        EXPECT_EQ(yes + no, 1) << c.button;
    }
}

TEST_F(ModalPanelTest, ASecondChoiceDropsTheFirstCallsActions) {
    ModalPanel* panel = AddPanel();
    ASSERT_NE(panel, nullptr);
    int firstYes = 0, firstNo = 0, secondYes = 0, secondNo = 0;
    panel->Choice("First?", [&] { ++firstYes; }, [&] { ++firstNo; });
    panel->Choice("Second?", [&] { ++secondYes; }, [&] { ++secondNo; });
    EXPECT_EQ(panel->question->text, "Second?");
    UiTest::Frames(engine_);

    ASSERT_TRUE(Click("Yes"));
    EXPECT_EQ(firstYes, 0);
    EXPECT_EQ(secondYes, 1);
    EXPECT_FALSE(PanelShown());

    // The second question was answered with Yes, so its No action was never run. Answering the
    // third with No shows that this leftover is gone too.
    panel->Choice("Third?", [] {}, [] {});
    UiTest::Frames(engine_);
    ASSERT_TRUE(Click("No"));
    EXPECT_EQ(firstNo, 0);
    EXPECT_EQ(secondNo, 0);
}

TEST_F(ModalPanelTest, AFollowUpQuestionAskedFromAnActionStaysOpen) {
    ModalPanel* panel = AddPanel();
    ASSERT_NE(panel, nullptr);
    int sure = 0;
    // The Yes action opens a new question on the same panel. Were the dialog closed after running
    // the action, it would shut that new question at once, so the closing and the clearing of old
    // actions must come first.
    panel->Choice("Quit?", [&] { panel->Choice("Really?", [&] { ++sure; }, [] {}); }, [] {});
    UiTest::Frames(engine_);

    ASSERT_TRUE(Click("Yes"));
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(panel->question->text, "Really?");
    ASSERT_TRUE(Click("Yes"));
    EXPECT_EQ(sure, 1);
    EXPECT_FALSE(PanelShown());
}

TEST_F(ModalPanelTest, AButtonWithoutAnActionOnlyCloses) {
    ModalPanel* panel = AddPanel();
    ASSERT_NE(panel, nullptr);
    // Empty actions are accepted: the click has nothing to call, yet it must still close the
    // dialog.
    panel->Choice("Continue?", nullptr, nullptr);
    UiTest::Frames(engine_);
    ASSERT_TRUE(Click("No"));
    EXPECT_FALSE(PanelShown());
}

}  // namespace
