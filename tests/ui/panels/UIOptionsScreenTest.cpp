// The options screen as scene data, driven by pointer: each control's setting, the load guard, the inverted
// opponent-speed toggle, the language switch and the reset's confirmation.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/GameComponents.h"
#include "foundation/Localisation.h"
#include "foundation/SolidPlayerPrefs.h"
#include "platform/AudioListener.h"
#include "platform/AudioSource.h"
#include "platform/Camera.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/InputFeed.h"
#include "platform/Scene.h"
#include "platform/SceneLoader.h"
#include "platform/SceneManager.h"
#include "platform/Screen.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiTest.h"
#include "support/ScopedUserData.h"
#include "support/UiScene.h"
#include "ui/widgets/UItexteImmediat.h"

namespace {

using namespace norvane;
using engine::SceneObject;
using engine::UiTest;

// The controls' paths start here. Lists and dialogs opened by them sit directly under "Canvas", so
// the tests write those paths in full.
constexpr const char* kFenetre = "Canvas/Options/Fenetre/";

// Each test writes its preferences first, then calls Load, then Settle if its clicks are to be
// stored. The order matters: the controls take their starting values from the store at load, and
// changes made too early are not written.
class UIOptionsScreenTest : public ::testing::Test {
  protected:
    UIOptionsScreenTest() {
        engine::InputFeed::Reset();
        RegisterGameComponents();
        engine::Screen::SetSize(1280, 800);
        // The quality level belongs to the process, so it is remembered here and put back in the
        // destructor. Starting from 0 makes the later choice of level 2 a real change.
        quality_ = engine::Device::GetQualityLevel();
        engine::Device::SetQualityLevel(0);
    }
    // Input, quality and listener volume outlive the fixture; without this a test that turned the
    // sounds down would leave the next one quieter.
    ~UIOptionsScreenTest() override {
        engine::InputFeed::Reset();
        engine::Device::SetQualityLevel(quality_);
        engine::AudioListener::SetVolume(1.0f);
    }
    void Load() {
        Localisation::ChargementLangue();
        // The music slider acts on the audio source of the main camera, so the scene needs one
        // with that tag and component before the screen is created.
        SceneObject* cam = engine::CreateObject("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<engine::Camera>();
        cam->AddComponent<engine::AudioSource>();
        engine::Canvas* canvas = testing_support::MakeCanvas("Canvas");
        // The reference size equals the screen size set in the constructor, so one canvas unit is
        // one pixel.
        canvas->SetReferenceResolution({1280, 800});
        engine::Instantiate("UI/Options", &canvas->transform())->SetActive(true);
        // The reset asks its question through this dialog, which is not part of the options
        // screen.
        engine::Instantiate("UI/ModalPanel", &canvas->transform());
        UiTest::Frames(engine_);
    }
    // Past the guard that keeps the values set at load from being written back.
    void Settle() { engine_.Step(0.6); }
    static std::string Path(const std::string& name) { return kFenetre + name; }
    // The path must exist, since the object found is used without a check.
    static engine::Toggle* ToggleAt(const std::string& name) {
        return SceneObject::Find(Path(name))->GetComponent<engine::Toggle>();
    }
    // Drags the slider's handle to `fraction` of its track.
    void DragSlider(const std::string& name, float fraction) {
        // The track is the area in which the handle's centre moves, not the whole slider. With its
        // left edge at 100 and a width of 200, a fraction of 0.25 aims at x = 150; the height
        // stays that of the handle, so the drag is level.
        const engine::Rect area =
            SceneObject::Find(Path(name + "/Handle Slide Area"))->GetComponent<engine::RectTransform>()->screenRect();
        const engine::Vector2 handle = *UiTest::CenterOf(Path(name + "/Handle Slide Area/Handle"));
        UiTest::DragFromTo(engine_, handle, engine::Vector2(area.xMin() + area.width * fraction, handle.y));
    }

    testing_support::ScopedUserData user_;
    testing_support::ScopedScreen screen_;
    engine::Engine engine_;
    int quality_ = 0;
};

TEST_F(UIOptionsScreenTest, EachToggleWritesItsKeyAtOnce) {
    // The toggle's name and its key are kept apart because "Conseiller" writes to "Advisor".
    struct Case {
        const char* toggle;
        const char* key;
        int stored;  // after one click from a store of zeros
    } cases[] = {{"CameraSuiviAI", "CameraSuiviAI", 1}, {"ShakeCamera", "ShakeCamera", 1},
                 {"BlurCamera", "BlurCamera", 1},       {"MouvementsAI", "MouvementsAI", 1},
                 {"SurbrillanceAI", "SurbrillanceAI", 1}, {"Conseiller", "Advisor", 1}};
    // The zeros are stored before Load, so each control starts from a known state and one click
    // must give 1.
    for (const Case& c : cases) SolidPlayerPrefs::SetInt(c.key, 0);
    SolidPlayerPrefs::SetString("Langue", "english");
    Load();
    // Shown inverted: "MouvementsAI" 0 (fast opponent) is the toggle on.
    EXPECT_TRUE(ToggleAt("MouvementsAI")->isOn());
    EXPECT_FALSE(ToggleAt("ShakeCamera")->isOn());
    Settle();
    // The first click stores 1 in each row, but for "MouvementsAI" that click turns the toggle
    // off, since it was shown on for 0. The second click must bring back 0, which shows that both
    // directions are written.
    for (const Case& c : cases) {
        ASSERT_TRUE(UiTest::ClickPath(engine_, Path(c.toggle))) << c.toggle;
        EXPECT_EQ(SolidPlayerPrefs::GetInt(c.key, -1), c.stored) << c.toggle;
        ASSERT_TRUE(UiTest::ClickPath(engine_, Path(c.toggle))) << c.toggle;
        EXPECT_EQ(SolidPlayerPrefs::GetInt(c.key, -1), 1 - c.stored) << c.toggle;
    }
}

TEST_F(UIOptionsScreenTest, SlidersAndQualityWriteTheirKeysAndTheEngine) {
    SolidPlayerPrefs::SetFloat("Volume", 0.5f);
    SolidPlayerPrefs::SetFloat("VolumeSons", 1.0f);
    SolidPlayerPrefs::SetString("Langue", "english");
    Load();
    Settle();
    // The drag may miss its target by up to 0.02, so the stored value is read back and the
    // engine's volume is compared with that, not with 0.25.
    DragSlider("SliderMusique", 0.25f);
    const float music = SolidPlayerPrefs::GetFloat("Volume", -1.0f);
    EXPECT_NEAR(music, 0.25f, 0.02f);
    EXPECT_FLOAT_EQ(SceneObject::Find("Main Camera")->GetComponent<engine::AudioSource>()->volume(), music);
    DragSlider("SliderSons", 0.75f);
    const float sons = SolidPlayerPrefs::GetFloat("VolumeSons", -1.0f);
    EXPECT_NEAR(sons, 0.75f, 0.02f);
    // The second slider drives the listener, which scales the sound as a whole, while the first
    // acts on the camera's own source.
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), sons);

