// The lead-in scenes: the two slide shows, the tutorial's lead-in and the loading screen, on small scenes
// of their own. The test owns the clock and the keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/GameComponents.h"
#include "battle/ai/AIManager.h"
#include "foundation/Localisation.h"
#include "foundation/SolidPlayerPrefs.h"
#include "foundation/TextList.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/InputFeed.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scripted/cinematics/Diaporama.h"
#include "support/ScopedUserData.h"
#include "support/TestAssets.h"

namespace {

using namespace norvane;
using nlohmann::json;

// The game's assets with a scenes folder of the test's own: "Suite" and "MainMenu" are empty scenes.
std::filesystem::path LinkAssets(const std::filesystem::path& dir) {
    testing_support::LinkAssetsButScenes(dir);
    // An ofstream creates no folders, so the scenes folder has to exist before this loop.
    // "Campagne1" must stay out of the list: the test of a missing next scene relies on its
    // absence.
    for (const char* name : {"Suite", "MainMenu", "Tutorial"})
        std::ofstream(dir / "scenes" / (std::string(name) + ".json")) << R"({"objects": []})";
    return dir;
}

// Describes one scene object that carries a Text. In nlohmann's lists a pair that begins with a
// string is a key and its value, braces round such pairs make an object, and one more pair of
// braces makes the array that "components" needs.
json Label(const std::string& name, bool active = true) {
    return {{"name", name}, {"active", active}, {"components", {{{"type", "Text"}}}}};
}

// A slide show of the given type over the slots, with its text, picture, loading text and black screen.
json SlideScene(const std::string& type, int first, int last, const std::vector<std::string>& images,
                const std::string& next) {
    // The last four fields are paths from the root of the scene, so they have to match the names
    // given to the canvas and its children below.
    json fields = {{"RefTexteInitial", first},
                   {"RefTexteFinal", last},
                   {"Images", images},
                   {"NextScene", next},
                   {"MonTexte", "Canvas/MonTexte"},
                   {"MonImage", "Canvas/MonImage"},
                   {"MonTexteLoading", "Canvas/Loading"},
                   {"MonEcranNoir", "Canvas/EcranNoir"}};
    json screen = {{"name", "EcranNoir"},
                   {"components",
                    {{{"type", "Image"}},
                     {{"type", "CanvasGroup"}},
                     {{"type", "Animator"}, {"fields", {{"controller", "Kit/EcranNoirCinematique"}}}}}}};
    // MonTexte starts active and Loading inactive. The lead-in has to turn both round, so a check
    // on them shows that it has acted.
    json canvas = {{"name", "Canvas"},
                   {"components", {{{"type", "Canvas"}}}},
                   {"children",
                    {Label("MonTexte"),
                     {{"name", "MonImage"}, {"components", {{{"type", "Image"}}}}},
                     Label("Loading", false),
                     screen}}};
    return {
        {"objects", {{{"name", "Show"}, {"components", {{{"type", type}, {"fields", fields}}}}}, canvas}}};
}

class SlideShowTest : public ::testing::Test {
  protected:
    // assets_ is built from dir_ and therefore has to be declared after it. The scene files are
    // written at that point, before the engine exists.
    SlideShowTest() : assets_(LinkAssets(dir_.path())) {
        RegisterGameComponents();
        // Keys and time scale are reached through static calls, not through engine_, so what an
        // earlier test left there is cleared first.
        engine::InputFeed::Reset();
        engine::Time::SetTimeScale(1.0f);
        // The language is chosen before the texts are loaded. user_ already exists here, so the
        // preference goes to the test's own data.
        SolidPlayerPrefs::SetString("Langue", "english");
        Localisation::ChargementLangue();
    }
    ~SlideShowTest() override {
        engine::InputFeed::Reset();
        // A static flag that a case may have set; left on, it would make the computer play in
        // later tests of the same process.
        AIManager::playsEverySide = false;
    }

    void Write(const std::string& name, const json& scene) {
        std::ofstream(dir_.path() / "scenes" / (name + ".json")) << scene.dump();
    }
    double Now() const { return engine::Time::time(); }
    std::string Active() { return engine_.scenes().active(); }
    void Seconds(double s) {
        // Adding 0.5 rounds to the nearest frame: a product such as 28.9999 would be cut to 28
        // steps without it and gives 29 with it.
        for (int i = 0; i < static_cast<int>(s * 100.0 + 0.5); ++i) engine_.Step(0.01);
    }

