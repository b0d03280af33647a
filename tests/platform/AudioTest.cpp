/*
 * Plays sounds into a recording backend and checks what it was told: clip, source, volume, time,
 * and which sounds were stopped. The fixture installs the backend for the whole process and takes
 * it out again after each test. Two clocks matter here: a playing clip ages by game time, which
 * the time scale stretches or stops, while scheduled starts follow an audio clock that ignores the
 * scale. Nothing advances until the engine steps, so the expected places come from adding up the
 * steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/AudioClip.h"
#include "platform/AudioListener.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/NullAudioBackend.h"
#include "platform/Time.h"
#include "support/TestAssets.h"

using namespace engine;

namespace {

class AudioTest : public ::testing::Test {
  protected:
    AudioTest() : assets_(testing_support::EngineTestData()) {
        // The clip cache is shared by all tests, so it is emptied to make each test load its own
        // clips.
        AudioClip::ClearCache();
        AudioBackend::SetCurrent(&backend_);
    }
    // Puts the shared volume and backend back. This body runs before the members are destroyed, so
    // the global pointer is cleared while `backend_` still exists.
    ~AudioTest() override {
        AudioListener::SetVolume(1.0f);
        AudioBackend::SetCurrent(nullptr);
    }
    // Makes a source that stays silent until a test plays it, so that the recorded plays are the
    // test's own.
    AudioSource* Source(const char* name, float volume = 1.0f) {
        AudioSource* s = CreateObject(name)->AddComponent<AudioSource>();
        s->playOnAwake = false;
        s->SetVolume(volume);
        return s;
    }

    testing_support::ScopedAssetDir assets_;
    NullAudioBackend backend_;
    Engine engine_;
};

TEST_F(AudioTest, BackendRecordsPlaysWithTheEffectiveVolume) {
    AudioListener::SetVolume(0.5f);
    const AudioClipPtr clip = AudioClip::MakeTone("Ping", 440.0f, 0.2f);
    struct Case {
        const char* source;
        float volume;
        bool ignoreListener;
        bool mute;
        float heard;
    };
    // With the listener at 0.5, a source at 0.8 is heard at 0.4, or at its full 0.8 if it ignores
    // the listener. A muted source is still recorded as a play, with volume 0.
    const std::vector<Case> cases = {
        {"Unit", 0.8f, false, false, 0.4f},
        {"Music", 0.8f, true, false, 0.8f},
        {"Muted", 0.8f, false, true, 0.0f},
    };
    // Moving the clock first makes the recorded time 0.25 differ from a start value of 0.
    engine_.Step(0.25);
    for (const Case& c : cases) {
        AudioSource* s = Source(c.source, c.volume);
        s->SetIgnoreListenerVolume(c.ignoreListener);
        s->SetMute(c.mute);
        s->clip = clip;
        s->Play();
    }
    // The loop below indexes into the plays, so a wrong count has to end the test here.
    ASSERT_EQ(backend_.plays().size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& r = backend_.plays()[i];
        EXPECT_EQ(r.clip, "Ping");
        EXPECT_EQ(r.source, cases[i].source);
        EXPECT_FLOAT_EQ(r.volume, cases[i].heard) << cases[i].source;
        EXPECT_DOUBLE_EQ(r.time, 0.25);
    }

    // A one-shot is scaled on top; a volume change reaches sounds already playing.
    AudioSource* unit = SceneObject::Find("Unit")->GetComponent<AudioSource>();
    unit->PlayOneShot(clip, 0.5f);
    EXPECT_TRUE(backend_.plays().back().oneShot);
    // Three factors: 0.8 of the source, 0.5 of the listener and 0.5 of the one-shot.
    EXPECT_FLOAT_EQ(backend_.plays().back().volume, 0.2f);
    AudioListener::SetVolume(0.25f);
    // The running sound follows the new listener volume, 0.8 times 0.25. The source that ignores
    // the listener stays as it was.
    EXPECT_FLOAT_EQ(backend_.VolumeOf(unit->id()), 0.2f);
    EXPECT_FLOAT_EQ(backend_.VolumeOf(SceneObject::Find("Music")->GetComponent<AudioSource>()->id()), 0.8f);
}

TEST_F(AudioTest, IsPlayingEndsWhenTheClipLengthHasPassed) {
    struct Case {
        float length;
        float pitch;
        bool loop;
        bool playingAt02;
        bool playingAt06;
    };
    // A clip lasts its length divided by the pitch: 0.5 s at pitch 3 is over after about 0.17 s,
    // before the first look at 0.2 s, and at pitch 0.5 it still plays at 0.6 s.
    const std::vector<Case> cases = {
        {0.5f, 1.0f, false, true, false}, {0.5f, 3.0f, false, false, false},  // over in a sixth of a second
        {0.5f, 0.5f, false, true, true},                                      // lasts 1 s
        {0.5f, 1.0f, true, true, true},   {0.0f, 1.0f, false, false, false},
    };
    std::vector<AudioSource*> sources;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        AudioSource* s = Source(("S" + std::to_string(i)).c_str());
        s->clip = std::make_shared<AudioClip>("Clip", cases[i].length);
        s->pitch = cases[i].pitch;
        s->loop = cases[i].loop;
        s->Play();
        sources.push_back(s);
        // A clip of length 0 is over the moment it starts, even before a step.
        EXPECT_EQ(s->isPlaying(), cases[i].length > 0.0f) << i;
    }
    engine_.Step(0.2);
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(sources[i]->isPlaying(), cases[i].playingAt02) << i;
    engine_.Step(0.4);
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(sources[i]->isPlaying(), cases[i].playingAt06) << i;
    // The looping clip wraps: 0.6 s into a clip of 0.5 s is place 0.1.
    EXPECT_NEAR(sources[3]->time(), 0.1f, 1e-5f);
}

TEST_F(AudioTest, PauseHoldsThePlaceAndGameTimeDrivesTheClock) {
    AudioSource* s = Source("Voice");
    s->clip = std::make_shared<AudioClip>("Line", 1.0f);
    s->Play();
    engine_.Step(0.4);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    engine_.Step(5.0);
    s->UnPause();
    // The five seconds spent paused do not count.
    EXPECT_NEAR(s->time(), 0.4f, 1e-5f);
    Time::SetTimeScale(0.0f);
    engine_.Step(5.0);
    // With the time scale at 0 a step of five seconds does not age the clip, though it is only one
    // second long.
    EXPECT_TRUE(s->isPlaying());
    Time::SetTimeScale(1.0f);
    // 0.4 and 0.7 make 1.1 s, past the end of the clip.
    engine_.Step(0.7);
    EXPECT_FALSE(s->isPlaying());
    s->Play();
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    // A single entry, from the explicit Stop. Neither the pause nor running out of the clip is
    // passed to the backend as a stop.
    EXPECT_EQ(backend_.stops(), std::vector<int>{s->id()});
}

TEST_F(AudioTest, SceneSourcesLoadClipsByPathAndPlayOnAwake) {
    AudioListener::SetVolume(0.5f);
    ASSERT_TRUE(engine_.scenes().LoadNow("AudioProbe"));
    // The scene's third source, Idle, has a clip but does not start by itself, so two plays are
    // expected.
    ASSERT_EQ(backend_.plays().size(), 2u);
    const auto& music = backend_.plays()[0];
    EXPECT_EQ(music.clip, "Beep");  // named after its file
    EXPECT_EQ(music.source, "Jukebox");
    EXPECT_TRUE(music.loop);
    EXPECT_FLOAT_EQ(music.volume, 0.25f);
    EXPECT_EQ(backend_.plays()[1].clip, "Click");
    EXPECT_FLOAT_EQ(backend_.plays()[1].volume, 0.5f);

    AudioSource* idle = SceneObject::Find("Idle")->GetComponent<AudioSource>();
    ASSERT_TRUE(idle->clip);
    EXPECT_FLOAT_EQ(idle->clip->length(), 0.3f);
    // Clips come in two kinds: this one is backed by a sound file, while the beep below is a
    // generated tone with a waveform.
    EXPECT_EQ(idle->clip->file(), "click.wav");
    const AudioClipPtr beep = AudioClip::Load("Test/Beep");
    ASSERT_TRUE(beep && beep->isTone());
    EXPECT_FLOAT_EQ(beep->length(), 0.5f);
    EXPECT_EQ(beep->tone()->waveform, AudioClip::Waveform::Square);

    // Switching a source's object off stops its sound.
    SceneObject::Find("Jukebox")->SetActive(false);
    EXPECT_EQ(backend_.stops().size(), 1u);
}

TEST_F(AudioTest, MissingClipFailsTheSceneLoad) {
    LogCapture cap;
    EXPECT_FALSE(engine_.scenes().LoadNow("AudioMissing"));
    EXPECT_TRUE(cap.ContainsPart("objects[0].components[0].fields.clip: no sound 'Test/Silence'"));
}

}  // namespace

namespace {

TEST_F(AudioTest, TheAudioClockRunsOnUnscaledTimeAndNeverBackwards) {
    const double start = AudioSource::dspTime();
    engine_.Step(0.5);
    Time::SetTimeScale(0.0f);
    engine_.Step(0.25);
    Time::SetTimeScale(3.0f);
    engine_.Step(0.25);
    Time::SetTimeScale(1.0f);
    // The real step lengths add up to 1.0. Scaled by 1, 0 and 3 they would give 1.25, so a mix-up
    // of the clocks would show.
    EXPECT_NEAR(AudioSource::dspTime() - start, 1.0, 1e-9);
}

TEST_F(AudioTest, AScheduledStartWaitsForTheClockAndAPastOneStartsAtOnce) {
    const AudioClipPtr clip = AudioClip::MakeTone("Mesure", 330.0f, 1.6f);
    AudioSource* later = Source("Later");
    AudioSource* past = Source("Past");
    later->clip = past->clip = clip;
    engine_.Step(1.0);
    const double now = AudioSource::dspTime();
    past->PlayScheduled(now - 0.5);
    ASSERT_EQ(backend_.plays().size(), 1u);
    // A start in the past is recorded at the present clock, not at the half second earlier that
    // was asked for.
    EXPECT_DOUBLE_EQ(backend_.plays()[0].clock, now);

    // A time scale of 0 stops the game clock, not the audio clock.
    Time::SetTimeScale(0.0f);
    later->PlayScheduled(now + 0.1);
    EXPECT_TRUE(later->isScheduled());
    // Four steps of 0.02 reach 0.08, short of the 0.1 asked for; the fifth one reaches it.
    for (int k = 0; k < 4; ++k) engine_.Step(0.02);
    EXPECT_EQ(backend_.plays().size(), 1u);
    engine_.Step(0.02);
    Time::SetTimeScale(1.0f);
    ASSERT_EQ(backend_.plays().size(), 2u);
    EXPECT_EQ(backend_.plays()[1].source, later->object()->Path());
    // The start may come up to one step late but not early. The tiny allowance covers the rounding
    // of the summed steps.
    EXPECT_GE(backend_.plays()[1].clock, now + 0.1 - 1e-9);
    EXPECT_LT(backend_.plays()[1].clock, now + 0.1 + 0.02);
    EXPECT_FALSE(later->isScheduled());

    // Stop drops a start still waiting.
    later->PlayScheduled(AudioSource::dspTime() + 0.05);
    later->Stop();
    // The step runs past the dropped start at 0.05, so a start still waiting would add a third
    // play here.
    engine_.Step(0.1);
    EXPECT_EQ(backend_.plays().size(), 2u);
}

}  // namespace
