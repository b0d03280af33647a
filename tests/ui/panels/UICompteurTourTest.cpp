/*
 * Plays battle turns against the counter panel and checks its turn number, its last-turn limit and
 * its countdown timer. Start builds a battle of two factions, fills the panel's public fields and
 * then starts play; the tests move time with Frames or engine_.Step and end turns through
 * GameControl. Results come back by three paths: the panel's texts and objects, the handlers that
 * fill fin_ and endTurns_, and the plays noted by the null audio backend. Tests with several cases
 * unload the scene and reset the battle statics between them, since Start adds its handlers again
 * each time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../battle/flow/BattleFixture.h"
#include "foundation/SolidPlayerPrefs.h"
#include "platform/AudioClip.h"
#include "platform/NullAudioBackend.h"
#include "platform/SceneLoader.h"
#include "ui/panels/UICompteurTour.h"
#include "ui/widgets/UIsons.h"

using namespace battle_test;

namespace {

const engine::Color kOrange(1.0f, 0.5f, 0.0f, 1.0f);

// Settings a test changes by name, as in Start({.temps = true}); the others keep these defaults.
// tourMax and temps_s matter when their switch, tours or temps, is on.
struct Limits {
    bool tours = false;
    int tourMax = 5;
    bool temps = false;
    int temps_s = 20;
    float annonce = 2.6f;
};

class UICompteurTourTest : public BattleTest {
  protected:
    // The current backend is global: it is set before Start creates the sound bank and cleared in
    // the destructor's body, while audio_ still exists. The base class is torn down after audio_,
    // so it must not find the pointer still set.
    UICompteurTourTest() { engine::AudioBackend::SetCurrent(&audio_); }
    ~UICompteurTourTest() override { engine::AudioBackend::SetCurrent(nullptr); }

    // Two factions, the player first; the counter and the sound bank from the game's templates.
    void Start(const Limits& l) {
        // Without an AI the opponent does not end its own turn, so a change of turn comes from the
        // test or from the timer.
        Build({.factions = {{true, {"Units/Militiaman"}}, {false, {"Units/LancerOrc"}}}, .withAI = false});
        engine::SceneObject* camera = engine::Instantiate("UI/CameraSons");
        engine::SceneObject* o = engine::Instantiate("UI/Compteur");
        ASSERT_TRUE(camera && o);
        c_ = o->GetComponent<UICompteurTour>();
        // The fields are filled before StartPlay so that the limits are in place when the first
        // turn begins.
        c_->CameraSons = camera;
        c_->LimiteTours = l.tours;
        c_->TourMax = l.tourMax;
        c_->VainqueurTourMax = 1;
        c_->LimiteTemps = l.temps;
        c_->Temps = l.temps_s;
        c_->DureeAnnonce = l.annonce;
        UICompteurTour::onFINuiccE.Add(Probe(), [this](int winner) { fin_.push_back(winner); });
        GameControl::onFinDuTourE.Add(Probe(), [this] { ++endTurns_; });
        StartPlay();
    }

    // Ends the current faction's turn, as its button or its opponent would.
    void EndTurns(int n) {
        for (int i = 0; i < n; ++i) {
            GameControl::EndTurn();
            Frames(1);
        }
    }

    engine::SceneObject* Part(const char* path) const {
        engine::Transform* t = c_->transform().Find(path);
        return t ? &t->object() : nullptr;
    }
    // A path that is not found counts as not shown. Parents count too: a line under "Annonce" is
    // not shown once "Annonce" itself is inactive.
    bool Shown(const char* path) const {
        engine::SceneObject* p = Part(path);
        return p && p->activeInHierarchy();
    }
    // `number` is an index into the camera's sound bank. Plays are counted by clip name and add up
    // until audio_ is cleared, so callers compare running totals.
    std::size_t Sounds(int number) const {
        const auto& bank = c_->CameraSons->GetComponent<UIsons>()->Son;
        return audio_.PlaysOf(bank[static_cast<std::size_t>(number)]->name()).size();
    }

    engine::NullAudioBackend audio_;
    UICompteurTour* c_ = nullptr;
    std::vector<int> fin_;
    int endTurns_ = 0;
};

TEST_F(UICompteurTourTest, EndOfTurnSequencesCountGameTurnsAndEnforceTheLimit) {
    // Two ends of turn make one game turn, so the number is 1 + endTurns / 2: ten ends give 6.
    // Under the limit of 5 the text turns red at "5" and stays there, while the stored
    // "dernierTour" goes on to 6 and 7 and the end event fires at each game turn past the limit.
    struct Case {
        bool limit;
        int endTurns;
        const char* number;
        bool red;
        int dernier;
        std::size_t fins;
    } cases[] = {
        {false, 0, "1", false, 1, 0}, {false, 1, "1", false, 1, 0}, {false, 2, "2", false, 2, 0},
        {false, 10, "6", false, 6, 0}, {true, 7, "4", false, 4, 0},  {true, 8, "5", true, 5, 0},
        {true, 10, "5", true, 6, 1},   {true, 12, "5", true, 7, 2},
    };
    for (const Case& c : cases) {
        Start({.tours = c.limit});
        EXPECT_EQ(c_->NumeroTour->text, "1");
        EXPECT_EQ(Shown("Max"), c.limit) << "the '/' label";
        if (c.limit) {
            EXPECT_EQ(c_->ToursMax->text, "/5");
        }
        EndTurns(c.endTurns);
        EXPECT_EQ(c_->NumeroTour->text, c.number) << c.limit << " " << c.endTurns;
        EXPECT_EQ(c_->NumeroTour->color == engine::Color::red, c.red) << c.limit << " " << c.endTurns;
        EXPECT_EQ(SolidPlayerPrefs::GetInt("dernierTour", -1), c.dernier) << c.limit << " " << c.endTurns;
        ASSERT_EQ(fin_.size(), c.fins) << c.limit << " " << c.endTurns;
        for (int w : fin_) EXPECT_EQ(w, 1);
        // The player starts, so after an odd number of ends it is the opponent's turn.
        EXPECT_EQ(Shown("TourEnnemi"), c.endTurns % 2 == 1) << c.endTurns;
        // From the announcement of the last turn on, it carries its last-turn line.
        EXPECT_EQ(Shown("Annonce/TextAnnonce_LastTurn"), c.limit && c.endTurns >= 8) << c.endTurns;

        // The next case needs a fresh battle with one set of handlers; fin_ belongs to the
        // fixture, outlives the scene and is emptied by hand.
        engine::Scene::Current()->UnloadAll();
        ResetBattleStatics();
        fin_.clear();
    }
}

TEST_F(UICompteurTourTest, TheTimerTicksEachOfTheLastSecondsAndEndsTheTurnAtZero) {
    Start({.temps = true, .annonce = 0.0f});
    Frames(1);  // the announcement closes and the timer starts in full
    ASSERT_TRUE(c_->TimerActif);
    ASSERT_TRUE(Shown("Plaque/Temps"));
    // The steps are binary fractions, so the timer lands exactly on the halves and shows rounding
    // to even: 9.5 gives 10, but 2.5 gives 2. `orange` and `red` are totals so far. A sound goes
    // with a change of label, not with each second passed: the jump from "9 s." to "4 s." adds one
    // play.
    struct Step {
        double dt;
        const char* label;
        engine::Color color;
        std::size_t orange, red;
    } steps[] = {
        {0.5, "20 s.", engine::Color::white, 0, 0},  // 19.5 rounds to the even 20
        {9.0, "10 s.", engine::Color::white, 0, 0},  // 10.5 rounds to 10
        {0.5, "10 s.", engine::Color::white, 0, 0},
        {0.25, "10 s.", engine::Color::white, 0, 0},
        {0.25, "10 s.", engine::Color::white, 0, 0},  // 9.5 rounds to 10
        {0.125, "9 s.", kOrange, 1, 0},
        {5.875, "4 s.", kOrange, 2, 0},               // exactly 3.5 left
        {0.25, "3 s.", engine::Color::red, 2, 1},
        {0.75, "2 s.", engine::Color::red, 2, 2},     // exactly 2.5 left
        {1.5, "1 s.", engine::Color::red, 2, 3},
    };
    for (const Step& s : steps) {
        engine_.Step(s.dt);
        EXPECT_EQ(c_->TempsMax->text, s.label) << c_->Timer;
        EXPECT_EQ(c_->TempsMax->color, s.color) << c_->Timer;
        EXPECT_EQ(Sounds(10), s.orange) << c_->Timer;
        EXPECT_EQ(Sounds(11), s.red) << c_->Timer;
        EXPECT_EQ(Sounds(12), 0u);
        EXPECT_EQ(endTurns_, 0);
    }
    // This step takes the timer from 1 to 0. Nothing holds the gate, so the turn ends within the
    // same step as the sound.
    engine_.Step(1.0);
    EXPECT_EQ(Sounds(12), 1u);
    EXPECT_EQ(endTurns_, 1);
    EXPECT_FALSE(c_->TimerActif);
    EXPECT_FALSE(Shown("Plaque/Temps"));
    // The computer's turn has no timer.
    Frames(600);
    EXPECT_EQ(endTurns_, 1);
}

TEST_F(UICompteurTourTest, TheTimerRestartsInFullWhenTheAnnouncementCloses) {
    Start({.temps = true, .temps_s = 20, .annonce = 2.0f});
    ASSERT_TRUE(Shown("Annonce"));
    engine_.Step(1.5);
    // The timer already runs behind the announcement: 20 less 1.5. The closing then sets it back
    // to 20, so the player does not pay for the time spent reading.
    EXPECT_FLOAT_EQ(c_->Timer, 18.5f);
    engine_.Step(1.0);
    engine_.Step(0.25);
    EXPECT_FALSE(Shown("Annonce"));
    // No turn has ended yet; the closed announcement already holds the number for its next
    // showing.
    EXPECT_EQ(c_->NumeroTourAnnonce->text, "2");
    EXPECT_FLOAT_EQ(c_->Timer, 20.0f);
    engine_.Step(0.25);
    EXPECT_FLOAT_EQ(c_->Timer, 19.75f);
}

// After the time runs out with the gate held, one request waits: the gate's release ends the turn once, a
// turn ended by hand or a battle that ends drops it.
TEST_F(UICompteurTourTest, ExpiryWithTheGateHeldEndsTheTurnOnceAndOnlyWhenStillDue) {
    enum class Then { Release, EndByHand, GameOver };
    struct Case {
        Then then;
        int endTurns;
    } cases[] = {{Then::Release, 1}, {Then::EndByHand, 1}, {Then::GameOver, 0}};
    for (const Case& c : cases) {
        Start({.temps = true, .temps_s = 5, .annonce = 0.0f});
        Frames(1);
        // The gate has to be held before the time runs out, or the step below would end the turn
        // at once.
        TurnControl::ActionCommenced();
        engine_.Step(5.0);
        EXPECT_EQ(Sounds(12), 1u);
        // Another 1.5 seconds pass at zero in small steps, to show that neither the sound nor the
        // end of turn repeats while the request waits.
        for (int i = 0; i < 30; ++i) engine_.Step(0.05);
        EXPECT_EQ(endTurns_, 0) << "the request waits for the gate";
        if (c.then == Then::EndByHand) GameControl::EndTurn();
        if (c.then == Then::GameOver) GameControl::GameOver(1);
        TurnControl::ActionCompleted(0.0f);
        // The condition never holds, so the run is not cut short and a late second end of turn
        // would be counted.
        RunUntil([] { return false; }, 120);
        EXPECT_EQ(endTurns_, c.endTurns) << static_cast<int>(c.then);
        EXPECT_EQ(Sounds(12), 1u);

        engine::Scene::Current()->UnloadAll();
        ResetBattleStatics();
        audio_.Clear();
        endTurns_ = 0;
    }
}

TEST_F(UICompteurTourTest, GameOverHidesTheCounterAndStopsTheTimer) {
    Start({.tours = true, .temps = true, .annonce = 0.0f});
    // These frames let the announcement of zero length close and the timer start, so that the end
    // of the battle has something to stop.
    Frames(2);
    GameControl::GameOver(0);
    Frames(1);
    EXPECT_FALSE(Shown("Numero"));
    EXPECT_FALSE(Shown("Max"));
    EXPECT_FALSE(Shown("Plaque/Temps"));
    EXPECT_FALSE(Shown("TourEnnemi"));
    EXPECT_FALSE(c_->TimerActif);
}

}  // namespace