    // The order of these members matters. They are destroyed from the last to the first, so the
    // engine goes while its assets and folder are still there.
    testing_support::TempDir dir_;
    testing_support::ScopedAssetDir assets_;
    testing_support::ScopedUserData user_;
    engine::Engine engine_;
};

// What a run of a slide show showed: each slide when its text appeared, and when the next scene came.
struct Shown {
    // Seconds after the load. hiddenAt is -1 when the text was not seen to go away before it
    // appeared.
    double hiddenAt = 0, at = 0;
    int slot = 0;
    std::string sprite;
};

// Button calls the show's method directly, as a click would. The other three go through the
// keyboard: Tap presses and releases within one frame, Press and Release do so in separate ones.
enum class Act { Button, Tap, Press, Release };
struct Action {
    // Seconds after the load. The list has to be in rising order, since the loop waits for the
    // next entry before it looks further.
    double at;
    Act act;
};

struct SlideCase {
    const char* name;
    const char* type;
    // Both slots are included: 1070 to 1073 is four slides.
    int first, last;
    std::vector<std::string> images;
    std::vector<Action> actions;
    bool computerPlays;
    // Slot and picture of each slide shown, and when (s after the load) each text appeared.
    std::vector<std::pair<int, std::string>> slides;
    std::vector<double> shownAt;
    // A negative time says that the show must still be on screen when the test stops watching.
    double nextSceneAt;
    bool imagesWarning;
};

// How the times come about: the campaign show waits 3 s, then hides the text for half a second,
// and with a frame on top the first slide reads at 3.51. An advance at 4 gives the next text at
// about 4.51. With the computer playing a slide follows after 1.51 s, one second of reading and
// the half second hidden, hence 5.02, 6.53 and 8.04; the next scene needs no hidden half second
// and comes at 9.05. A lead-in loads at 1.0 whatever was pressed.
const std::vector<SlideCase> kSlideCases = {
    {"four slides, one picture each, then the next scene at once",
     "Campagne1_Cinematique",
     1070,
     1073,
     {"Gen/Star/E0B040", "Gen/Hex/6FA0D0", "Gen/Diamond/C8402E", "Gen/Ring/F0F0F0"},
     {{4, Act::Tap}, {5, Act::Button}, {6, Act::Tap}, {7, Act::Tap}},
     false,
     {{1070, "Gen/Star/E0B040"},
      {1071, "Gen/Hex/6FA0D0"},
      {1072, "Gen/Diamond/C8402E"},
      {1073, "Gen/Ring/F0F0F0"}},
     {3.51, 4.52, 5.51, 6.52},
     7.03,
     false},
    {"an empty entry and a short list keep the previous picture",
     "Campagne1_Cinematique",
     1070,
     1073,
     {"Gen/Star/E0B040", "", "Gen/Hex/6FA0D0"},
     {{4, Act::Tap}, {5, Act::Tap}, {6, Act::Tap}, {7, Act::Tap}},
     false,
     {{1070, "Gen/Star/E0B040"},
      {1071, "Gen/Star/E0B040"},
      {1072, "Gen/Hex/6FA0D0"},
      {1073, "Gen/Hex/6FA0D0"}},
     {3.51, 4.52, 5.52, 6.52},
     7.03,
     true},
    {"a final slot below the first ends at the first slide",
     "Campagne1_Cinematique",
     1071,
     1070,
     {},
     {},
     false,
     {},
     {},
     3.01,
     false},
    {"two advances in one frame skip the slide between",
     "Campagne1_Cinematique",
     1070,
     1073,
     {"", "", "", ""},
     {{4, Act::Button}, {4, Act::Button}},
     false,
     {{1070, ""}, {1072, ""}},
     {3.51, 4.51},
     -1,
     false},
    {"a key held down advances nothing until it is released",
     "Campagne1_Cinematique",
     1070,
     1073,
     {"", "", "", ""},
     {{4, Act::Press}, {5, Act::Release}},
     false,
     {{1070, ""}, {1071, ""}},
     {3.51, 5.51},
     -1,
     false},
    {"with the computer on every side each slide moves on once read",
     "Campagne1_Cinematique",
     1070,
     1073,
     {"", "", "", ""},
     {},
     true,
     {{1070, ""}, {1071, ""}, {1072, ""}, {1073, ""}},
     {3.51, 5.02, 6.53, 8.04},
     9.05,
     false},
    {"a lead-in without an advance loads at 1 s without a slide",
     "Cinematiques",
     901,
     902,
     {"", ""},
     {},
     false,
     {},
     {},
     1.0,
     false},
    {"an advance within the second shows a slide first",
     "Cinematiques",
     901,
     902,
     {"", ""},
     {{0.2, Act::Tap}},
     false,
     {{902, ""}},
     {0.72},
     1.0,
     false},
    {"passing the last slide closes again",
     "Cinematiques",
     901,
     902,
     {"", ""},
     {{0.1, Act::Tap}, {0.3, Act::Tap}},
     false,
     {{902, ""}},
     {0.62},
     1.0,
     false},
    {"the computer does not advance a lead-in",
     "Cinematiques",
     901,
     902,
     {"", ""},
     {},
     true,
     {},
     {},
     1.0,
     false},
};

class SlideShowCases : public SlideShowTest, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(SlideShowCases, ShowsWhatAndWhen) {
    const SlideCase& c = GetParam();
    // Set before the load, so that the show finds it from its first moment.
    AIManager::playsEverySide = c.computerPlays;
    Write("Show", SlideScene(c.type, c.first, c.last, c.images, "Suite"));
    engine::LogCapture log;
    ASSERT_TRUE(engine_.scenes().LoadNow("Show"));
    // The engine's clock need not stand at zero after the load, so the times are measured from
    // here.
    const double t0 = Now();
    auto* show = engine::SceneObject::Find("Show")->GetComponent<Diaporama>();
    // Inactive ones too.
    auto child = [](const char* name) -> engine::SceneObject* {
        engine::Transform* t = engine::SceneObject::Find("Canvas")->transform().Find(name);
        return t ? &t->object() : nullptr;
    };
    engine::SceneObject* loading = child("Loading");
    ASSERT_TRUE(show && child("MonTexte") && child("MonImage") && loading);
    auto* text = child("MonTexte")->GetComponent<engine::Text>();
    auto* image = child("MonImage")->GetComponent<engine::Image>();
    // The scene file says the opposite for the text and the label, and no step has run yet, so the
    // lead-in has done this during the load.
    if (std::string(c.type) == "Cinematiques") {
        EXPECT_FALSE(text->object()->activeSelf());
        EXPECT_FALSE(image->object()->activeSelf());
        EXPECT_TRUE(loading->activeSelf());
    }

