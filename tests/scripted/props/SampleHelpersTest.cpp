// The sample scene's helpers: the music sequencer on the audio clock, the fog tuning panel on the overlay
// and the billboards. The test owns the clock, the keys and the pointer.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/GameComponents.h"
#include "platform/AudioClip.h"
#include "platform/AudioSource.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/InputFeed.h"
#include "platform/Log.h"
#include "platform/Material.h"
#include "platform/NullAudioBackend.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/ui/Overlay.h"
#include "platform/ui/UiTest.h"
#include "scripted/props/audio.h"
#include "scripted/props/exampleSceneScript.h"
#include "scripted/props/lookyHere.h"

namespace {

using namespace norvane;
using engine::KeyCode;

// Steps three scene components frame by frame and checks what they leave behind: the play records
// of a silent audio backend, the values of a material, the overlay's item list and the forward
// vector of a transform. Each fixture builds its objects in its constructor; the tests then
// alternate between changing input or public fields and stepping the engine. The keys, the overlay
// and the current audio backend are process-wide, so the fixtures using them clear them again on
// exit. Audio clock times are turned into measure numbers, so expectations are written against
// musical boundaries.
constexpr double kStep = 0.05;
// A measure is 32 frames of kStep (1.6 / 0.05), so boundaries keep the same place relative to the
// frames from one measure to the next.
constexpr double kMeasure = 1.6;

// start_ is the audio clock after the first frame. The first boundary lies 2 s later and a sound
// is started 1 s ahead of its boundary, so measure k falls due at start_ + 1 + 1.6 * k: 1.0, 2.6,
// 4.2, 5.8, 7.4 s and so on. The waits in the tests are chosen from this series.
class AudioSequencerTest : public ::testing::Test {
  protected:
    AudioSequencerTest() {
        engine::InputFeed::Reset();
        // Installed before the sequencer is created, so that no sound it starts can miss backend_.
        engine::AudioBackend::SetCurrent(&backend_);
        seq_ = engine::CreateObject("Musique")->AddComponent<audio>();
        // Fills the first count slots with clips named after group and index (A0, A1, ...) and
        // leaves the others null. Played() reports these names, so they are what the tests
        // compare.
        auto tones = [](const char* group, int count) {
            std::vector<engine::AudioClipPtr> clips(audio::kParts);
            for (int k = 0; k < count; ++k)
                clips[static_cast<std::size_t>(k)] =
                    engine::AudioClip::MakeTone(group + std::to_string(k), 200.0f + 50.0f * k, 1.6f);
            return clips;
        };
        seq_->clips_A = tones("A", 4);
        seq_->clips_B = tones("B", 4);
        seq_->clips_trans = tones("T", 5);
        // The clips are in place before this first frame. start_ is read right after it because
        // the sequencer counts its first boundary from that moment.
        engine_.Step(kStep);
        start_ = engine::AudioSource::dspTime();
    }
    // This body runs before the members are destroyed, so the global pointer is cleared while
    // backend_ still exists.
    ~AudioSequencerTest() override {
        engine::InputFeed::Reset();
        engine::AudioBackend::SetCurrent(nullptr);
    }
    // The added 0.5 rounds to the nearest whole frame: 7.3 / 0.05 may come out just under 146, and
    // plain truncation would then lose a frame.
    void Seconds(double s) {
        for (int k = 0; k < static_cast<int>(s / kStep + 0.5); ++k) engine_.Step(kStep);
    }
    // Holds the key for one frame.
    void Tap(KeyCode key) {
        engine::InputFeed::PressKey(key);
        engine_.Step(kStep);
        // No frame follows the release, so a tap costs exactly one kStep of clock and the caller's
        // next step is the first without the key.
        engine::InputFeed::ReleaseKey(key);
    }
    std::vector<std::string> Played() const {
        std::vector<std::string> out;
        for (const auto& r : backend_.plays()) out.push_back(r.clip);
        return out;
    }
    // The measure whose due frame (the first with clock + 1 past its boundary) started the sound, or -1.
    int MeasureOf(const engine::NullAudioBackend::Record& r) const {
        // Time since measure 0 fell due. A play at start_ + 4.25 gives 3.25, so k is 2 (due at
        // 3.2) with 0.05 left over, which is within one frame: measure 2. At start_ + 4.5 the rest
        // is 0.3 and the result is -1. The 1e-6 margins absorb rounding of the summed clock.
        const double sinceFirstDue = r.clock - (start_ + 2.0 - 1.0);
        const int k = static_cast<int>(std::floor(sinceFirstDue / kMeasure + 1e-6));
        const double into = sinceFirstDue - k * kMeasure;
        return into > -1e-6 && into <= kStep + 1e-6 ? k : -1;
    }

