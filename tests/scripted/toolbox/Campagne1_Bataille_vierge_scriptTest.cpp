// The blank battle script on a small hex battle: the opening, the standard player turn start, the end of
// a battle and the unit-death step.
#include <gtest/gtest.h>

#include "platform/Animator.h"
#include "scripted/KitBattleFixture.h"
#include "scripted/toolbox/Campagne1_Bataille_vierge_script.h"

namespace kit_test {
namespace {

// Steps a battle scene in hundredths of a second and checks what the script has done by then. The
// listeners added in the constructor gather game starts and winners in shared members, which the
// tests compare after a chosen stretch of time. Most timing checks come in pairs, one just before
// the expected moment and one just after it.
class BlankScriptTest : public KitBattleTest {
  protected:
    explicit BlankScriptTest(const char* scene = "HookBattle") : KitBattleTest(scene) {
        GameControl::onGameStartE.Add(Probe(), [this] { ++starts_; });
        GameControl::onGameOverE.Add(Probe(), [this](int w) { winners_.push_back(w); });
        script_ = engine::SceneObject::Find("Vyrn_HexGrid")->GetComponent<Campagne1_Bataille_vierge_script>();
    }
    // Runs frames of 1/100 s until the player's turn begins; false when it does not within the budget.
    bool UntilPlayerTurnBegins(double budget = 5) {
        bool begun = false;
        // The listener captures a local by reference, so it has to be removed before the function
        // returns. The loop stops on the very frame that raises the event, so a caller can time
        // what follows from the start of the turn.
        TurnControl::onDebutDuTourE.Add(Probe(), [&begun] { begun = begun || FactionManager::IsPlayerTurn(); });
        for (int i = 0; i < static_cast<int>(budget * 100) && !begun; ++i) Step(1, 0.01);
        TurnControl::onDebutDuTourE.Remove(Probe());
        return begun;
    }

    Campagne1_Bataille_vierge_script* script_ = nullptr;
    int starts_ = 0;
    std::vector<int> winners_;
};

TEST_F(BlankScriptTest, TheOpeningStartsPlayOnceAndFadesTheBlackScreenAfterASecond) {
    engine::Animator* screen = sb_->MonEcranNoir->GetComponent<engine::Animator>();
    sb_->EcranNoir(true);
    Seconds(0.5);
    EXPECT_EQ(screen->currentStateName(), "Animation_MonEcranNoir_Apparition");
    // 0.5 s and 0.6 s make 1.1 s, just past the second for which the black screen holds.
    Seconds(0.6);
    EXPECT_EQ(screen->currentStateName(), "Animation_MonEcranNoir_Disparition");
    Seconds(5);
    EXPECT_EQ(starts_, 1);
    EXPECT_EQ(GameControl::GetGamePhase(), _GamePhase::Play);
}

class BlankDeploymentTest : public BlankScriptTest {
  protected:
    BlankDeploymentTest() : BlankScriptTest("HookDeploy") {}
};

TEST_F(BlankDeploymentTest, WithManualDeploymentTheOpeningWaitsForTheDeploymentToEnd) {
    Seconds(1);
    ASSERT_EQ(GameControl::GetGamePhase(), _GamePhase::UnitDeployment);
    Seconds(3);
    EXPECT_EQ(starts_, 0);
    FactionManager::AutoDeployCurrentFaction();
    FactionManager::CompleteDeployment();
    Seconds(5);
    EXPECT_EQ(starts_, 1);
    EXPECT_EQ(GameControl::GetGamePhase(), _GamePhase::Play);
}

TEST_F(BlankScriptTest, ThePlayerMayActTwoPointSixSecondsIntoHisTurnAndOnlyHisTurnsAreCounted) {
    ASSERT_TRUE(UntilPlayerTurnBegins());
    EXPECT_EQ(script_->TourCourant, 1);
    EXPECT_TRUE(CameraControl::CameraOccupe);
    Seconds(2.5);
    EXPECT_FALSE(TurnControl::ClearToProceed());
    // 2.5 s and 0.15 s make 2.65 s, so the two checks enclose the 2.6 s mark.
    Seconds(0.15);
    EXPECT_TRUE(TurnControl::ClearToProceed());
    EXPECT_FALSE(CameraControl::CameraOccupe);
    EXPECT_TRUE(sb_->PanelAdvisorGlobal->activeSelf());
    // The computer's turn counts nothing; the next player turn is the second.
    GameControl::EndTurn();
    EXPECT_EQ(script_->TourCourant, 1);
    // The computer plays its whole turn first, hence a budget of 60 s, or 6000 frames, instead of
    // the default 5.
    ASSERT_TRUE(UntilPlayerTurnBegins(60));
    EXPECT_EQ(script_->TourCourant, 2);
}

TEST_F(BlankScriptTest, TheEndOfAFactionEndsTheBattleAtOnceEitherWay) {
    Seconds(4);
    // The second pass raises the event with the other winner, and the list must still hold the
    // single 1 from the first pass.
    for (const int winner : {1, 0}) {
        FactionManager::onFINE.Raise(winner);
        // The first winner stands.
        EXPECT_EQ(winners_, std::vector<int>{1});
        EXPECT_EQ(GameControl::GetGamePhase(), _GamePhase::Over);
    }
}

TEST_F(BlankScriptTest, TheEndOfTheComputersSideIsAVictory) {
    Seconds(4);
    for (Unit* u : UnitsOf(1)) u->ApplyDamage(u->HP + 100, false);
    EXPECT_EQ(winners_, std::vector<int>{0});
}

TEST_F(BlankScriptTest, AHerosDeathLosesTheBattleThreeSecondsLaterWithUnitsLeftAndOnce) {
    Seconds(4);
    Unit* hero = sb_->SpawnUnite(engine::TemplateRef{"Units/HeroCendor"}, T(3, 2), 0, 0);
    Unit* second = sb_->SpawnUnite(engine::TemplateRef{"Units/HighPriestess"}, T(3, 3), 0, 0);
    Step(1);
    ASSERT_EQ(hero->unitName, Localisation::Ltxt[309]);
    hero->ApplyDamage(100, false);
    Seconds(1);
    second->ApplyDamage(100, false);
    // This is 2.9 s after the hero's death but only 1.9 s after the second one. The next 0.2 s
    // reaches 3.1 s, so a defeat there shows that the later death did not restart the delay.
    Seconds(1.9);
    EXPECT_TRUE(winners_.empty());
    Seconds(0.2);
    EXPECT_EQ(winners_, std::vector<int>{1});
    EXPECT_FALSE(UnitsOf(0).empty());
    // By now 4.1 s have passed since the second death, long enough for a delay of its own to have
    // reported another defeat.
    Seconds(2);
    EXPECT_EQ(winners_, std::vector<int>{1});
}

}  // namespace
}  // namespace kit_test