    std::vector<Shown> shown;
    // The starting state counts: a lead-in's text is already hidden, so its first appearance has
    // no hiding before it and hiddenAt stays -1.
    bool visible = text->object()->activeSelf();
    double hiddenAt = -1, nextAt = -1;
    std::size_t next = 0;
    // 1100 frames are 11 s, beyond the latest next scene of the table at 9.05. A case that expects
    // none is watched for the whole time.
    for (int frame = 0; frame < 1100 && nextAt < 0; ++frame) {
        // The small allowance lets a clock at 3.9999999 count as 4. The loop feeds every action
        // that is due before the frame is stepped, which is how two button calls at 4 fall into
        // one frame.
        for (; next < c.actions.size() && Now() - t0 + 1e-6 >= c.actions[next].at; ++next) {
            switch (c.actions[next].act) {
                case Act::Button:
                    show->IncrementePointeur();
                    break;
                case Act::Tap:
                    // Down and up before the same step: the key is no longer held when the frame
                    // runs, and the tap has to count all the same.
                    engine::InputFeed::PressKey(engine::KeyCode::Space);
                    engine::InputFeed::ReleaseKey(engine::KeyCode::Space);
                    break;
                case Act::Press:
                    engine::InputFeed::PressKey(engine::KeyCode::Space);
                    break;
                case Act::Release:
                    engine::InputFeed::ReleaseKey(engine::KeyCode::Space);
                    break;
            }
        }
        engine_.Step(0.01);
        // Left at once, since text and image belong to the scene that has just been replaced and
        // must not be read again.
        if (Active() != "Show") {
            nextAt = Now() - t0;
            break;
        }
        const bool now = text->object()->activeSelf();
        if (visible && !now) hiddenAt = Now() - t0;
        if (!visible && now) {
            // The slot is found by comparing the shown text with the four slots from the first on.
            // It stays -1, and fails the case, if none of them fits.
            int slot = -1;
            for (int s = c.first; s <= c.first + 3; ++s)
                if (text->text == Localisation::Ltxt[s]) slot = s;
            shown.push_back({hiddenAt, Now() - t0, slot, image->sprite});
        }
        visible = now;
    }

    // The sizes have to agree before the loop, which uses one index for shown, slides and shownAt.
    ASSERT_EQ(shown.size(), c.slides.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shown[i].slot, c.slides[i].first);
        EXPECT_EQ(shown[i].sprite, c.slides[i].second);
        // One frame is 0.01 s, so a text may come a frame early or late but not two.
        EXPECT_NEAR(shown[i].at, c.shownAt[i], 0.015);
        // The text is set hidden and shown half a second later.
        if (shown[i].hiddenAt >= 0) {
            EXPECT_NEAR(shown[i].at - shown[i].hiddenAt, 0.5, 0.015);
        }
    }
    if (c.nextSceneAt < 0) {
        EXPECT_LT(nextAt, 0);
    } else {
        EXPECT_NEAR(nextAt, c.nextSceneAt, 0.015);
        EXPECT_EQ(Active(), "Suite");
    }
    // Expected for the one row with three pictures for four slots. An empty entry in a full list
    // brings no warning.
    EXPECT_EQ(log.ContainsPart("pictures for"), c.imagesWarning);
}

