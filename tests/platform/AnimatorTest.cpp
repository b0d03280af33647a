/*
 * Drives animators through a small controller from the test data and checks states, transitions
 * and clip events. Events reach a journal component on the same object, which writes them into one
 * shared list that the tests take and compare after stepping the engine. Time moves by explicit
 * steps, so the expected events follow from the step lengths. The later tests load animators from
 * scene files and check what is logged for a missing controller or a missing receiver.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Animator.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/NumberFormat.h"
#include "support/TestAssets.h"

using namespace engine;

namespace {

// Receives the clips' events and writes them down.
struct AnimatorJournal : Component {
    // One list for all journals, so events of different objects keep their order among each other.
    // Being static, it outlives a test and has to be cleared by the next fixture.
    static inline std::vector<std::string> lines;
    void Mark() { lines.push_back(object()->name() + ".Mark"); }
    void Count(int n) { lines.push_back(object()->name() + ".Count " + std::to_string(n)); }
    void Weigh(float w) { lines.push_back(object()->name() + ".Weigh " + NumberFormat::FormatShortest(w)); }
    void Say(std::string what) { lines.push_back(object()->name() + ".Say " + what); }
};

using Lines = std::vector<std::string>;

class AnimatorTest : public ::testing::Test {
  protected:
    AnimatorTest() : assets_(testing_support::EngineTestData()) {
        // Clip events name their methods as text, so each method needs an entry here to be found.
        ComponentRegistry::Register<AnimatorJournal>("AnimatorJournal")
            .Method("Mark", &AnimatorJournal::Mark)
            .Method("Count", &AnimatorJournal::Count)
            .Method("Weigh", &AnimatorJournal::Weigh)
            .Method("Say", &AnimatorJournal::Say);
        AnimatorJournal::lines.clear();
    }

    // Builds an object with both the journal and the animator. The step of length 0 lets Start run
    // without using up any animation time, so tests begin at time 0.
    Animator* MakeWalker() {
        SceneObject* o = CreateObject("Walker");
        o->AddComponent<AnimatorJournal>();
        Animator* a = o->AddComponent<Animator>();
        EXPECT_TRUE(a->LoadController("Test/Walker"));
        engine_.Step(0.0);  // Start
        return a;
    }
    // Hands over the events heard since the last call and leaves the list empty, so each check
    // sees just its own frames.
    Lines Take() { return std::exchange(AnimatorJournal::lines, {}); }

    // Declared before the engine and so destroyed after it: the asset directory stays in place
    // while the engine shuts down.
    testing_support::ScopedAssetDir assets_;
    Engine engine_;
};

TEST_F(AnimatorTest, EventsFireOnceEachInTimeOrderAcrossLongFramesAndLoopWraps) {
    Animator* a = MakeWalker();
    a->SetBool("Move", true);
    // Walk is 1 s long and loops; its events sit at 0.25 ("step"), 0.5 (2) and 0.75 (1.5).
    struct Frame {
        double dt;
        Lines heard;
    };
    const std::vector<Frame> frames = {
        {0.3, {"Walker.Say step"}},
        {0.1, {}},
        {0.5, {"Walker.Count 2", "Walker.Weigh 1.5"}},
        {0.4, {"Walker.Say step"}},  // 0.9 -> 1.3: over the wrap
        // 1.3 -> 3.4: the rest of one pass, a whole pass and the start of the next.
        {2.1,
         {"Walker.Count 2", "Walker.Weigh 1.5", "Walker.Say step", "Walker.Count 2", "Walker.Weigh 1.5",
          "Walker.Say step"}},
        {0.0, {}},
    };
    // The steps add up to 3.4 s. The one of 2.1 s runs from 1.3 to 3.4 and passes 1.5, 1.75, 2.25,
    // 2.5, 2.75 and 3.25, hence six events in a single frame.
    for (std::size_t i = 0; i < frames.size(); ++i) {
        engine_.Step(frames[i].dt);
        EXPECT_EQ(Take(), frames[i].heard) << "frame " << i;
    }
    EXPECT_EQ(a->currentStateName(), "Walk");
    // The normalized time keeps counting over the loops: 3.4 passes of a 1 s clip, not 0.4.
    EXPECT_NEAR(a->normalizedTime(), 3.4f, 1e-4f);
}

TEST_F(AnimatorTest, TriggerIsConsumedByTheTransitionThatUsesIt) {
    Animator* a = MakeWalker();
    a->SetTrigger("Attack");
    engine_.Step(0.1);
    EXPECT_EQ(a->currentStateName(), "Attack");
    // Strike (0.5 s, no loop): its start and end events once, then back to Idle by exit time, and no second
    // attack.
    for (int i = 0; i < 20; ++i) engine_.Step(0.1);
    // The 20 steps cover 2 s, four times the length of the strike. A trigger that stayed set would
    // have started another attack in that time and added more lines.
    EXPECT_EQ(Take(), (Lines{"Walker.Mark", "Walker.Say struck"}));
    EXPECT_EQ(a->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, TriggerWithoutMatchingTransitionWaitsUntilConsumedOrReset) {
    Animator* a = MakeWalker();
    a->SetBool("Move", true);
    engine_.Step(0.1);
    ASSERT_EQ(a->currentStateName(), "Walk");
    a->SetTrigger("Attack");  // Walk has no way to Attack
    // Half a second in Walk must neither use the trigger up nor let it lapse.
    for (int i = 0; i < 5; ++i) engine_.Step(0.1);
    EXPECT_EQ(a->currentStateName(), "Walk");
    a->SetBool("Move", false);
    engine_.Step(0.1);
    // One step makes one transition. The first goes from Walk to Idle, and the waiting trigger
    // leads on to Attack in the step after.
    EXPECT_EQ(a->currentStateName(), "Idle");
    engine_.Step(0.1);
    EXPECT_EQ(a->currentStateName(), "Attack");

    a->Play("Walk");
    a->SetTrigger("Attack");
    // Without the reset the trigger would wait through Walk as above, and the second of the three
    // steps would end in Attack.
    a->ResetTrigger("Attack");
    a->SetBool("Move", false);
    for (int i = 0; i < 3; ++i) engine_.Step(0.1);
    EXPECT_EQ(a->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, UnknownNamesAreIgnoredQuietly) {
    Animator* a = MakeWalker();
    a->SetBool("Move", true);
    engine_.Step(0.1);
    // Capturing starts after the walker is set up, so the empty log at the end speaks for the
    // ignored calls alone.
    LogCapture cap;
    a->SetTrigger("Dance");
    a->ResetTrigger("Dance");
    a->SetBool("Flying", true);
    a->SetTrigger("Move");        // a boolean, not a trigger
    a->SetBool("Attack", false);  // a trigger, not a boolean
    a->Play("Backflip");
    engine_.Step(0.1);
    EXPECT_EQ(a->currentStateName(), "Walk");
    EXPECT_FALSE(a->GetBool("Flying"));
    EXPECT_TRUE(a->GetBool("Move"));
    // Two steps of 0.1 s give 0.2: asking for an unknown state did not restart the current one.
    EXPECT_NEAR(a->normalizedTime(), 0.2f, 1e-5f);
    EXPECT_TRUE(cap.Lines().empty());
}

TEST_F(AnimatorTest, SceneFieldsSetControllerSpeedAndInlineStates) {
    ASSERT_TRUE(engine_.scenes().LoadNow("AnimatorProbe"));
    Animator* walker = SceneObject::Find("Walker")->GetComponent<Animator>();
    Animator* blinker = SceneObject::Find("Blinker")->GetComponent<Animator>();
    walker->SetBool("Move", true);
    engine_.Step(0.0);
    ASSERT_EQ(walker->currentStateName(), "Walk");
    // Walker runs at speed 2; Blinker loops a 0.4 s clip with an event at 0.1.
    engine_.Step(0.15);
    // At speed 2 the walker has reached 0.3 and passed its event at 0.25, while the blinker is at
    // 0.15 and past 0.1.
    EXPECT_EQ(Take(), (Lines{"Walker.Say step", "Blinker.Count 7"}));
    engine_.Step(0.4);
    // The walker moves on from 0.3 to 1.1, over 0.5 and 0.75 but short of 1.25. The blinker goes
    // from 0.15 to 0.55 and meets its event again at 0.5, in its second loop.
    EXPECT_EQ(Take(), (Lines{"Walker.Count 2", "Walker.Weigh 1.5", "Blinker.Count 7"}));
    EXPECT_EQ(blinker->currentStateName(), "Blinking");

    walker->speed = 0.0f;
    engine_.Step(1.0);
    // Still the 1.1 reached before: speed 0 holds the place although a full second has passed.
    EXPECT_NEAR(walker->normalizedTime(), 1.1f, 1e-5f);
}

TEST_F(AnimatorTest, MissingControllerFailsTheSceneLoad) {
    LogCapture cap;
    EXPECT_FALSE(engine_.scenes().LoadNow("AnimatorMissing"));
    EXPECT_TRUE(cap.ContainsPart("objects[0].components[0].fields.controller: controller 'Test/Nowhere'"));
}

TEST_F(AnimatorTest, EventWithoutReceiverWarnsOnce) {
    SceneObject* o = CreateObject("Mute");
    Animator* a = o->AddComponent<Animator>();
    ASSERT_TRUE(a->LoadController("Test/Walker"));
    a->SetBool("Move", true);
    engine_.Step(0.0);
    LogCapture cap;
    for (int i = 0; i < 4; ++i) engine_.Step(1.0);
    // Four passes of the clip fire twelve events with nobody to hear them, yet each of the three
    // method names is reported once.
    EXPECT_EQ(cap.Count(LogLevel::Warning), 3u);  // one per method name
    EXPECT_TRUE(cap.Contains("Animation event 'Say' of clip 'Walk' on 'Mute' has no receiver"));
}

}  // namespace
