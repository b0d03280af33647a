// The main menu scene's look after the campaign and the sound cues of its animation.
#include <gtest/gtest.h>

#include <string>

#include "app/GameComponents.h"
#include "foundation/SolidPlayerPrefs.h"
#include "platform/AudioBackend.h"
#include "platform/AudioClip.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/NullAudioBackend.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "support/ScopedUserData.h"

namespace {

using namespace norvane;

// The clip cache is emptied at both ends so that clips loaded under one test's backend aren't
// reused in another. As audio_ is declared before engine_, it outlives the engine.
class MainMenuLookTest : public ::testing::Test {
  protected:
    MainMenuLookTest() {
        RegisterGameComponents();
        engine::AudioClip::ClearCache();
        engine::AudioBackend::SetCurrent(&audio_);
    }
    ~MainMenuLookTest() override {
        engine::AudioBackend::SetCurrent(nullptr);
        engine::AudioClip::ClearCache();
    }

    // A missing object counts as not shown, just like one switched off by a parent. A mistyped
    // path would therefore pass a "hidden" check, so each path should also be expected visible
    // somewhere.
    static bool Shown(const char* path) {
        const engine::SceneObject* o = engine::SceneObject::Find(path);
        return o && o->activeInHierarchy();
    }

    testing_support::ScopedUserData user_;
    engine::NullAudioBackend audio_;
    engine::Engine engine_;
};

TEST_F(MainMenuLookTest, TheMenuLoadsWithoutAWarningInTheLookOfTheStore) {
    struct Case {
        const char* name;
        int campagne;         // -1: missing
        bool bonusWithKills;  // every bonus battle has a kill record
        const char* shown;    // sky, default, campaign, all
    } cases[] = {{"fresh", -1, false, "1100"}, {"allBonus", 9, true, "0001"}, {"finished", 14, true, "0010"}};
    const char* looks[] = {"Canvas/Apparence/Ciel", "Canvas/Apparence/Apparence_Defaut",
                           "Canvas/Apparence/Apparence_Campagne", "Canvas/Apparence/Apparence_Tout"};
    for (const Case& c : cases) {
        SolidPlayerPrefs::DeleteAll();
        if (c.campagne >= 0) SolidPlayerPrefs::SetInt("Campagne1", c.campagne);
        // The thirteen records are written in every case, with 0 for no kills, so a record that
        // exists but holds 0 must not count.
        for (int n = 101; n <= 113; ++n)
            SolidPlayerPrefs::SetInt("Campagne1_Bataille_" + std::to_string(n) + "_unitesTuees",
                                     c.bonusWithKills ? 3 : 0);
        // Opened before the load, so warnings raised while the scene is being built are counted
        // too.
        engine::LogCapture log;
        ASSERT_TRUE(engine_.scenes().LoadNow("MainMenu")) << c.name;
        engine_.Step(1.0 / 60.0);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u) << c.name;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << c.name;
        std::string shown;
        for (const char* look : looks) shown += Shown(look) ? '1' : '0';
        EXPECT_EQ(shown, c.shown) << c.name;
    }
}

TEST_F(MainMenuLookTest, TheAnimationCastsItsSpellAndItsRewindWithTheirSounds) {
    ASSERT_TRUE(engine_.scenes().LoadNow("MainMenu"));
    const double kStep = 1.0 / 60.0;
    struct Seen {
        bool sort = false, rewind = false;
    } seen;
    // Two passes of the looping clip: each cue plays once a pass, its picture shown only around it.
    for (int frame = 0; frame < 20 * 60; ++frame) {
        // No frame is run between the load and this loop, so t and the clip start together. The
        // 1200 frames cover 20 seconds, two passes of ten.
        engine_.Step(kStep);
        const double t = (frame + 1) * kStep;
        // Time within the current pass: at t = 12.5 one whole pass is taken off, leaving 2.5,
        // which falls in the window for Sort.
        const double inPass = t - 10.0 * static_cast<int>(t / 10.0);
        if (inPass > 2.05 && inPass < 2.55) seen.sort |= Shown("Canvas/Apparence/Sort");
        if (inPass > 6.05 && inPass < 6.75) seen.rewind |= Shown("Canvas/Apparence/Rewind");
        // The windows leave gaps around each change, for instance between 2.55 and 2.65, so a
        // frame of rounding can't fail the test.
        if (inPass > 2.65 && inPass < 5.95) {
            EXPECT_FALSE(Shown("Canvas/Apparence/Sort")) << t;
        }
        // This window wraps round the end of the clip, from 6.85 through the restart to 1.95 of
        // the next pass.
        if (inPass > 6.85 || inPass < 1.95) {
            EXPECT_FALSE(Shown("Canvas/Apparence/Rewind")) << t;
        }
    }
    EXPECT_TRUE(seen.sort);
    EXPECT_TRUE(seen.rewind);
    const auto sorts = audio_.PlaysOf("AbilityActivated");
    const auto rewinds = audio_.PlaysOf("Rewind");
    ASSERT_EQ(sorts.size(), 2u);
    ASSERT_EQ(rewinds.size(), 2u);
    for (int pass = 0; pass < 2; ++pass) {
        // The tolerance is slightly more than one frame of about 0.0167 seconds, as a cue can only
        // fire on a frame. The second pass is expected at 12 and 16 seconds.
        EXPECT_NEAR(sorts[pass].time, 10.0 * pass + 2.0, 0.02);
        EXPECT_NEAR(rewinds[pass].time, 10.0 * pass + 6.0, 0.02);
    }
}

}  // namespace