    ASSERT_TRUE(UiTest::ClickPath(engine_, Path("Qualite")));
    // The list exists while the dropdown is open, so the click on the dropdown has to come first.
    // The entry's index, 2, is what gets stored and passed to the engine.
    ASSERT_TRUE(UiTest::ClickPath(engine_, "Canvas/Dropdown List/Item 2: High"));
    EXPECT_EQ(SolidPlayerPrefs::GetInt("Qualite", -1), 2);
    EXPECT_EQ(engine::Device::GetQualityLevel(), 2);
}

TEST_F(UIOptionsScreenTest, NothingIsWrittenInTheFirstHalfSecondOfTheScene) {
    SolidPlayerPrefs::SetInt("ShakeCamera", 0);
    SolidPlayerPrefs::SetFloat("Volume", 0.5f);
    SolidPlayerPrefs::SetString("Langue", "english");
    Load();
    // The control itself reacts and turns on; the guard stops the write, not the click. Load,
    // click and drag must together stay within the half second for this to hold.
    ASSERT_TRUE(UiTest::ClickPath(engine_, Path("ShakeCamera")));
    DragSlider("SliderMusique", 0.9f);
    EXPECT_TRUE(ToggleAt("ShakeCamera")->isOn());
    EXPECT_EQ(SolidPlayerPrefs::GetInt("ShakeCamera", -1), 0);
    EXPECT_EQ(SolidPlayerPrefs::GetFloat("Volume", -1.0f), 0.5f);
    Settle();
    // The toggle is already on while the store still says 0. The first click turns it off, which
    // matches the store, so a second one is needed to see a 1 written.
    ASSERT_TRUE(UiTest::ClickPath(engine_, Path("ShakeCamera")));
    ASSERT_TRUE(UiTest::ClickPath(engine_, Path("ShakeCamera")));
    EXPECT_EQ(SolidPlayerPrefs::GetInt("ShakeCamera", -1), 1);
}

