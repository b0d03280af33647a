// The war machine: its shot on every kind of tile, the gate and busy camera it holds, reloading, its
// texts and button, arming through the target mode, and the blast of exploding units.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/Localisation.h"
#include "platform/Log.h"
#include "platform/SceneLoader.h"
#include "platform/ui/RectTransform.h"
#include "platform/services/GameServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scripted/SupportBatailles.h"
#include "support/ScopedUserData.h"
#include "support/TestAssets.h"
#include "units/CombatFixture.h"
#include "units/Machines_De_Guerre.h"

namespace battle_test {
namespace {

// Fixture for the tests of one machine on the battle board. A test first calls Duel() for the
// board and its two units p_ and c_, then MakeMachine() for a configured machine, and then drives
// it by direct calls and simulated time. Tests that loop over cases rebuild the world in each
// pass, so they have to empty scenery_ and the static battle state themselves.
class WarMachineTest : public CombatTest {
  protected:
    // The sign-in is made through static calls and so belongs to no fixture object. Signing out
    // here also covers a test that an ASSERT has ended early, and keeps the signed-in state from
    // reaching the next test.
    ~WarMachineTest() override { engine::GameServices::SignOutLocal(); }

    // Ballista (0: 6 damage, no area) and catapult (1: 8, 5 around, area 1); reloads of 0 unless set.
    Machines_De_Guerre* MakeMachine(Machines_De_Guerre::EnumMachine kind, std::vector<int> reloads = {0, 0},
                                    bool scenery = true) {
        // The grid is used without a null check, so the board has to be in place before this
        // helper is called; the tests call Duel() first.
        engine::SceneObject* grid = engine::SceneObject::Find("Vyrn_HexGrid");
        // One SupportBatailles on the grid is enough, so a grid that already carries one is left
        // as it is.
        if (!grid->GetComponent<SupportBatailles>()) grid->AddComponent<SupportBatailles>();
        engine::SceneObject* o = engine::CreateObject("Machines", &grid->transform());
        // The object stays inactive until the fields below are filled, so the component is
        // switched on with its lists and widgets in place. On an active object it would start with
        // nothing set, which is the case that the test without a toolbox builds on purpose.
        o->SetActive(false);
        Machines_De_Guerre* m = o->AddComponent<Machines_De_Guerre>();
        m->MaMachine = kind;
        // The lists from here to MonDelai run in parallel, with the machine's type as the index:
        // entry 0 is the ballista and entry 1 the catapult. Names and Desps hold text slots, so
        // type 1 is named by slot 501 and described by slot 502. A further type needs an entry in
        // each of them.
        m->Names = {503, 501};
        m->Desps = {504, 502};
        m->Icones = {"Baliste", "Catapulte"};
        m->ImagesFond = {"FondBaliste", "FondCatapulte"};
        m->AOE = {0, 1};
        m->Cooldowns = reloads;
        // With -1 the tooltip leaves its line about the maximum empty; with 3 it reads "Max : 3".
        m->NbrUtilisations = {-1, 3};
        m->DG = {6, 8};
        m->DGperif = {0, 5};
        // Seconds before the damage, to which MonDelai adds its own: 0.5 + 0 = 0.5 for the
        // ballista and 0.5 + 0.25 = 0.75 for the catapult. The run times in the tests are chosen
        // around these two sums.
        m->MonAttente = {0.5f, 0.5f};
        m->MonDelai = {0, 0.25f};
        m->DestructionDecors = scenery;
        auto child = [o](const char* name) { return engine::CreateObject(name, &o->transform()); };
        engine::SceneObject* b = child("Bouton");
        b->AddComponent<engine::RectTransform>();
        m->MonBouton = b->AddComponent<engine::Button>();
        // The icon is an object of its own below the button, so it can be hidden during a reload
        // while the button stays visible.
        m->imageIcon = engine::CreateObject("Icone", &b->transform())->AddComponent<engine::Image>();
        m->coolDown = child("CoolDown")->AddComponent<engine::Text>();
        m->tooltipObj = child("Tooltip");
        m->lbTooltipName = child("Name")->AddComponent<engine::Text>();
        m->lbTooltipDesp = child("Desp")->AddComponent<engine::Text>();
        m->lbTooltipMaxUtil = child("MaxUtil")->AddComponent<engine::Text>();
        m->lbTooltipCooldown = child("Cooldown")->AddComponent<engine::Text>();
        m->lbTooltipvignette = child("Vignette")->AddComponent<engine::Image>();
        m->ImageFond = child("Fond")->AddComponent<engine::Image>();
        m->PanelMachinedeGuerre = child("Panel");
        // The panel starts hidden, so a test that finds it active knows that arming has opened it.
        m->PanelMachinedeGuerre->SetActive(false);
        m->BoutonCancel = child("Cancel");
        // From here on the component is live, and the fields it needs at its start must already be
        // set above.
        o->SetActive(true);
        // One frame passes before the machine is handed out, so that a test does not read it
        // halfway through its start.
        Frames(1);
        return m;
    }

