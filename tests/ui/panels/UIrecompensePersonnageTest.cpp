// The reward panel on its template: gain texts, the fill frame by frame, the level-up and their sounds.
#include <gtest/gtest.h>

#include <string>

#include "app/GameComponents.h"
#include "platform/AudioBackend.h"
#include "platform/AudioClip.h"
#include "platform/Engine.h"
#include "platform/NullAudioBackend.h"
#include "platform/SceneLoader.h"
#include "platform/SceneObject.h"
#include "support/ScopedUserData.h"
#include "ui/panels/UIrecompensePersonnage.h"

namespace {

using namespace norvane;

class UIrecompensePersonnageTest : public ::testing::Test {
  protected:
    UIrecompensePersonnageTest() {
        RegisterGameComponents();
        engine::AudioClip::ClearCache();
        engine::AudioBackend::SetCurrent(&audio_);
    }
    // The pointer is dropped in the destructor body because audio_ is destroyed only after it, and
    // the backend must not stay registered past its life.
    ~UIrecompensePersonnageTest() override { engine::AudioBackend::SetCurrent(nullptr); }

    testing_support::ScopedUserData user_;
    engine::NullAudioBackend audio_;
    engine::Engine engine_;
};

TEST_F(UIrecompensePersonnageTest, GainsFillTheBarAndALevelUpStartsASecondFill) {
    struct Case {
        const char* name;
        bool levelUp;
        // gainText shows the gain plus 1, and on a level-up plus the old maximum too: 3.1 gives
        // +4.1, and 5 + 10 + 1 gives +16. On a level-up the second bar starts empty and takes the
        // gain alone against maxAfter, so the old 7.1 plays no part in 5.1/14.
        float xp, max, maxAfter, gain;
        const char* gainText;
        const char* startState;
        const char* endText;
        // The fill may stop slightly past the exact sum: 2 + 3.1 is 5.1, yet the bar ends at 0.53.
        // The text rounds up, so it reads 6/10.
        float endScale;
        int levelShown;
    } cases[] = {
        {"a gain", false, 2, 10, 14, 3.1f, "+4.1 XP", "AnimationEvolutionPersonnage", "6/10", 0.53f, 4},
        {"zero gain", false, 2, 10, 14, 0, "+1 XP", "AnimationEvolutionPersonnage", "2/10", 0.2f, 4},
        {"level-up", true, 7.1f, 10, 14, 5, "+16 XP", "AnimationEvolutionPersonnage2", "6/14", 5.1f / 14.0f, 5},
        {"level-up at full experience", true, 10, 10, 14, 2.5f, "+13.5 XP", "AnimationEvolutionPersonnage2", "3/14",
         2.7f / 14.0f, 5},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(engine_.scenes().LoadNow("RecompenseSmoke"));
        auto* r = engine::FindObjectOfType<UIrecompensePersonnage>();
        ASSERT_TRUE(r);
        r->PassageNiveau = c.levelUp;
        r->NiveauPersonnage = 4;
        r->XPpersonnage = c.xp;
        r->XPMaxpersonnage = c.max;
        r->XPMaxpersonnageApresXP = c.maxAfter;
        r->GainsXP = c.gain;
        // Drops plays recorded while the scene loaded, so the count of one below belongs to the
        // Awake call made by hand after the fields are set.
        audio_.Clear();
        r->Awake();
        EXPECT_EQ(r->NbrXP->text, c.gainText) << c.name;
        EXPECT_EQ(r->animator->currentStateName(), c.startState) << c.name;
        EXPECT_FLOAT_EQ(r->BarreXP->transform().localScale().x, c.xp / c.max) << c.name;
        EXPECT_EQ(audio_.PlaysOf("UI_16_Recompense").size(), 1u) << c.name;
        // 200 frames are about 3.3 seconds, enough for both fills of a level-up to end.
        for (int i = 0; i < 200; ++i) engine_.Step(1.0 / 60.0);
        EXPECT_EQ(r->FeedBackXP->text, c.endText) << c.name;
        EXPECT_NEAR(r->BarreXP->transform().localScale().x, c.endScale, 1e-4f) << c.name;
        EXPECT_EQ(r->NbrNiveau->text, std::to_string(c.levelShown)) << c.name;
        // Compares two truths: the third state must be reached on a level-up and must not be
        // reached otherwise.
        EXPECT_EQ(r->animator->currentStateName() == "AnimationEvolutionPersonnage3", c.levelUp) << c.name;
        EXPECT_FALSE(r->GetComponent<engine::AudioSource>()->isPlaying()) << c.name;
        EXPECT_EQ(audio_.PlaysOf("UI_17_Niveau").size(), c.levelUp ? 1u : 0u) << c.name;
    }
}

}  // namespace
