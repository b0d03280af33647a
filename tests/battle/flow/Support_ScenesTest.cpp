/*
 * Exercises the scene support component against a real preference store, audio listener and quit
 * flag. The tests first write preferences and place a camera, then create the component, because
 * it reads both while it is being created. Grades come from a per-player preference, portrait
 * frames from a list indexed by level. The listener volume and the quit flag outlive a single
 * test, so the fixture puts them back. Tests of erasing and saving open a second store on the same
 * file to see what really reached the disk.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "app/GameComponents.h"
#include "battle/flow/Support_Scenes.h"
#include "foundation/SolidPlayerPrefs.h"
#include "platform/AudioListener.h"
#include "platform/AudioSource.h"
#include "platform/Camera.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/PrefStore.h"
#include "platform/Scene.h"
#include "support/ScopedUserData.h"

namespace norvane {
namespace {

class Support_ScenesTest : public ::testing::Test {
  protected:
    // Remembers the listener volume for the destructor to restore, and clears a quit request that
    // an earlier test may have left.
    Support_ScenesTest() : listener_(engine::AudioListener::volume()) {
        RegisterGameComponents();
        engine::Device::ClearQuit();
    }
    ~Support_ScenesTest() override {
        engine::AudioListener::SetVolume(listener_);
        engine::Device::ClearQuit();
    }

    // Builds a tagged main camera, which is where the component looks for its music source.
    // Returns null when the camera is made without one.
    engine::AudioSource* MainCamera(bool withSource) {
        engine::SceneObject* o = engine::CreateObject("Main Camera");
        o->SetTag("MainCamera");
        o->AddComponent<engine::Camera>();
        return withSource ? o->AddComponent<engine::AudioSource>() : nullptr;
    }
    // Adding the component runs its set-up at once, so preferences and camera must be in place
    // before this call.
    Support_Scenes* Support() { return engine::CreateObject("Support")->AddComponent<Support_Scenes>(); }

    // Declared before the engine, so it is constructed first and destroyed last: the scoped user
    // data is in force for the engine's whole lifetime.
    testing_support::ScopedUserData data_;
    engine::Engine engine_;
    float listener_;
};

TEST_F(Support_ScenesTest, GradeIsOneAboveTheStoredGradeWhenTheMedalsReachItAndNoneAboveTheLast) {
    // With stored grade g, or 0 when none is stored, the result is g + 1 if the medals reach that
    // number and otherwise 0. Stored 2 with 3 medals gives 3; with 2 medals it gives 0; with 9 it
    // still gives 3, as grades are not skipped. Six is the last grade, so a stored 6 gives 0
    // however many medals there are.
    const struct {
        std::optional<int> stored;
        int medals;
        int grade;
    } cases[] = {{2, 3, 3},
                 {2, 2, 0},
                 {2, 9, 3},
                 {5, 6, 6},
                 {6, 9, 0},
                 {6, 6, 0},
                 {7, 99, 0},
                 {9, 99, 0},
                 {0, 1, 1},
                 {std::nullopt, 1, 1},
                 {std::nullopt, 0, 0},
                 {std::nullopt, -2, 0}};
    // The grade is kept per player: another player's grade is not read.
    SolidPlayerPrefs::SetString("PlayerUniqueID", "p42");
    // A decoy under the key without a player ID. If it were read, the next grade would be 6 and
    // the first row's 3 medals would give 0 instead of 3.
    SolidPlayerPrefs::SetInt("Dailyrun_grade", 5);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (c.stored ? std::to_string(*c.stored) : "none") << " / " << c.medals);
        if (c.stored)
            SolidPlayerPrefs::SetInt("Dailyrun_gradep42", *c.stored);
        else
            SolidPlayerPrefs::DeleteKey("Dailyrun_gradep42");
        EXPECT_EQ(Support_Scenes::GetDailyrunGrade(c.medals), c.grade);
    }
}

TEST_F(Support_ScenesTest, PortraitFrameByLevelAndNoneOutsideTheFrames) {
    Support_Scenes* s = Support();
    // Levels count from 1 and list entries from 0, so level 1 reads the first entry and level 13
    // the last.
    for (int lvl = 1; lvl <= 13; ++lvl) s->MesCendor.push_back("Portraits/Cendor_" + std::to_string(lvl));
    EXPECT_EQ(s->GetMaVignetteCendor(1), "Portraits/Cendor_1");
    EXPECT_EQ(s->GetMaVignetteCendor(13), "Portraits/Cendor_13");
    for (int lvl : {0, -1, 14}) {
        // A new capture for each level, so the count shows that one bad level logs exactly one
        // line.
        engine::LogCapture cap;
        EXPECT_EQ(s->GetMaVignetteCendor(lvl), "") << lvl;
        EXPECT_EQ(cap.Lines().size(), 1u) << lvl;
    }
}

// The hero sheet and the campaign board list these frames by sprite name in their Support_Scenes.
TEST_F(Support_ScenesTest, EveryHeroLevelHasAPortraitFrameSprite) {
    for (int lvl = 1; lvl <= 13; ++lvl) {
        // Opened in binary mode because the PNG signature contains line-ending bytes that a
        // text-mode read could translate.
        std::ifstream png(
            engine::Paths::AssetDir() / "sprites/Portraits" / ("Cendor_" + std::to_string(lvl) + ".png"),
            std::ios::binary);
        // Zero-filled, so that a missing or short file compares unequal to the signature instead
        // of leaving the bytes undefined.
        char signature[8] = {};
        png.read(signature, sizeof signature);
        EXPECT_EQ(std::string(signature, sizeof signature), "\x89PNG\r\n\x1a\n") << lvl;
    }
}

TEST_F(Support_ScenesTest, CreationSetsTheMusicAndTheListenerVolumes) {
    // The two volumes differ so that a swap would show: Volume goes to the music source,
    // VolumeSons to the listener that scales all sound.
    SolidPlayerPrefs::SetFloat("Volume", 0.3f);
    SolidPlayerPrefs::SetFloat("VolumeSons", 0.7f);
    engine::AudioSource* music = MainCamera(true);
    engine::LogCapture cap;
    Support_Scenes* s = Support();
    EXPECT_EQ(s->MonAudioSource.get(), music);
    EXPECT_FLOAT_EQ(music->volume(), 0.3f);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.7f);
    EXPECT_TRUE(cap.Lines().empty());
}

TEST_F(Support_ScenesTest, WithoutAMusicSourceOnlyTheListenerVolumeIsSet) {
    SolidPlayerPrefs::SetFloat("VolumeSons", 0.4f);
    for (bool camera : {false, true}) {
        SCOPED_TRACE(camera ? "camera without a source" : "no camera");
        // Back to full volume on each pass, otherwise the 0.4 set by the first pass would satisfy
        // the check in the second.
        engine::AudioListener::SetVolume(1.0f);
        if (camera) MainCamera(false);
        engine::LogCapture cap;
        Support_Scenes* s = Support();
        EXPECT_FALSE(s->MonAudioSource);
        EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.4f);
        EXPECT_EQ(cap.Lines().size(), 1u);
    }
}

TEST_F(Support_ScenesTest, ResetPrefsEmptiesTheStoreAndTheSceneStays) {
    SolidPlayerPrefs::SetString("FirstTime", "done");
    SolidPlayerPrefs::SetInt("Campagne1", 4);
    // Written to disk first, so that the check at the end proves an erasure and not merely that
    // the keys were never saved.
    SolidPlayerPrefs::Save();
    Support_Scenes* s = Support();
    s->ResetPrefs();
    EXPECT_FALSE(SolidPlayerPrefs::HasKey("FirstTime"));
    EXPECT_FALSE(SolidPlayerPrefs::HasKey("Campagne1"));
    // A scene load requested by the reset would show as pending or have replaced the scene after
    // this step; the support object is still there.
    engine_.Step(1.0 / 60.0);
    EXPECT_FALSE(engine_.scenes().pending());
    EXPECT_NE(engine::SceneObject::Find("Support"), nullptr);
    // Erased on disk too, read by a second store (closing the first would save it and hide the check).
    engine::PrefStore disk;
    ASSERT_TRUE(disk.Open(engine::PrefStore::Default().FilePath()));
    EXPECT_FALSE(disk.HasKey("FirstTime"));
}

TEST_F(Support_ScenesTest, QuitGameSavesTheStoreBeforeItAsksToQuit) {
    SolidPlayerPrefs::SetInt("Campagne1", 7);
    // The test does not save the store itself, so the 7 read back from the file below must have
    // been written by QuitGame.
    Support()->QuitGame();
    EXPECT_TRUE(engine::Device::QuitRequested());
    engine::PrefStore disk;
    ASSERT_TRUE(disk.Open(engine::PrefStore::Default().FilePath()));
    EXPECT_EQ(disk.GetInt("Campagne1", 0), 7);
}

}  // namespace
}  // namespace norvane