// gtest accepts letters, digits and underscores in these names, so the index is used and not the
// row's description, which has spaces.
INSTANTIATE_TEST_SUITE_P(Table, SlideShowCases, ::testing::ValuesIn(kSlideCases),
                         [](const auto& param) { return "Case" + std::to_string(param.index); });

TEST_F(SlideShowTest, TheCampaignShowLiftsTheBlackScreenAfterThreeSecondsAndCanPutItBack) {
    Write("Show", SlideScene("Campagne1_Cinematique", 1070, 1070, {""}, "Suite"));
    ASSERT_TRUE(engine_.scenes().LoadNow("Show"));
    auto* screen = engine::SceneObject::Find("Canvas/EcranNoir")->GetComponent<engine::Animator>();
    // 2.9 s and then 3.1 s lie on either side of the three seconds after which the screen starts
    // to fade.
    Seconds(2.9);
    EXPECT_EQ(screen->currentStateName(), "Noir");
    Seconds(0.2);
    EXPECT_EQ(screen->currentStateName(), "Animation_MonEcranNoir_Disparition");
    // Switched off first, so that EcranNoir(true) has to switch the object on again as well as
    // play the other animation.
    screen->object()->SetActive(false);
    engine::SceneObject::Find("Show")->GetComponent<Diaporama>()->EcranNoir(true);
    engine_.Step(0.01);
    EXPECT_EQ(screen->currentStateName(), "Animation_MonEcranNoir_Apparition");
    EXPECT_TRUE(screen->object()->activeSelf());
}

TEST_F(SlideShowTest, ASlotOutsideTheTextListShowsAnEmptyTextWithAWarning) {
    // kSlots is the first index past the end of the list, the smallest one that is out of range.
    Write("Show", SlideScene("Campagne1_Cinematique", TextList::kSlots, TextList::kSlots, {""}, "Suite"));
    ASSERT_TRUE(engine_.scenes().LoadNow("Show"));
    auto* text = engine::SceneObject::Find("Canvas/MonTexte")->GetComponent<engine::Text>();
    // Text put there beforehand shows that the slide empties it, and does not just leave it alone.
    text->SetText("before");
    engine::LogCapture log;
    Seconds(3.6);
    EXPECT_EQ(text->text, "");
    EXPECT_TRUE(text->object()->activeSelf());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
}

TEST_F(SlideShowTest, AMissingNextSceneEndsInTheMainMenuWithAnErrorLine) {
    for (const char* type : {"Campagne1_Cinematique", "Cinematiques"}) {
        SCOPED_TRACE(type);
        // The final slot lies below the first, so the campaign show has no slide and goes on just
        // after 3 s. The lead-in loads at 1 s, so 3.1 s are enough for both.
        Write("Show", SlideScene(type, 1070, 1069, {}, "Campagne1"));
        engine::LogCapture log;
        ASSERT_TRUE(engine_.scenes().LoadNow("Show"));
        Seconds(3.1);
        EXPECT_EQ(Active(), "MainMenu");
        EXPECT_TRUE(log.Contains("Scene \"Campagne1\" not found; loading \"MainMenu\" instead"));
    }
}

TEST_F(SlideShowTest, TheTutorialLeadInLoadsAtHalfASecondAndTheLoadingScreenAtOne) {
    struct Case {
        json component;
        const char* loads;
        double at;
    };
    const std::vector<Case> cases = {
        {{{"type", "Tutorial_Cinematique_script"}}, "Tutorial", 0.5},
        {{{"type", "Chargement"}, {"fields", {{"NextScene", "Suite"}}}}, "Suite", 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loads);
        Write("Lead", {{"objects", {{{"name", "Lead"}, {"components", {c.component}}}}}});
        ASSERT_TRUE(engine_.scenes().LoadNow("Lead"));
        // Reads the scene 0.02 s before the time and 0.01 s after it: for the tutorial at 0.48 and
        // 0.51, for the loading screen at 0.98 and 1.01.
        Seconds(c.at - 0.02);
        EXPECT_EQ(Active(), "Lead");
        Seconds(0.03);
        EXPECT_EQ(Active(), c.loads);
    }
}

}  // namespace