    // Declared before engine_, so it is destroyed after it and outlives the scene's audio objects.
    engine::NullAudioBackend backend_;
    engine::Engine engine_;
    audio* seq_ = nullptr;
    double start_ = 0;
};

TEST_F(AudioSequencerTest, WithoutAKeyNothingPlaysAndTheMeasureIndexWraps) {
    EXPECT_EQ(seq_->audioSources_A_samples.size(), 10u);
    EXPECT_EQ(engine::SceneObject::Find("Musique")->transform().childCount(), 30u);
    EXPECT_TRUE(seq_->running);
    EXPECT_NEAR(seq_->singleMeasureTime, start_ + 2.0, 1e-9);
    std::vector<int> seen;
    // 34 measures of frames. The first change of i comes about 1 s in and the next ones 1.6 s
    // apart, which leaves room for the 33 changes needed to see the wrap.
    for (int k = 0; k < 34 * 32; ++k) {
        const int before = seq_->i;
        engine_.Step(kStep);
        // Only changes are recorded, with the value after the change, so seen starts at 1 and
        // seen[30] is 31, the last index before 0.
        if (seq_->i != before) seen.push_back(seq_->i);
    }
    ASSERT_GE(seen.size(), 33u);
    EXPECT_EQ(seen[30], 31);
    EXPECT_EQ(seen[31], 0);
    EXPECT_EQ(seen[32], 1);
    EXPECT_TRUE(backend_.plays().empty());
}

TEST_F(AudioSequencerTest, TheIntroPlaysItsTransitionAtMeasureZeroAndTheMainLoopAtMeasureFour) {
    Tap(KeyCode::I);
    // With the tap this ends 7.35 s after start_, one frame before measure 4 falls due at 7.4 s,
    // so only the transition may have played. The 0.2 s below carries the clock across that point.
    Seconds(7.3);
    ASSERT_EQ(Played(), (std::vector<std::string>{"T0"}));
    EXPECT_EQ(MeasureOf(backend_.plays()[0]), 0);
    Seconds(0.2);
    ASSERT_EQ(Played(), (std::vector<std::string>{"T0", "A0"}));
    EXPECT_EQ(MeasureOf(backend_.plays()[1]), 4);
    // The main loop counts from 0 again: the measure just begun is its first.
    EXPECT_EQ(seq_->i, 1);
    EXPECT_TRUE(seq_->exploration_main);
    EXPECT_FALSE(seq_->exploration_intro);
    // Its B part half-way through the loop.
    Seconds(8 * kMeasure);
    EXPECT_EQ(Played().back(), "B0");
    EXPECT_EQ(MeasureOf(backend_.plays().back()), 12);
}

TEST_F(AudioSequencerTest, ABattleStartsAndEndsOnMeasureBoundaries) {
    Tap(KeyCode::E);
    Seconds(3 * kMeasure);
    Tap(KeyCode::B);
    Seconds(16 * kMeasure);
    Tap(KeyCode::F);
    Seconds(16 * kMeasure);
    const std::vector<std::string> played = Played();
    // Index of the first play of a clip at or after from, or played.size() when there is none.
    // Chaining the searches also checks the order: a T4 heard before A2 does not count.
    auto at = [&](const std::string& clip, std::size_t from = 0) {
        for (std::size_t k = from; k < played.size(); ++k)
            if (played[k] == clip) return k;
        return played.size();
    };
    const std::size_t t3 = at("T3"), a2 = at("A2", t3), t4 = at("T4", a2);
    // These bounds have to hold before the indexing below. As A2 comes after T3, they also
    // guarantee that t3 + 1 is a valid index.
    ASSERT_LT(t3, played.size());
    ASSERT_LT(a2, played.size());
    ASSERT_LT(t4, played.size());
    // The battle's transition on a quarter of the loop, its first part in the next measure.
    EXPECT_EQ(MeasureOf(backend_.plays()[t3]) % 8, 0);
    EXPECT_EQ(played[t3 + 1], "A2");
    // The transition takes one measure and the A part two more before the B part enters. With T3
    // at measure 8, B2 is expected at 11.
    EXPECT_EQ(MeasureOf(backend_.plays()[at("B2", a2)]), MeasureOf(backend_.plays()[t3]) + 1 + 2);
    // The end: its transition, then the intro again on a boundary.
    const std::size_t t0 = at("T0", t4);
    ASSERT_LT(t0, played.size());
    // MeasureOf gives -1 for a sound started off a boundary, so a value of 0 or more means it was
    // on one.
    EXPECT_GE(MeasureOf(backend_.plays()[t0]), 0);
    EXPECT_GE(MeasureOf(backend_.plays()[t4]), 0);
    EXPECT_FALSE(seq_->battle1_end);
}

TEST_F(AudioSequencerTest, AHeldKeyAppliesItselfEveryFrameAndAnEmptySlotPlaysNothing) {
    engine::InputFeed::PressKey(KeyCode::I);
    // 4.3 s take in the due times 1.0, 2.6 and 4.2 s, hence three transitions.
    Seconds(1.1 + 2 * kMeasure);
    engine::InputFeed::ReleaseKey(KeyCode::I);
    // Held, I keeps the intro at measure 0: its transition on every boundary.
    EXPECT_EQ(Played(), (std::vector<std::string>{"T0", "T0", "T0"}));

    // The slot stays in the list but holds no clip. The wait below spans two boundaries and ends
    // before the main loop could begin, so silence is the whole expected result.
    seq_->clips_trans[0].reset();
    backend_.Clear();
    Tap(KeyCode::I);
    Seconds(2 * kMeasure);
    EXPECT_TRUE(backend_.plays().empty());
}

class FogPanelTest : public ::testing::Test {
  protected:
    FogPanelTest() {
        engine::InputFeed::Reset();
        engine::Overlay::Clear();
        engine::Screen::SetSize(1280, 800);
        fog_ = std::make_shared<engine::Material>("Brouillard");
        panel_ = engine::CreateObject("Brouillard")->AddComponent<exampleSceneScript>();
        // The material is shared with the test, which can therefore read what the panel writes and
        // also change it behind the panel's back.
        panel_->fogMaterial = fog_;
    }
    ~FogPanelTest() override {
        engine::InputFeed::Reset();
        engine::Overlay::Clear();
    }
    // The overlay's top-left pixels as a pointer position.
    static engine::Vector2 Pointer(float x, float yTop) {
        // The pointer's y runs upward from the bottom while the overlay's runs downward: on this
        // 800-pixel screen, 160 from the top becomes 640.
        return engine::Vector2(x, static_cast<float>(engine::Screen::height()) - yTop);
    }

