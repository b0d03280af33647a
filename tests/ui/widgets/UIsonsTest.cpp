/*
 * Runs the camera's sound bank against a scene and two tone clips written to a temporary
 * directory. Stored preferences go in before the scene loads, because its first frame is where the
 * bank applies them to the music source beside it. After that the tests drive it by raising the
 * game-over event, by calling it with sound numbers, or by waking an object that plays through it.
 * Results are read from the source's volume and from the plays recorded by the null audio backend.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/GameComponents.h"
#include "battle/flow/GameControl.h"
#include "foundation/SolidPlayerPrefs.h"
#include "platform/AudioClip.h"
#include "platform/AudioSource.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/NullAudioBackend.h"
#include "platform/Scene.h"
#include "support/EventProbe.h"
#include "support/ScopedUserData.h"
#include "support/TestAssets.h"
#include "ui/widgets/UIsonImmediat.h"
#include "ui/widgets/UIsons.h"

using namespace engine;
using namespace norvane;

namespace {

// A camera holding the bank and its music source, in a scene of the given name.
void WriteScene(const std::filesystem::path& root, const std::string& name) {
    std::filesystem::create_directories(root / "scenes");
    std::filesystem::create_directories(root / "sounds");
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete on disk before the scene is loaded.
    std::ofstream(root / "sounds" / "Music.json")
        << R"({"name": "Music", "tone": {"frequency": 200, "duration": 30}})";
    std::ofstream(root / "sounds" / "Beep.json") << R"({"name": "Beep", "tone": {"frequency": 900, "duration": 0.1}})";
    // The source has playOnAwake off and volume 1, so music that plays, or a volume other than 1,
    // comes from the bank. In the Son list only index 1 holds a clip.
    std::ofstream(root / "scenes" / (name + ".json")) << R"({"objects": [{"name": "Main Camera", "tag": "MainCamera",
        "components": [{"type": "Camera"}, {"type": "AudioSource", "fields": {"clip": "Music", "loop": true,
        "playOnAwake": false, "volume": 1}}, {"type": "UIsons", "fields": {"Son": [null, "Beep", null]}}]}]})";
}

class UIsonsTest : public ::testing::Test {
  protected:
    // assets_ takes its path from dir_, so dir_ has to stay declared above it.
    UIsonsTest() : assets_(dir_.path()) {
        RegisterGameComponents();
        AudioClip::ClearCache();
        AudioBackend::SetCurrent(&audio_);
    }
    ~UIsonsTest() override {
        AudioBackend::SetCurrent(nullptr);
        // The clip cache is emptied before and after, so Music and Beep from this directory don't
        // carry over into another test.
        AudioClip::ClearCache();
    }

    // Loads the scene and runs its first frame; the music source, or null.
    AudioSource* Load(const std::string& name) {
        WriteScene(dir_.path(), name);
        if (!engine_.scenes().LoadNow(name)) return nullptr;
        engine_.Step(0.1);
        SceneObject* camera = SceneObject::Find("Main Camera");
        return camera ? camera->GetComponent<AudioSource>() : nullptr;
    }

    testing_support::ScopedUserData user_;
    testing_support::TempDir dir_;
    testing_support::ScopedAssetDir assets_;
    NullAudioBackend audio_;
    testing_support::SubscriptionCheck subscriptions_;
    // Declared last and so destroyed first, while the asset directory and the audio backend still
    // exist.
    Engine engine_;
};

TEST_F(UIsonsTest, TheMusicStartsBeforeTheFirstFrameOnlyWhenAskedAndNeverInTheLastBattle) {
    struct Case {
        const char* scene;
        bool musique, volume;
        // Only the value 1 starts the music: a missing key and the value 2 both leave it silent.
        // The scene name Campagne1_Bataille_13 blocks it even with 1.
        int musiqueValue;
        bool plays;
        float vol;
    } cases[] = {
        {"Bataille", false, false, 0, false, 0.0f},
        {"Bataille", true, false, 0, false, 0.0f},
        {"Bataille", true, true, 1, true, 0.6f},
        {"Bataille", true, false, 1, true, 0.0f},
        {"Bataille", true, true, 2, false, 0.6f},
        {"Campagne1_Bataille_13", true, true, 1, false, 0.6f},
    };
    for (const Case& c : cases) {
        // The cases share one preference store, so a key left by the previous row would hide the
        // missing-key case.
        SolidPlayerPrefs::DeleteKey("Musique");
        SolidPlayerPrefs::DeleteKey("Volume");
        if (c.musique) SolidPlayerPrefs::SetInt("Musique", c.musiqueValue);
        if (c.volume) SolidPlayerPrefs::SetFloat("Volume", 0.6f);
        AudioSource* music = Load(c.scene);
        ASSERT_NE(music, nullptr) << c.scene;
        EXPECT_EQ(music->isPlaying(), c.plays) << c.scene << " " << c.musiqueValue;
        // Without a Volume key the scene's 1 is replaced by 0. The volume is set even when nothing
        // plays, as the 0.6 rows show.
        EXPECT_FLOAT_EQ(music->volume(), c.vol) << c.scene << " " << c.musiqueValue;
    }
}

TEST_F(UIsonsTest, AtGameOverTheMusicFadesToAQuarterWithoutALowerClamp) {
    struct Case {
        float start;
        // Each 0.1 second frame takes off 0.05 while the volume is above 0.25. From 1.0 that is
        // fifteen steps, 0.27 drops once to 0.22 and stays there, and 0.2 never moves.
        std::vector<float> steps;
    } cases[] = {
        {1.0f, {0.95f, 0.90f, 0.85f, 0.80f, 0.75f, 0.70f, 0.65f, 0.60f, 0.55f, 0.50f, 0.45f, 0.40f, 0.35f, 0.30f,
                0.25f, 0.25f, 0.25f}},
        {0.27f, {0.22f, 0.22f}},
        {0.2f, {0.2f, 0.2f}},
    };
    for (const Case& c : cases) {
        AudioSource* music = Load("Bataille");
        ASSERT_NE(music, nullptr);
        auto* bank = music->GetComponent<UIsons>();
        // Set after Load, since the first frame overwrites the volume from the preferences.
        music->SetVolume(c.start);
        engine_.Step(0.1);
        EXPECT_FLOAT_EQ(music->volume(), c.start) << "no fade before the end";
        GameControl::onGameOverE.Raise(1);
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            engine_.Step(0.1);
            EXPECT_NEAR(music->volume(), c.steps[i], 1e-4) << c.start << " frame " << i;
        }
        // The flag is down again at the end, also for the 0.2 start where no step was taken.
        EXPECT_FALSE(bank->FadeOut) << c.start;
    }
}

TEST_F(UIsonsTest, SoundsPlayByNumberAndTheImmediateOnePlaysOnceWhenCreated) {
    ASSERT_NE(Load("Bataille"), nullptr);
    auto* bank = SceneObject::Find("Main Camera")->GetComponent<UIsons>();
    bank->SonInterface(1);
    bank->SonInterface(0);   // an empty entry plays nothing
    bank->SonInterface(7);   // past the list: one error line, nothing played
    bank->SonInterface(-1);
    // Of the four calls only number 1 plays, and the bad numbers on either side of the list do no
    // harm.
    EXPECT_EQ(audio_.PlaysOf("Beep").size(), 1u);

    SceneObject* o = CreateObject("Ding");
    // Kept inactive so that RefSon is in place before the component wakes.
    o->SetActive(false);
    auto* immediate = o->AddComponent<UIsonImmediat>();
    immediate->RefSon = 1;
    o->SetActive(true);
    EXPECT_EQ(immediate->MonUIsons.get(), bank);
    // Counted before any frame runs: activation itself plays the sound, and the next frame must
    // not repeat it.
    EXPECT_EQ(audio_.PlaysOf("Beep").size(), 2u);
    engine_.Step(0.1);
    EXPECT_EQ(audio_.PlaysOf("Beep").size(), 2u);
}

}  // namespace