    void RecordScenery() {
        // Tiles are appended in the order of the reports and a repeated report is kept, so
        // comparing the size or the whole list also catches a tile that is cleared twice. The
        // callback holds the fixture's own pointer and is registered under Probe().
        SupportBatailles::onDestructionE.Add(Probe(), [this](Tile* t) { scenery_.push_back(t); });
    }

    // Fires at the tile and runs until the damage has landed.
    void Fire(Machines_De_Guerre* m, Tile* tile) {
        // Calling the callback directly skips the button and the target mode, so a shot can be
        // tested on any tile and in either side's turn.
        m->MonCallBack(tile);
        // Twice the longest wait of the two machines, which is the catapult's 0.75 seconds.
        RunFor(1.5);
    }

    // Waits for the change of side and also for the action gate to be clear, so the next step does
    // not start in the middle of a turn change. A failed ASSERT leaves this helper but not the
    // test that called it, whose later checks then fail as well.
    void EndPlayerTurn() {
        GameControl::EndTurn();
        ASSERT_TRUE(RunUntil([] { return !FactionManager::IsPlayerTurn() && TurnControl::ClearToProceed(); }));
    }
    // The counterpart for the computer's turn: it may be called once EndPlayerTurn() has passed
    // the move to the computer, and returns when the player is on move again.
    void EndComputerTurn() {
        GameControl::EndTurn();
        ASSERT_TRUE(RunUntil([] { return FactionManager::IsPlayerTurn() && TurnControl::ClearToProceed(); }));
    }

    // A second computer unit next to the first one.
    Unit* SecondComputerUnit(int c, int d, const std::string& tmpl = "Units/SkirmisherOrc") {
        engine::SceneObject* o = engine::Instantiate(tmpl);
        Unit* u = o->GetComponent<Unit>();
        // The unit gets its tile before it joins faction 1, the computer's, so it is on the board
        // from the moment it counts as a member.
        u->SetNewTile(At(c, d));
        FactionManager::InsertUnit(u, 1);
        Frames(1);
        return u;
    }