    engine::Engine engine_;
    engine::MaterialPtr fog_;
    exampleSceneScript* panel_ = nullptr;
};

TEST_F(FogPanelTest, TheSixPropertiesFollowTheValuesEveryFrame) {
    engine_.Step(0.02);
    EXPECT_FLOAT_EQ(fog_->GetFloat("_Scale"), 0.6f);
    EXPECT_FLOAT_EQ(fog_->GetFloat("_Intensity"), 0.8f);
    EXPECT_FLOAT_EQ(fog_->GetFloat("_Alpha"), 0.45f);
    EXPECT_FLOAT_EQ(fog_->GetFloat("_AlphaSub"), 0.05f);
    EXPECT_FLOAT_EQ(fog_->GetFloat("_Pow"), 1.2f);
    EXPECT_EQ(fog_->GetColor("_Color"), engine::Color(1.0f, 0.95f, 0.9f, 1.0f));
    panel_->pow = 3.0f;
    // A value written to the material from outside lasts only until the next frame, because the
    // panel's fields are the source and the material the copy.
    fog_->SetFloat("_Scale", 9.0f);
    engine_.Step(0.02);
    EXPECT_FLOAT_EQ(fog_->GetFloat("_Pow"), 3.0f);
    EXPECT_FLOAT_EQ(fog_->GetFloat("_Scale"), 0.6f);
}

TEST_F(FogPanelTest, EightLabelledSlidersAndADragOnRedChangesTheColour) {
    engine_.Step(0.02);
    const auto& items = engine::Overlay::Items();
    ASSERT_EQ(items.size(), 16u);
    const char* labels[] = {"Scale", "Intensity", "Alpha", "AlphaSub", "Pow", "Red", "Green", "Blue"};
    for (int row = 0; row < 8; ++row) {
        // Each row adds its label first and its slider second, so row r occupies items 2r and 2r +
        // 1; Red, row 5, is items 10 and 11 at y = 150.
        const auto& label = items[static_cast<std::size_t>(2 * row)];
        const auto& slider = items[static_cast<std::size_t>(2 * row + 1)];
        const float y = 25.0f + 25.0f * row;
        EXPECT_EQ(label.text, labels[row]);
        EXPECT_EQ(label.rect.x, 25.0f);
        EXPECT_EQ(label.rect.y, y);
        EXPECT_EQ(slider.kind, engine::Overlay::Item::Kind::Slider);
        EXPECT_EQ(slider.rect.x, 200.0f);
        EXPECT_EQ(slider.rect.y, y);
        EXPECT_EQ(slider.rect.width, 100.0f);
    }
    EXPECT_NEAR(items[3].fraction, 0.8f, 1e-6f);  // intensity on 0 to 1

    // A press beside the sliders moves nothing.
    engine::UiTest::ClickAt(engine_, Pointer(150, 160));
    EXPECT_FLOAT_EQ(panel_->color.r, 1.0f);
    // Red's row is 150 to 180 from the top (Green's begins at 175).
    engine::UiTest::DragFromTo(engine_, Pointer(210, 160), Pointer(290, 160));
    EXPECT_NEAR(panel_->color.r, 0.9f, 1e-4f);
    EXPECT_FLOAT_EQ(panel_->color.g, 0.95f);
    engine_.Step(0.02);
    EXPECT_NEAR(fog_->GetColor("_Color").r, 0.9f, 1e-4f);
    // Dragged past its end, a slider stops at its maximum.
    engine::UiTest::DragFromTo(engine_, Pointer(250, 30), Pointer(600, 30));
    EXPECT_FLOAT_EQ(panel_->scale, 5.0f);
}

TEST_F(FogPanelTest, WithoutAMaterialItWarnsOnce) {
    // Removed before any frame has run, so the panel never sees a material. Five frames then show
    // that the warning is not repeated.
    panel_->fogMaterial.reset();
    engine::LogCapture log;
    for (int k = 0; k < 5; ++k) engine_.Step(0.02);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
}

class BillboardTest : public ::testing::Test {
  protected:
    BillboardTest() {
        camera_ = engine::CreateObject("Main Camera");
        camera_->SetTag("MainCamera");
        camera_->AddComponent<engine::Camera>();
        board_ = engine::CreateObject("Panneau");
        board_->transform().SetPosition(engine::Vector3(0, 1, 0));
        board_->AddComponent<lookyHere>();
        engine_.Step(0.02);
    }
    engine::Vector3 Facing() const { return board_->transform().forward(); }

