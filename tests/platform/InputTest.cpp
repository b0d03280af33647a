/*
 * Checks how events given to InputFeed turn into what Input reports frame by frame. Feeding only
 * queues an event; the next Engine::Step applies it, and states such as GetKeyDown then last until
 * the step after. The tests therefore feed, call Frame and look, in that order. Flush is the way
 * round the wait, applying the queue within the current frame. The input state is static, so the
 * fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/InputFeed.h"
#include "platform/Log.h"

using namespace engine;

namespace {

class InputTest : public ::testing::Test {
  protected:
    // The engine is a member, so it already exists when this reset runs and still exists during
    // the one in the destructor.
    InputTest() { InputFeed::Reset(); }
    ~InputTest() override { InputFeed::Reset(); }
    // The step length matters to the tap and easing tests, which pass their own.
    void Frame(double dt = 0.1) { engine_.Step(dt); }

    Engine engine_;
};

TEST_F(InputTest, KeyIsDownForOneFrameHeldUntilReleasedAndUpForOneFrame) {
    struct Seen {
        bool down, held, up, any;
    };
    auto seen = [] {
        return Seen{Input::GetKeyDown(KeyCode::Space), Input::GetKey(KeyCode::Space),
                    Input::GetKeyUp(KeyCode::Space), Input::anyKeyDown()};
    };
    InputFeed::PressKey(KeyCode::Space);
    Frame();
    Seen s = seen();
    EXPECT_TRUE(s.down && s.held && !s.up && s.any);
    Frame();
    s = seen();
    EXPECT_TRUE(!s.down && s.held && !s.up && !s.any);
    InputFeed::ReleaseKey(KeyCode::Space);
    Frame();
    s = seen();
    EXPECT_TRUE(!s.down && !s.held && s.up);
    Frame();
    s = seen();
    EXPECT_TRUE(!s.down && !s.held && !s.up);
    EXPECT_FALSE(Input::GetKey(KeyCode::Return));
}

TEST_F(InputTest, EventsFedBetweenFramesWaitInOrderSoEveryPressIsSeenDownThenUp) {
    // The first frame takes the F5 press and stops at its release. The second takes that release
    // and the mouse press, then stops at the mouse release, which the third frame takes.
    InputFeed::PressKey(KeyCode::F5);
    InputFeed::ReleaseKey(KeyCode::F5);
    InputFeed::MouseButton(0, true);
    InputFeed::MouseButton(0, false);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::F5));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::F5));
    // Later events wait behind the release that had to wait.
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::F5));
    EXPECT_FALSE(Input::GetKey(KeyCode::F5));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // A mouse button is also readable as a key.
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Mouse0));
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, TouchGoesThroughItsPhasesAndIsStillListedInTheFrameItEnds) {
    InputFeed::TouchBegin(4, {100, 100});
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // GetTouch takes a position in the list, not a finger number: finger 4 is touch 0 because it
    // is the only one down.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 4);
    EXPECT_EQ(Input::GetTouch(0).type, TouchType::Direct);
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    InputFeed::TouchMove(4, {130, 90});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // From (100, 100) to (130, 90). The mouse position follows the finger as well.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(30, -10));
    EXPECT_EQ(Input::mousePosition(), Vector3(130, 90, 0));
    InputFeed::TouchEnd(4, {130, 90});
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);

    InputFeed::TouchBegin(5, {10, 10});
    Frame();
    // Unlike TouchEnd, a cancel takes no position and ends in its own phase.
    InputFeed::TouchCancel(5);
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
}

TEST_F(InputTest, LeftMouseButtonIsTouchZeroUntilARealFingerIsDown) {
    InputFeed::MouseMove({50, 60});
    InputFeed::MouseButton(0, true);
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.fingerId, 0);
    EXPECT_EQ(t.type, TouchType::Mouse);
    EXPECT_EQ(t.phase, TouchPhase::Began);
    EXPECT_EQ(t.position, Vector2(50, 60));
    InputFeed::MouseMove({70, 60});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(20, 0));
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

    // Real fingers take over; the second simultaneous one is touch 1.
    InputFeed::TouchBegin(3, {200, 200});
    InputFeed::TouchBegin(8, {300, 300});
    Frame();
    // The mouse button is still held but is no longer listed while fingers are down.
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 8);
    EXPECT_EQ(Input::GetTouch(1).position, Vector2(300, 300));
    InputFeed::TouchEnd(3, {200, 200});
    InputFeed::TouchEnd(8, {300, 300});
    // The first frame still lists the fingers as ended; the second drops them, which lets the
    // mouse back in.
    Frame();
    Frame();
    // Back to the mouse, still held.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).type, TouchType::Mouse);
    InputFeed::MouseButton(0, false);
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, QuickSecondTapAtTheSamePlaceCountsTwo) {
    InputFeed::TouchBegin(1, {100, 100});
    Frame(0.05);
    InputFeed::TouchEnd(1, {100, 100});
    Frame(0.05);
    // This touch begins 0.1 s after the first one began and 4 units away from it, close enough in
    // both to count as the second tap.
    InputFeed::TouchBegin(1, {104, 100});
    Frame(0.05);
    EXPECT_EQ(Input::GetTouch(0).tapCount, 2);
    InputFeed::TouchEnd(1, {104, 100});
    Frame(0.05);
    // Just as quick, but 496 units away, so the count starts again at 1.
    InputFeed::TouchBegin(1, {600, 100});
    Frame(0.05);
    EXPECT_EQ(Input::GetTouch(0).tapCount, 1);
    InputFeed::TouchEnd(1, {600, 100});
    Frame(0.05);
    // The next touch is at the same place as the last one, but a second later, which is too late
    // to continue the count.
    Frame(1.0);
    InputFeed::TouchBegin(1, {600, 100});
    Frame(0.05);
    EXPECT_EQ(Input::GetTouch(0).tapCount, 1);
}

TEST_F(InputTest, KeyAxesReadTheirKeysAndTheEasedAxisFollows) {
    struct Case {
        std::vector<KeyCode> keys;
        float horizontal, vertical;
    } cases[] = {
        {{KeyCode::LeftArrow}, -1, 0},
        {{KeyCode::D}, 1, 0},
        {{KeyCode::A, KeyCode::D}, 0, 0},
        {{KeyCode::UpArrow, KeyCode::RightArrow}, 1, 1},
        {{KeyCode::S}, 0, -1},
    };
    // Opposite keys cancel out: A and D together give 0.
    for (const Case& c : cases) {
        for (KeyCode k : c.keys) InputFeed::PressKey(k);
        Frame();
        EXPECT_EQ(Input::GetAxisRaw("Horizontal"), c.horizontal);
        EXPECT_EQ(Input::GetAxisRaw("Vertical"), c.vertical);
        for (KeyCode k : c.keys) InputFeed::ReleaseKey(k);
        // A whole second without keys also brings the eased axis back to 0, where the checks after
        // the loop start.
        Frame(1.0);
    }
    // The eased axis moves three units a second towards the keys and snaps to 0 on reversal.
    InputFeed::PressKey(KeyCode::RightArrow);
    Frame(0.1);
    // Three units a second for 0.1 s.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.3f, 1e-5f);
    Frame(0.1);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.6f, 1e-5f);
    InputFeed::ReleaseKey(KeyCode::RightArrow);
    // Both events are taken in one frame, since the release belongs to a press seen earlier and
    // does not have to wait.
    InputFeed::PressKey(KeyCode::LeftArrow);
    Frame(0.1);
    // Without the snap the axis would only have come down from 0.6 to 0.3.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.3f, 1e-5f);
}

TEST_F(InputTest, MouseAndButtonAxes) {
    // Sets a known starting point, so that the next move is exactly (30, -20).
    InputFeed::MouseMove({100, 100});
    Frame();
    InputFeed::MouseMove({130, 80});
    InputFeed::PressKey(KeyCode::LeftControl);
    Frame();
    // The mouse axes give a tenth of the movement: 30 becomes 3 and -20 becomes -2.
    EXPECT_NEAR(Input::GetAxisRaw("Mouse X"), 3.0f, 1e-5f);
    EXPECT_NEAR(Input::GetAxis("Mouse Y"), -2.0f, 1e-5f);
    EXPECT_EQ(Input::GetAxisRaw("Fire1"), 1.0f);
    EXPECT_TRUE(Input::GetButtonDown("Fire1"));
    EXPECT_FALSE(Input::GetButton("Fire2"));
    Frame();
    EXPECT_EQ(Input::GetAxisRaw("Mouse X"), 0.0f);
    EXPECT_TRUE(Input::GetButton("Fire1"));
    EXPECT_FALSE(Input::GetButtonDown("Fire1"));
    // The second mouse button drives Fire2, as the left Control key drove Fire1 above.
    InputFeed::MouseButton(1, true);
    Frame();
    EXPECT_TRUE(Input::GetButtonDown("Fire2"));
}

TEST_F(InputTest, UnknownAxisReadsZeroWithOneErrorLine) {
    LogCapture cap;
    EXPECT_EQ(Input::GetAxis("Sideways"), 0.0f);
    EXPECT_EQ(Input::GetAxisRaw("Sideways"), 0.0f);
    EXPECT_FALSE(Input::GetButton("Sideways"));
    EXPECT_TRUE(cap.Contains("Input axis 'Sideways' is not set up"));
    // Three reads of the same unknown name, by three different calls, give one line in all.
    EXPECT_EQ(cap.Count(LogLevel::Error), 1u);
}

TEST_F(InputTest, TypedTextLastsOneFrameWithBackspaceAndReturnInIt) {
    InputFeed::Text("ab");
    InputFeed::PressKey(KeyCode::Backspace);
    InputFeed::Text("é");
    InputFeed::PressKey(KeyCode::Return);
    Frame();
    // Keys and text keep the order in which they were fed. Backspace shows up as \b after "ab" and
    // does not remove the b, so the reader of the string has to apply it.
    EXPECT_EQ(Input::inputString(), "ab\bé\n");
    Frame();
    EXPECT_EQ(Input::inputString(), "");
}

TEST_F(InputTest, ScrollDeltaLastsOneFrame) {
    InputFeed::Scroll({0, 1});
    InputFeed::Scroll({0, 2});
    Frame();
    // Scrolls within one frame add up, 1 + 2 = 3, and the axis gives a tenth of the sum.
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 3));
    EXPECT_NEAR(Input::GetAxis("Mouse ScrollWheel"), 0.3f, 1e-5f);
    Frame();
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2());
}

TEST_F(InputTest, ANewEngineStartsWithNothingHeld) {
    InputFeed::PressKey(KeyCode::Escape);
    InputFeed::TouchBegin(1, {5, 5});
    Frame();
    ASSERT_TRUE(Input::GetKey(KeyCode::Escape));
    {
        // Made while the fixture's engine still exists and Escape is held, so the held state has
        // to be cleared for the new engine and not by the old one's end.
        Engine next;
        next.Step(0.1);
        EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
        EXPECT_EQ(Input::touchCount(), 0);
    }
}

TEST_F(InputTest, TouchOutOfRangeIsAnErrorNotACrash) {
    LogCapture cap;
    Frame();
    // The list is empty, so the result is a touch with finger number 0, and the log names the
    // index and the count.
    const Touch t = Input::GetTouch(2);
    EXPECT_EQ(t.fingerId, 0);
    EXPECT_TRUE(cap.Contains("Input::GetTouch(2) with 0 touches"));
}

TEST_F(InputTest, BackendThatPollsLateFlushesIntoTheCurrentFrame) {
    // The callback runs inside the step. Flush applies the press at once, so the key counts as
    // down in this same frame and not in the next.
    engine_.onInput = [] {
        InputFeed::PressKey(KeyCode::Tab);
        InputFeed::Flush();
    };
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Tab));
}

}  // namespace