TEST_F(UIOptionsScreenTest, ALanguageChosenInTheListRelabelsEveryLabelOfTheScreen) {
    SolidPlayerPrefs::SetString("Langue", "english");
    Load();
    // The labels and their texts are noted before the switch and compared by index afterwards, so
    // the screen must stay alive and rewrite its labels in place.
    std::vector<UItexteImmediat*> labels;
    std::vector<std::string> before;
    for (UItexteImmediat* t : SceneObject::Find("Canvas/Options")->GetComponentsInChildren<UItexteImmediat>()) {
        labels.push_back(t);
        before.push_back(t->GetComponent<engine::Text>()->text);
    }
    // Every text the screen is specified to carry has its label.
    std::vector<int> slots;
    for (const UItexteImmediat* t : labels) slots.push_back(t->RefTexte);
    // Together with the loop below this makes 21 text slots: these five and the 16 left of 1050 to
    // 1066. Labels with other slots are allowed; a missing one is not.
    std::vector<int> expected = {34, 51, 94, 60, 61};
    // 1064 is the reset's question, written into the yes/no dialog when asked.
    for (int n = 1050; n <= 1066; ++n)
        if (n != 1064) expected.push_back(n);
    for (int n : expected) EXPECT_NE(std::find(slots.begin(), slots.end(), n), slots.end()) << n;
    EXPECT_EQ(SceneObject::Find(Path("Titre"))->GetComponent<engine::Text>()->text, "Options Menu");
    Settle();
    ASSERT_TRUE(UiTest::ClickPath(engine_, Path("Langue")));
    ASSERT_TRUE(UiTest::ClickPath(engine_, "Canvas/Dropdown List/Item 2: Français"));
    // The store holds a plain lower-case key, not the name with its accent shown in the list.
    EXPECT_EQ(SolidPlayerPrefs::GetString("Langue", ""), "francais");
    int changed = 0;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const std::string& now = labels[i]->GetComponent<engine::Text>()->text;
        // Each label is checked against the table as it is after the switch, so a label that kept
        // its English text fails here unless both languages share the word.
        EXPECT_EQ(now, Localisation::Ltxt[static_cast<std::size_t>(labels[i]->RefTexte)]) << labels[i]->object()->Path();
        EXPECT_FALSE(now.empty()) << labels[i]->object()->Path();
        changed += now != before[i];
    }
    // A few words are the same in both languages ("Options", "Reset").
    EXPECT_GE(changed, static_cast<int>(labels.size()) - 3);
    EXPECT_EQ(SceneObject::Find(Path("Titre"))->GetComponent<engine::Text>()->text, "Menu Options");
    // The dropdown's caption follows the language as well. Its text is found by adding the quality
    // level to slot 95, so level 2 would read slot 97.
    EXPECT_EQ(SceneObject::Find(Path("Qualite/Label"))->GetComponent<engine::Text>()->text,
              Localisation::Ltxt[static_cast<std::size_t>(95 + engine::Device::GetQualityLevel())]);
}

TEST_F(UIOptionsScreenTest, TheResetAsksFirstAndErasesOnlyOnYes) {
    SolidPlayerPrefs::SetString("Langue", "english");
    // A value of 7 marks the old progress: it must survive the question and the "No", and be gone
    // after the "Yes".
    SolidPlayerPrefs::SetInt("Campagne1", 7);
    Load();
    Settle();
    ASSERT_TRUE(UiTest::ClickPath(engine_, Path("BoutonReset")));
    EXPECT_EQ(SolidPlayerPrefs::GetInt("Campagne1", 0), 7);
    EXPECT_EQ(SceneObject::Find("Canvas/ModalPanel/Panel/Question")->GetComponent<engine::Text>()->text,
              Localisation::Ltxt[1064]);
    ASSERT_TRUE(UiTest::ClickPath(engine_, "Canvas/ModalPanel/Panel/No"));
    EXPECT_EQ(SolidPlayerPrefs::GetInt("Campagne1", 0), 7);
    // The answer "No" closed the dialog, so the button has to be clicked again; this also shows
    // that a refusal does not block a later reset.
    ASSERT_TRUE(UiTest::ClickPath(engine_, Path("BoutonReset")));
    ASSERT_TRUE(UiTest::ClickPath(engine_, "Canvas/ModalPanel/Panel/Yes"));
    // The game restarts from its launch scene, which writes the first-launch defaults again.
    EXPECT_NE(SolidPlayerPrefs::GetInt("Campagne1", 0), 7);
    // The options screen went away with its scene, so objects found before the "Yes" must not be
    // used from here on.
    EXPECT_EQ(SceneObject::Find("Canvas/Options"), nullptr);
}

}  // namespace