    engine::Engine engine_;
    engine::SceneObject* camera_ = nullptr;
    engine::SceneObject* board_ = nullptr;
};

// The expected facing is the direction to the camera with its height difference dropped. For
// "above" the offset (5, 11, 5) flattens to (5, 0, 5), which normalises to (d, 0, d) with d about
// 0.707.
TEST_F(BillboardTest, ItTurnsAboutTheVerticalOnlyAndKeepsItsRotationStraightBelowTheCamera) {
    struct Case {
        const char* where;
        engine::Vector3 camera;
        engine::Vector3 facing;
    };
    const float d = std::sqrt(0.5f);
    const std::vector<Case> cases = {
        {"level", {0, 1, -10}, {0, 0, -1}},
        {"above", {5, 12, 5}, {d, 0, d}},
        {"below", {-5, -8, 0}, {-1, 0, 0}},
        // Straight above: the rotation of the case before stays.
        {"straight above", {0, 9, 0}, {-1, 0, 0}},
    };
    // The cases share one board and their order matters: the last one has no horizontal direction
    // to turn to and expects the facing left by "below".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        camera_->transform().SetPosition(c.camera);
        engine_.Step(0.02);
        const engine::Vector3 f = Facing();
        EXPECT_NEAR(f.x, c.facing.x, 1e-4f);
        EXPECT_NEAR(f.y, 0.0f, 1e-4f);
        EXPECT_NEAR(f.z, c.facing.z, 1e-4f);
        // Normalising a zero-length direction would yield NaN, which would then stay in the
        // rotation.
        EXPECT_FALSE(std::isnan(board_->transform().rotation().x));
    }
}

// Uses an engine of its own instead of the fixture, whose constructor would add a tagged camera.
TEST(BillboardWithoutCamera, DoesNothingWithOneWarning) {
    engine::Engine engine;
    engine::LogCapture log;
    engine::SceneObject* board = engine::CreateObject("Panneau");
    board->AddComponent<lookyHere>();
    const engine::Vector3 before = board->transform().forward();
    for (int k = 0; k < 3; ++k) engine.Step(0.02);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_EQ(board->transform().forward(), before);
}

}  // namespace