    // Raw pointers to tiles of the current board. They go stale when the scene is unloaded, so the
    // looping tests clear the list before that.
    std::vector<Tile*> scenery_;
};

// Goes through what can stand on the target tile with the same ballista shot, each time on a new
// board. Both units' Hit Points are compared in every case, so damage to a unit that was not aimed
// at would show too.
TEST_F(WarMachineTest, AShotHurtsComputerUnitsOnlyAndClearsTheSceneryOfEmptyTiles) {
    struct Case {
        const char* name;
        bool playerOnTarget;
        bool computerOnTarget;
        bool scenery;
    };
    // The last two cases differ only in the machine's DestructionDecors switch, which proves that
    // the switch, and not the empty tile alone, decides whether scenery goes.
    const Case cases[] = {
        {"computer unit", false, true, true},
        {"player unit", true, false, true},
        {"empty tile", false, false, true},
        {"empty tile, scenery kept", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Duel();
        // Both units start away from (3, 3), so the target is empty unless the case moves one of
        // them there.
        Place(p_, 1, 1);
        Place(c_, 5, 4);
        if (c.playerOnTarget) Place(p_, 3, 3);
        if (c.computerOnTarget) Place(c_, 3, 3);
        Machines_De_Guerre* m = MakeMachine(Machines_De_Guerre::EnumMachine::baliste, {0, 0}, c.scenery);
        RecordScenery();
        // Read after the units are placed and just before the shot, so the differences below come
        // from the shot alone.
        const float pHP = p_->HP;
        const float cHP = c_->HP;
        Fire(m, At(3, 3));
        EXPECT_FLOAT_EQ(p_->HP, pHP);
        // 6 is DG[0], the ballista's direct damage.
        EXPECT_FLOAT_EQ(c_->HP, c.computerOnTarget ? cHP - 6 : cHP);
        // Scenery goes only if nobody stands on the tile and the machine may destroy it. A
        // player's unit blocks this as well, although it takes no damage.
        const bool cleared = !c.playerOnTarget && !c.computerOnTarget && c.scenery;
        // The ballista has no area, so a cleared shot reports exactly the target, once, and in the
        // other cases the list must stay empty.
        EXPECT_EQ(scenery_, cleared ? std::vector<Tile*>{At(3, 3)} : std::vector<Tile*>{});
        // Emptied while the tiles still exist, and so that the next case starts its own list.
        scenery_.clear();
        // The next pass builds a second world within the same test. Without the unload and the two
        // resets, Find could return the old grid, and units or turn state of this case would leak
        // into the next one.
        engine::Scene::Current()->UnloadAll(true);
        ResetBattleStatics();
        ResetCombatStatics();
    }
}

// Fires the catapult at an empty tile with one unit of each side beside it and one more computer
// unit two tiles away. Both passes expect the same result, so an area of 3 must not reach further
// than an area of 1.
TEST_F(WarMachineTest, AnAreaHitsOnlyTheAdjacentTilesWhateverItsSize) {
    for (int area : {1, 3}) {
        SCOPED_TRACE(area);
        Duel();
        Place(p_, 3, 2);  // a neighbour: the player's own unit is spared
        Place(c_, 4, 3);  // a neighbour
        Unit* far = SecondComputerUnit(5, 3);  // two tiles away
        Machines_De_Guerre* m = MakeMachine(Machines_De_Guerre::EnumMachine::catapulte);
        // Changed on the finished machine, after its start, so the shot has to work with the value
        // the list holds now.
        m->AOE[1] = area;
        RecordScenery();
        const float pHP = p_->HP;
        const float cHP = c_->HP;
        const float farHP = far->HP;
        Fire(m, At(3, 3));
        EXPECT_FLOAT_EQ(p_->HP, pHP);
        // 5 is DGperif[1], the damage beside the target. The direct 8 hits nobody here, since the
        // target tile is empty.
        EXPECT_FLOAT_EQ(c_->HP, cHP - 5);
        EXPECT_FLOAT_EQ(far->HP, farHP);
        // The target and its empty neighbours lose their scenery.
        std::size_t emptyNeighbours = 0;
        // Counted after the shot, so the sum fits only while the units beside the target still
        // hold their tiles. With six neighbours and two of them occupied, 4 are empty, and the
        // target makes 5 reports.
        for (const auto& n : At(3, 3)->GetNeighbourList(false))
            if (!n->unit) ++emptyNeighbours;
        EXPECT_EQ(scenery_.size(), emptyNeighbours + 1);
        scenery_.clear();
        engine::Scene::Current()->UnloadAll(true);
        ResetBattleStatics();
        ResetCombatStatics();
    }
}

// Checks the state on both sides of the damage, which a catapult deals 0.5 + 0.25 = 0.75 seconds
// after the tile is chosen.
TEST_F(WarMachineTest, TheGateAndTheCameraAreHeldFromTheChoiceOfTheTileToTheDamage) {
    Duel();
    Place(c_, 3, 3);
    Machines_De_Guerre* m = MakeMachine(Machines_De_Guerre::EnumMachine::catapulte);
    const float hp = c_->HP;
    // Called without Fire(), which would run past the damage and hide the time in between.
    m->MonCallBack(At(3, 3));
    // The gate is a count of running actions, so 1 means that the shot holds it once and nothing
    // else does.
    EXPECT_EQ(TurnControl::actionInProgress, 1);
    EXPECT_TRUE(CameraControl::CameraOccupe);
    // 0.7 seconds is still short of 0.75: no damage yet, and the gate must still be held.
    RunFor(0.7);
    EXPECT_FLOAT_EQ(c_->HP, hp);
    EXPECT_EQ(TurnControl::actionInProgress, 1);
    // Now 0.8 seconds have passed in all, so the shot has landed. Gate and camera must be free by
    // then, or the turn could not go on.
    RunFor(0.1);
    EXPECT_FLOAT_EQ(c_->HP, hp - 8);
    EXPECT_EQ(TurnControl::actionInProgress, 0);
    EXPECT_FALSE(CameraControl::CameraOccupe);
}

// Follows one ballista reload of 2 through the turns, then a reload of 0, then a change of type
// during a reload. The three parts share one machine and one battle, so each part starts on the
// side to move that the part before has left.
TEST_F(WarMachineTest, ReloadCountsThePlayersTurnsAndChangeTypeMakesEveryTypeReady) {
    Duel();
    // A reload of 2 on the ballista: the text shows 2 after the shot, 1 after the player's turn,
    // still 1 after the computer's turn, and nothing after the player's second turn, when the
    // machine is ready.
    Machines_De_Guerre* m = MakeMachine(Machines_De_Guerre::EnumMachine::baliste, {2, 0});
    EXPECT_TRUE(m->MonBouton->interactable());
    Fire(m, At(4, 4));
    EXPECT_FALSE(m->MonBouton->interactable());
    EXPECT_EQ(m->coolDown->text, "2");
    // The icon gives way to the number during the reload and comes back when the machine is ready.
    EXPECT_FALSE(m->imageIcon->object()->activeSelf());
    EndPlayerTurn();
    EXPECT_EQ(m->coolDown->text, "1");
    EndComputerTurn();
    // The end of the computer's turn must not count. If both sides counted, a reload of 2 would be
    // over after a single round.
    EXPECT_EQ(m->coolDown->text, "1");
    EXPECT_FALSE(m->Dispo[0]);
    EndPlayerTurn();
    EXPECT_TRUE(m->Dispo[0]);
    EXPECT_EQ(m->coolDown->text, "");
    EXPECT_TRUE(m->imageIcon->object()->activeSelf());

    // A reload of 0: one shot a turn, ready again from the next turn.
    m->ChangeType(1);
    EXPECT_TRUE(m->Dispo[1]);
    Fire(m, At(4, 4));
    EXPECT_FALSE(m->Dispo[1]);
    // The type is not ready, yet no number is shown, because the turns left are 0. An empty text
    // therefore does not mean that the machine can fire.
    EXPECT_EQ(m->coolDown->text, "");
    // The computer is on move here, since the first part ended with a player's turn, so its turn
    // has to end first. The player's turn that follows then makes the machine ready.
    EndComputerTurn();
    EndPlayerTurn();
    EXPECT_TRUE(m->Dispo[1]);

    // Changing the type during a reload makes every type ready at once.
    m->Cooldowns = {3, 3};
    // Called directly so that the shot is still under way when the type changes. Readiness is lost
    // at the choice of the tile and not at the damage, as the next check shows.
    m->MonCallBack(At(4, 4));
    EXPECT_FALSE(m->Dispo[1]);
    m->ChangeType(0);
    EXPECT_TRUE(m->Dispo[0]);
    EXPECT_TRUE(m->Dispo[1]);
    // The running counters are set to 0 for both types, not just for the one that is chosen.
    EXPECT_EQ(m->CooldownsCourant, (std::vector<int>{0, 0}));
    // Lets the shot that is still under way finish before the test ends and its board is taken
    // down.
    RunFor(1.5);
}

// Replaces five text slots with short words of its own, so that the expected strings do not depend
// on the wording of a language table. This has to happen before the machine is made, since it
// fills its labels during its start.
TEST_F(WarMachineTest, TheTooltipShowsTheTypesTextsAndTheButtonItsState) {
    Localisation::Ltxt.Set(10, "Max");
    Localisation::Ltxt.Set(65, "Reload");
    Localisation::Ltxt.Set(21, "turn");
    Localisation::Ltxt.Set(501, "Catapult");
    Localisation::Ltxt.Set(502, "Throws rocks");
    Duel();
    Machines_De_Guerre* m = MakeMachine(Machines_De_Guerre::EnumMachine::catapulte, {0, 2});
    // The kind catapulte leads to type 1, the index into the parallel lists; each of the texts and
    // images below comes from entry 1.
    EXPECT_EQ(m->TypeMachine, 1);
    EXPECT_EQ(m->lbTooltipName->text, "Catapult");
    EXPECT_EQ(m->lbTooltipDesp->text, "Throws rocks");
    // Slot 10 followed by NbrUtilisations[1], which is 3.
    EXPECT_EQ(m->lbTooltipMaxUtil->text, "Max : 3");
    // Slot 65, then Cooldowns[1], which is 2, then slot 21 with "(s)" added by the machine.
    EXPECT_EQ(m->lbTooltipCooldown->text, "Reload : 2 turn(s)");
    EXPECT_EQ(m->lbTooltipvignette->sprite, "Catapulte");
    EXPECT_EQ(m->ImageFond->sprite, "FondCatapulte");
    EXPECT_EQ(m->imageIcon->sprite, "Catapulte");
    // MakeMachine() leaves the tooltip object active, so the machine itself must have hidden it at
    // its start.
    EXPECT_FALSE(m->tooltipObj->activeSelf());
    m->OnHoverAbilityButton();
    EXPECT_TRUE(m->tooltipObj->activeSelf());
    m->OnExitHoverAbilityButton();
    EXPECT_FALSE(m->tooltipObj->activeSelf());
    m->ChangeType(0);
    // The ballista's NbrUtilisations is -1, so the text of the catapult has to be removed and not
    // left standing.
    EXPECT_EQ(m->lbTooltipMaxUtil->text, "");
    // MakeMachine() leaves this button active too, so the machine must have hidden it by now.
    EXPECT_FALSE(m->BoutonCancel->activeSelf());
    // The text list is static and outlives the test, so the language is loaded again to put its
    // own texts back into the slots that were changed.
    Localisation::ChargementLangue();
}

// Goes the way a player does: button, target mode, then a press on a tile. It arms twice, first to
// cancel and then to fire.
TEST_F(WarMachineTest, ArmingAimsThroughTheTargetModeAndFiresOnlyWhenThePlayerMayAct) {
    Duel();
    Place(c_, 3, 3);
    Machines_De_Guerre* m = MakeMachine(Machines_De_Guerre::EnumMachine::baliste);
    m->OnAbilityButton();
    EXPECT_TRUE(m->EtatBouton);
    EXPECT_TRUE(gm_->targetMode);
    EXPECT_TRUE(m->PanelMachinedeGuerre->activeSelf());
    EXPECT_TRUE(m->BoutonCancel->activeSelf());
    // The armed button is drawn at 1.2 times its size, and cancelling has to bring it back to
    // exactly 1.
    EXPECT_FLOAT_EQ(m->MonBouton->transform().localScale().x, 1.2f);
    // Cancelling must undo each sign of the armed state that is checked here, or the second arming
    // below would not start from a clean state.
    m->CancelTir();
    EXPECT_FALSE(gm_->targetMode);
    EXPECT_FALSE(m->EtatBouton);
    EXPECT_FALSE(m->BoutonCancel->activeSelf());
    EXPECT_FLOAT_EQ(m->MonBouton->transform().localScale().x, 1.0f);

    const float hp = c_->HP;
    m->OnAbilityButton();
    // Raises the gate by hand, as a running action would. The press that follows must neither fire
    // nor disarm the machine.
    TurnControl::ActionCommenced();  // something else is going on: the press waits
    GridManager::OnTileCursorDown(At(3, 3));
    EXPECT_TRUE(m->EtatBouton);
    // Lowers the gate again. It has to match the ActionCommenced() above, or the same press would
    // be refused once more.
    TurnControl::ActionCompleted(0);
    GridManager::OnTileCursorDown(At(3, 3));
    // The machine is disarmed at the press itself, half a second before the ballista's damage, so
    // a second press cannot fire the same shot again.
    EXPECT_FALSE(m->EtatBouton);
    EXPECT_FALSE(gm_->targetMode);
    EXPECT_FALSE(m->PanelMachinedeGuerre->activeSelf());
    // One second is enough for the ballista's wait of 0.5 seconds. The loss of 6 and not 12 also
    // shows that the refused press was not kept for later.
    RunFor(1);
    EXPECT_FLOAT_EQ(c_->HP, hp - 6);
}

// Shows that the blast depends neither on a configured machine nor on a SupportBatailles
// component, and that one explosion can set off another. The object is created active and with no
// field set, unlike the one from MakeMachine().
TEST_F(WarMachineTest, WithoutMachineAndWithoutToolboxExplodingUnitsStillBlastTheirNeighbours) {
    Duel("Units/Militiaman", "Units/ExplosiveGoblin");
    // The capture has to exist before the component is added, as the expected line is logged
    // during AddComponent.
    engine::LogCapture cap;
    engine::SceneObject* o = engine::CreateObject("Machines");
    Machines_De_Guerre* m = o->AddComponent<Machines_De_Guerre>();
    // Exactly one line: the incomplete set-up is reported once, and not once for every missing
    // field.
    EXPECT_EQ(cap.Lines().size(), 1u);
    Frames(1);
    // -1 stands for no type, so it must not be used as an index into the type lists.
    EXPECT_EQ(m->TypeMachine, -1);
    Place(c_, 3, 3);
    Place(p_, 3, 2);
    Unit* other = SecondComputerUnit(4, 3);
    Unit* bomb2 = SecondComputerUnit(2, 3, "Units/ExplosiveGoblin");
    // Just as much as the first blast takes, so 8 - 8 = 0 kills the second bomb by the blast
    // alone.
    bomb2->HP = 8;
    Unit* next = SecondComputerUnit(2, 4);  // beside the second bomb only
    const float pHP = p_->HP;
    const float oHP = other->HP;
    const float nHP = next->HP;
    // Far more than the unit's Hit Points, so that it dies at once and its death starts the
    // explosion.
    c_->ApplyDamage(1000, false);
    RunFor(1.4);
    EXPECT_FLOAT_EQ(p_->HP, pHP);  // the blast waits a second after the unit is gone
    // 1.6 seconds in all. The blast falls between 1.4 and 1.6 seconds after the kill, which leaves
    // room for the unit's removal before the wait of one second.
    RunFor(0.2);
    EXPECT_FLOAT_EQ(p_->HP, pHP - 8);
    EXPECT_FLOAT_EQ(other->HP, oHP - 8);
    EXPECT_TRUE(bomb2->IsDestroyed());
    // Not a neighbour of the first bomb, so it is still unhurt; its loss further down can come
    // only from the second one.
    EXPECT_FLOAT_EQ(next->HP, nHP);
    // The second bomb goes off in turn, a second after it has left the board.
    RunFor(1.6);
    EXPECT_FLOAT_EQ(next->HP, nHP - 8);
    // Still a loss of 8 and not 16: the first blast is not repeated, and the second one does not
    // reach this unit.
    EXPECT_FLOAT_EQ(p_->HP, pHP - 8);
}

// Kills a computer unit by a blast in an ordinary battle and then in the eighth story battle, and
// compares the achievement with the flag of the pass.
TEST_F(WarMachineTest, TheBlastUnlocksItsAchievementOnlyInTheEighthStoryBattle) {
    // An achievement needs a signed-in player. The fixture's destructor signs out again, also
    // after a failed ASSERT.
    engine::GameServices::SignInLocal();
    for (bool battle8 : {false, true}) {
        SCOPED_TRACE(battle8);
        // New user data for each pass, released at its end, so that neither pass sees what the
        // other has stored.
        testing_support::ScopedUserData data;
        if (battle8) {
            // The test's asset directory is needed for loading the scene alone, so it lasts to the
            // end of this block and is gone before Duel() loads its units.
            testing_support::ScopedAssetDir dir(testing_support::EngineTestData());
            ASSERT_TRUE(engine_.scenes().LoadNow("Campagne1_Bataille_8"));
        }
        Duel("Units/Militiaman", "Units/ExplosiveGoblin");
        // A machine without a type: the blast and its achievement need the component, but no
        // ballista or catapult.
        MakeMachine(Machines_De_Guerre::EnumMachine::rien);
        Place(c_, 3, 3);
        // A reference, as the killed unit's object is gone by the time it is looked at.
        engine::Ref<Unit> weak = SecondComputerUnit(4, 3);
        // Equal to the blast's damage of 8, so the neighbour is killed by the explosion and not
        // just hurt by it.
        weak->HP = 8;
        c_->ApplyDamage(1000, false);
        // Longer than the 1.6 seconds within which a blast has landed, so the killed neighbour has
        // time to be removed as well.
        RunFor(2);
        // The reference turns empty once the unit is destroyed. This makes sure that there was a
        // victim in both passes, so a missing achievement in the first is not due to a blast that
        // failed to kill.
        EXPECT_FALSE(weak);
        EXPECT_EQ(engine::GameServices::IsAchievementUnlocked("NORVANE_ACHIEVEMENT_43"), battle8);
        engine::Scene::Current()->UnloadAll(true);
        ResetBattleStatics();
        ResetCombatStatics();
    }
}

}  // namespace
}  // namespace battle_test
