// Story battle 3 on its real scene: what the ends of moves and teleports set off and in what order, the
// door, the reinforcements, the crate ballistas, the valves and the flood, the achievement of the closed
// door, and the defeats. The gate count is read once every event is over.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/board/Tile.h"
#include "battle/camera/CameraControl.h"
#include "foundation/SolidPlayerPrefs.h"
#include "platform/Input.h"
#include "platform/InputFeed.h"
#include "platform/ui/Text.h"
#include "scripted/battles/Campagne1_Bataille_3_script.h"
#include "scripted/battles/StoryBattleFixture.h"
#include "support/LogLines.h"
#include "support/RunProcess.h"
#include "support/TestAssets.h"
#include "text/TextSlots.h"
#include "units/AbilityManagerUnit.h"
#include "units/TemplateIds.h"

namespace story_test {
namespace {

// The template number of the reinforcements' orcs.
constexpr int kOrcMarteau = 40;

// Helpers for driving the battle through its events. EndOn puts a unit on a tile and raises the
// event the script reacts to, NextTurn goes to the following turn, and Settle waits for the gate
// to come free, after which the tests read the hold count.
class Bataille3Test : public StoryBattleTest<Campagne1_Bataille_3_script> {
  protected:
    Bataille3Test() : StoryBattleTest("Campagne1_Bataille_3") {}

    // A unit of `faction` put on `tile`, whose move (or teleport) ends there.
    Unit* EndOn(int faction, Tile* tile, bool teleport = false) {
        // Takes the last unit of the side that is neither of the two heroes nor the first
        // ballista, because those have parts of their own in the script. While the list stays the
        // same, a second call moves the same unit again.
        Unit* u = nullptr;
        for (Unit* c : UnitsOf(faction))
            if (c != script_->Cendor.get() && c != script_->Pretresse.get() &&
                c != script_->MaPremiereBalliste.get())
                u = c;
        // An EXPECT with a return after it, because GoogleTest's ASSERT macros cannot be used in a
        // function that returns a value.
        EXPECT_NE(u, nullptr);
        if (!u) return nullptr;
        EXPECT_EQ(tile->unit, nullptr) << tile->object()->name();
        // Placed before the event is raised: the event carries the unit alone, so a listener has
        // to find the new tile through it.
        u->SetNewTile(tile);
        if (teleport)
            AbilityManagerUnit::onUnitFinDeTELEPORTATIONE.Raise(u);
        else
            Unit::onUnitFinDeMVTE.Raise(u);
        return u;
    }
    // Ends the player's turn and waits until the next one has begun and its events are over.
    void NextTurn() {
        // The count is copied before the turn ends, to wait for exactly one more; a result also
        // stops the wait. The events of the new turn may still be running on return, which is why
        // many tests read lines or call Settle next.
        const int t = script_->TourCourant;
        GameControl::EndTurn();
        ASSERT_TRUE(Until([&] { return script_->TourCourant == t + 1 || !winners_.empty(); }, 60));
    }
    void Settle(double limit = 15) { ASSERT_TRUE(Until([] { return Idle(); }, limit)); }
    // A hidden banner gives an empty string, so that a text left over from an earlier objective is
    // not taken for one on show.
    std::string Banner() const { return sb_->MaPhase->object()->activeSelf() ? sb_->MaPhase->text : ""; }
    static std::string Text(int slot) { return Localisation::Ltxt[slot]; }
    void Press(engine::KeyCode k) {
        engine::InputFeed::PressKey(k);
        engine_.Step(0.01);
        engine::InputFeed::ReleaseKey(k);
        engine_.Step(0.01);
    }
    // Keeps the log lines, so that a test can count how many times an event or the end of the
    // battle was logged.
    testing_support::LogLines log_;
};

// --- the ends of moves and teleports ---------------------------------------------------------------------

struct Declencheur {
    const char* name;
    int faction;
    // A negative x stands for the tile of Porte1_Trigger, and y is then not read.
    int x, y;
    bool teleport;
    // State put in place before the move, to reach the rules that depend on what has already been
    // set off.
    bool equipeCacheeAvant, renfortsAvant;
    // What comes of it.
    bool porte, clapetG, clapetD, equipeCachee, renforts;
    // Expected value after the move: 0 when the crate ballistas have become due, -1 when they have
    // not.
    int activebalistes;
};

class Bataille3DeclencheurTest : public Bataille3Test, public ::testing::WithParamInterface<Declencheur> {};

TEST_P(Bataille3DeclencheurTest, TheFirstRuleThatAppliesStartsItsEventAndNothingMore) {
    const Declencheur c = GetParam();
    Opening(5);
    // Written straight into the script, so that a case does not have to play the earlier events
    // first.
    script_->EquipeCachee = c.equipeCacheeAvant;
    script_->renforts = c.renfortsAvant;
    Tile* tile = c.x < 0 ? script_->Porte1_Trigger.get() : At(c.x, c.y);
    ASSERT_NE(tile, nullptr);
    EndOn(c.faction, tile, c.teleport);
    // The flags are read with no step after the event, so the rule has to set them while the event
    // is being raised; the staging that follows is left to Settle.
    EXPECT_EQ(script_->Porte1, c.porte);
    EXPECT_EQ(script_->ClapetG, c.clapetG);
    EXPECT_EQ(script_->ClapetD, c.clapetD);
    EXPECT_EQ(script_->EquipeCachee, c.equipeCachee);
    EXPECT_EQ(script_->renforts, c.renforts);
    // The announcement becomes due, at 0, only when this move set off the reinforcements. In
    // noCrateBallistasOnceReinforcementsCome they were already on, so it stays at -1.
    EXPECT_EQ(script_->annoncerenforts, c.renforts && !c.renfortsAvant ? 0 : -1);
    EXPECT_EQ(script_->Activebalistes, c.activebalistes);
    Settle();
    // Whatever the event took has to be given back: no hold left on the gate, and the camera free.
    EXPECT_EQ(TurnControl::actionInProgress, 0);
    EXPECT_FALSE(CameraControl::CameraOccupe);
    EXPECT_TRUE(winners_.empty());
}

// Pairs of cases show the order of the rules. On (6, 20) a player's unit brings out the hidden
// team first, and the reinforcements once that team is out. On (7, 12) it makes the crate
// ballistas due, unless the reinforcements are already on. The computer's units set off the door
// but neither the valve nor the area.
INSTANTIATE_TEST_SUITE_P(
    Tiles, Bataille3DeclencheurTest,
    ::testing::Values(
        // name, faction, tile (-1: the door trigger), teleport, hidden team / reinforcements set off before,
        // then door, left valve, right valve, hidden team, reinforcements, crate ballistas.
        Declencheur{"doorByAPlayer", 0, -1, 0, false, false, false, true, false, false, false, false, -1},
        Declencheur{"doorByTheComputer", 1, -1, 0, false, false, false, true, false, false, false, false, -1},
        Declencheur{"doorByATeleport", 0, -1, 0, true, false, false, true, false, false, false, false, -1},
        Declencheur{"leftValveByTeleport", 0, 4, 21, true, false, false, false, true, false, false, false, -1},
        Declencheur{"rightValveInTheReinforcementArea", 0, 18, 21, false, false, false, false, false, true, false,
                    false, -1},
        Declencheur{"valveByTheComputer", 1, 4, 21, false, false, false, false, false, false, false, false, -1},
        Declencheur{"hiddenTeamBeforeTheReinforcements", 0, 6, 20, false, false, false, false, false, false, true,
                    false, -1},
        Declencheur{"reinforcementsOnceTheTeamIsOut", 0, 6, 20, false, true, false, false, false, false, true, true,
                    -1},
        Declencheur{"reinforcementsByTeleport", 0, 16, 22, true, false, false, false, false, false, false, true, -1},
        Declencheur{"areaByTheComputer", 1, 6, 20, false, false, false, false, false, false, false, false, -1},
        Declencheur{"crateBallistas", 0, 7, 12, false, false, false, false, false, false, false, false, 0},
        Declencheur{"crateBallistasAfterTheTeam", 0, 6, 16, false, true, false, false, false, false, true, false, 0},
        Declencheur{"noCrateBallistasOnceReinforcementsCome", 0, 7, 12, false, false, true, false, false, false,
                    false, true, -1}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(Bataille3Test, TheDoorOpensItsTilesAndTheNextTurnStartsTheFirstBallistasLineThenItsBanner) {
    Opening(5);
    EXPECT_FALSE(script_->Porte1TileA->walkable);
    // A computer's unit opens the door here; the cases above show that either side can.
    EndOn(1, script_->Porte1_Trigger.get());
    EXPECT_FALSE(Idle());
    Seconds(2.0);
    EXPECT_FALSE(script_->HexClignoPorte1->activeSelf());
    Settle();
    EXPECT_TRUE(script_->Porte1TileA->walkable);
    EXPECT_TRUE(script_->Porte1TileB->walkable);
    EXPECT_EQ(script_->Porte1TileA->state, _TileState::Default);
    EXPECT_TRUE(script_->AttaquerMaBaliste);
    EXPECT_EQ(TurnControl::actionInProgress, 0);
    // A second unit on the trigger does nothing.
    Unit* second = nullptr;
    for (Unit* u : UnitsOf(0))
        if (u != script_->Cendor.get() && u != script_->Pretresse.get()) second = u;
    second->SetNewTile(At(10, 9));
    Unit::onUnitFinDeMVTE.Raise(second);
    // Read without a step: the first opening held the gate as soon as its event was raised, so a
    // second one would show here at once.
    EXPECT_TRUE(Idle());

    NextTurn();
    Seconds(2.1);
    EXPECT_TRUE(script_->SelectronMaPremiereBalliste->activeSelf());
    ReadLines(6, 6);
    Settle();
    EXPECT_FALSE(script_->AttaquerMaBaliste);
    // The objective's banner comes shortly after the gate is free, not together with it.
    Seconds(0.3);
    EXPECT_EQ(Banner(), Text(TextSlots::kObjectiveDestroyBallista));
    EXPECT_EQ(TurnControl::actionInProgress, 0);
}

// --- reinforcements --------------------------------------------------------------------------------------

TEST_F(Bataille3Test, ReinforcementsSetOffBehindAShutDoorAreAnnouncedOnTheTriggerAndComeOnceItOpens) {
    Opening(5);
    // This tile sets off the reinforcements without the hidden team having come out, as the case
    // reinforcementsByTeleport also shows.
    EndOn(0, At(16, 22));
    NextTurn();
    // The announcement: the camera on the door trigger, no orc, line 9.
    Seconds(4.1);
    EXPECT_NEAR(script_->MonCameraControl->transform().position().x, script_->Porte1_Trigger->GetPos().x, 0.05f);
    // Lines 6 to 8 have not come yet: they show before line 9.
    ReadLines(6, 9);
    Settle();
    // Goes from 0, due, to 1, made. The value has to hold, or the announcement would come again at
    // a later turn start.
    EXPECT_EQ(script_->annoncerenforts, 1);
    EXPECT_EQ(TurnControl::actionInProgress, 0);
    // Counts by template number on the computer's side; the comparison adds 0 or 1 for a unit.
    const auto orcs = [] {
        int n = 0;
        for (Unit* u : UnitsOf(1)) n += u->prefabID == kOrcMarteau;
        return n;
    };
    EXPECT_EQ(orcs(), 0);
    // Door open: from the next turn start on, two orcs at each, facing the town, and no second announcement.
    EndOn(0, script_->Porte1_Trigger.get());
    Settle();
    // Opening the door set this flag. Cleared by hand, it keeps the first ballista's line out of
    // the next turn start, so that the reinforcements are seen alone.
    script_->AttaquerMaBaliste = false;
    NextTurn();
    EXPECT_EQ(orcs(), 2);
    for (Unit* u : UnitsOf(1))
        if (u->prefabID == kOrcMarteau) {
            EXPECT_TRUE(u->trigger);
            // The arguments are columns 0 to 2, then rows 5 to 8, the same rectangle that the next
            // test fills tile by tile.
            EXPECT_TRUE(sb_->TileIncluse(u->tile.get(), 0, 2, 5, 8)) << u->tile->object()->name();
            EXPECT_NEAR(u->transform().eulerAngles().y, 90.0f, 0.5f);
        }
    Settle();
    // With the gate free and no dialogue on show, the opened door has not led to a second
    // announcement.
    EXPECT_FALSE(sb_->PanelStoryTelling->activeSelf());
    EXPECT_EQ(TurnControl::actionInProgress, 0);
}

TEST_F(Bataille3Test, TheAnnouncementWithTheDoorOpenLooksAtTheLastOrcAndAFullRectangleSkipsThem) {
    Opening(5);
    EndOn(0, script_->Porte1_Trigger.get());
    Settle();
    script_->AttaquerMaBaliste = false;
    // The lines before line 9 already read: the announcement shows line 9 alone.
    sb_->pointeurStoryTelling = 9;
    EndOn(0, At(16, 22));
    NextTurn();
    // There is no break in the loop, so this ends up as the tile of the last orc on the list, the
    // one the camera should be on.
    Tile* last = nullptr;
    for (Unit* u : UnitsOf(1))
        if (u->prefabID == kOrcMarteau) last = u->tile.get();
    ASSERT_NE(last, nullptr);
    Seconds(4.1);
    // Within half a column: on the orc, not on the trigger.
    EXPECT_NEAR(script_->MonCameraControl->transform().position().x, last->GetPos().x, 0.2f);
    ReadLines(9, 9);
    Settle();
    EXPECT_EQ(TurnControl::actionInProgress, 0);

    // Every tile of the rectangle taken by units that never move: this turn's orcs are skipped, the turn
    // start goes on.
    for (Unit* u : UnitsOf(1))
        if (u->prefabID == kOrcMarteau) Kill(u);
    // Waits for the deaths to finish, so that the orcs' tiles can be filled like the others.
    Settle();
    // Goes over 3 columns by 4 rows, 12 positions. Positions without a tile and tiles already
    // taken are skipped, so that no unit is put on top of another.
    for (int x = 0; x <= 2; ++x)
        for (int y = 5; y <= 8; ++y)
            if (Tile* t = At(x, y); t && !t->unit) sb_->SpawnUnite(script_->UniteBaliste, t, 1, 90.0f);
    // Counted after the filling, so that the ballistas just placed are part of the total and a new
    // orc would be the one thing to change it.
    const std::size_t before = UnitsOf(1).size();
    NextTurn();
    EXPECT_EQ(UnitsOf(1).size(), before);
    Settle();
    EXPECT_EQ(TurnControl::actionInProgress, 0);
}

// --- the crate ballistas ---------------------------------------------------------------------------------

TEST_F(Bataille3Test, TheFirstBallistasDeathHidesItsBannerAndBringsTheCrateBallistasAtTheNextTurn) {
    Opening(5);
    // The doors' banner has to be on show first, or its hiding below would prove nothing.
    ASSERT_TRUE(Until([this] { return Banner() == Text(TextSlots::kObjectiveOpenTheDoors); }, 1));
    Kill(script_->MaPremiereBalliste.get());
    EXPECT_FALSE(sb_->MaPhase->object()->activeSelf());
    // The death makes the crate ballistas due, at 0; the next turn start carries them out and sets
    // 1.
    EXPECT_EQ(script_->Activebalistes, 0);
    NextTurn();
    Seconds(2.05);
    EXPECT_EQ(script_->Activebalistes, 1);
    // The gate stays held while the crates open, from before the ballistas are checked until their
    // dialogue is over.
    EXPECT_FALSE(Idle());
    Seconds(4.5);
    for (Unit* b : {script_->UniteBaliste1.get(), script_->UniteBaliste2.get()}) {
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->factionID, 1);
        EXPECT_TRUE(b->trigger);
    }
    EXPECT_EQ(script_->UniteBaliste1->tile.get(), script_->TileBaliste1.get());
    // The two ballistas face different ways, at 300 and 240 degrees, so a mix-up between them
    // would show here.
    EXPECT_NEAR(script_->UniteBaliste1->transform().eulerAngles().y, 300.0f, 0.5f);
    EXPECT_NEAR(script_->UniteBaliste2->transform().eulerAngles().y, 240.0f, 0.5f);
    EXPECT_FALSE(script_->Caisse1->activeSelf());
    EXPECT_TRUE(script_->EffetCaisse2->activeSelf());
    // Line 6 is still unread: the ballistas' dialogue shows lines 6 to 8, and the banners of 7 stay away.
    ReadLines(6, 8);
    Settle();
    Seconds(0.7);
    EXPECT_EQ(Banner(), Text(TextSlots::kObjectiveDestroyTwoBallistas));
    EXPECT_EQ(TurnControl::actionInProgress, 0);
    EXPECT_FALSE(CameraControl::CameraOccupe);

    // The first crate ballista shows nothing; the second the flood's banner.
    Kill(script_->UniteBaliste1.get());
    Seconds(0.3);
    // One of the two still stands, so the objective must not change yet.
    EXPECT_EQ(Banner(), Text(TextSlots::kObjectiveDestroyTwoBallistas));
    Kill(script_->UniteBaliste2.get());
    Seconds(0.3);
    EXPECT_EQ(Banner(), Text(TextSlots::kObjectiveFloodTheCity));
}

TEST_F(Bataille3Test, CrateBallistasDueByTheAreaComeAfterTheFirstBallistasLineAndLinesReadEarlySkipBanners) {
    Opening(5);
    EndOn(0, script_->Porte1_Trigger.get());
    Settle();
    EndOn(0, At(7, 12));
    // Two events are now waiting for the next turn start: the first ballista's line from the door,
    // and the crate ballistas from the area.
    ASSERT_EQ(script_->Activebalistes, 0);
    // The first ballista's line comes first; its end gives the turn back with the ballistas still due.
    NextTurn();
    ReadLines(6, 6);
    Settle();
    EXPECT_EQ(script_->Activebalistes, 0);
    NextTurn();
    ASSERT_TRUE(Until([this] { return sb_->PanelStoryTelling->activeSelf(); }, 10));
    // The ballista is already on the board when the dialogue opens.
    EXPECT_NE(script_->UniteBaliste1, nullptr);
    ReadLines(7, 8);
    Settle();
    EXPECT_EQ(TurnControl::actionInProgress, 0);

    // The same turn again, with lines 7 to 9 already read: the dialogue ends at once and no banner shows.
    sb_->NouveauTextedePhase("", 0.0f);
    sb_->pointeurStoryTelling = 10;
    // Back to due, so that the same event runs a second time.
    script_->Activebalistes = 0;
    NextTurn();
    Settle(12);
    Seconds(1);
    // The banner was emptied beforehand, so this text could come only from the turn just played.
    EXPECT_NE(Banner(), Text(TextSlots::kObjectiveDestroyTwoBallistas));
    EXPECT_EQ(TurnControl::actionInProgress, 0);
}

// --- the valves and the flood ----------------------------------------------------------------------------

TEST_F(Bataille3Test, TheFirstValveGivesTheGateBackAndTheSecondFloodsTheTownUnderItsHold) {
    Opening(5);
    EndOn(0, script_->TileClapetD.get());
    Seconds(0.5);
    EXPECT_FALSE(Idle());
    Settle();
    // The first valve alone starts no flood, so its hold must be given back for the player to go
    // on.
    EXPECT_EQ(TurnControl::actionInProgress, 0);
    EXPECT_FALSE(script_->HexClignoClapetD->activeSelf());
    EXPECT_FALSE(script_->Victoire());
    // The second by a teleport: the gate stays held into the flood.
    EndOn(0, script_->TileClapetG.get(), true);
    Seconds(2.6);
    EXPECT_TRUE(script_->Victoire());
    EXPECT_EQ(log_.Count("EvenementInnondation"), 1);
    // Exactly one hold: the gate passes from the valve to the flood without opening in between and
    // without a second hold left over.
    EXPECT_EQ(TurnControl::actionInProgress, 1);
    EXPECT_FALSE(Idle());
}

struct Inondation {
    const char* name;
    // The test kills the units past this number, so the flood meets a list of known length.
    int units;    // computer units when the flood reaches its victims
    int frozen;   // list position of a time-frozen one, or -1
};

class Bataille3InondationTest : public Bataille3Test, public ::testing::WithParamInterface<Inondation> {};

TEST_P(Bataille3InondationTest, TheFirstFourOfTheListDieAndOneVictoryFollowsLineTenAndTheDeparture) {
    const Inondation c = GetParam();
    Opening(5);
    std::vector<Unit*> e = UnitsOf(1);
    ASSERT_GE(static_cast<int>(e.size()), c.units);
    // Starts at c.units, so positions 0 to c.units - 1 stay. For three, the units from position 3
    // on are killed.
    for (std::size_t i = static_cast<std::size_t>(c.units); i < e.size(); ++i) Kill(e[i]);
    // The fallen leave the list once their death has played.
    Seconds(3);
    // Refs: the victims' objects go.
    const std::vector<engine::Ref<Unit>> list = FactionManager::GetAllUnitsOfFaction(1);
    ASSERT_EQ(static_cast<int>(list.size()), c.units);

    if (c.frozen >= 0) list[static_cast<std::size_t>(c.frozen)]->Freeze = true;
    // Stands for a right valve already turned, so that the left one alone starts the flood.
    script_->ClapetD = true;
    EndOn(0, script_->TileClapetG.get());
    ASSERT_TRUE(Until([this] { return sb_->PanelStoryTelling->activeSelf(); }, 15));
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The first four positions are the reach of the flood, and a frozen unit uses up its
        // place. In fiveOneFrozen, 0, 2 and 3 die, 1 is spared, and 4 does not take its place.
        const bool victim = i < 4 && static_cast<int>(i) != c.frozen;
        // An empty Ref counts as dead, and it is tested first so that IsDestroyed is not called
        // through it.
        EXPECT_EQ(!list[i] || list[i]->IsDestroyed(), victim) << "list position " << i;
    }
    EXPECT_FALSE(script_->Feux->activeSelf());
    EXPECT_TRUE(script_->Fumees->activeSelf());
    EXPECT_EQ(sb_->MaMusique, script_->MaMusiqueDeFin);
    ReadLines(6, 10);
    ASSERT_TRUE(Until([this] { return !winners_.empty(); }, 10));
    Seconds(3);
    EXPECT_EQ(winners_, std::vector<int>{0});
    EXPECT_EQ(log_.Count("EvenementInnondation"), 1);
    EXPECT_EQ(log_.Count("LancementStoryTelling"), 1);
    EXPECT_EQ(log_.Count("OnGameOver"), 1);
}

// The cases lie below, at and above the limit of four victims, and one has a frozen unit among the
// first four.
INSTANTIATE_TEST_SUITE_P(Victims, Bataille3InondationTest,
                         ::testing::Values(Inondation{"three", 3, -1}, Inondation{"four", 4, -1},
                                           Inondation{"six", 6, -1}, Inondation{"fiveOneFrozen", 5, 1}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(Bataille3Test, TheComputersSideWipedOutFloodsOnceAndTheKeyAddsNoSecondFlood) {
    Opening(5);
    SolidPlayerPrefs::SetInt("VersionTravail", 1);
    KillAll(1);
    EXPECT_TRUE(script_->Victoire());
    // Three causes now ask for the same flood: the wipe-out, the key and a direct call to onFIN.
    // The log must show one.
    Press(engine::KeyCode::F2);
    script_->onFIN(0);
    ASSERT_TRUE(Until([this] { return sb_->PanelStoryTelling->activeSelf(); }, 15));
    ReadLines(6, 10);
    ASSERT_TRUE(Until([this] { return !winners_.empty(); }, 10));
    // Long enough for a second flood to show itself after the first result.
    Seconds(8);
    EXPECT_EQ(winners_, std::vector<int>{0});
    EXPECT_EQ(log_.Count("EvenementInnondation"), 1);
    EXPECT_EQ(log_.Count("LancementStoryTelling"), 1);
}

TEST_F(Bataille3Test, TheKeyFloodsTheTownAndTheLastUnitItKillsStartsNoSecondFlood) {
    Opening(5);
    SolidPlayerPrefs::SetInt("VersionTravail", 1);
    std::vector<Unit*> e = UnitsOf(1);
    // Leaves two units, fewer than the four a flood can kill. The flood then wipes out the side
    // itself, and that wipe-out must not start another flood.
    for (std::size_t i = 2; i < e.size(); ++i) Kill(e[i]);
    Settle();
    Press(engine::KeyCode::F2);
    EXPECT_FALSE(Idle());
    ASSERT_TRUE(Until([this] { return sb_->PanelStoryTelling->activeSelf(); }, 15));
    EXPECT_TRUE(UnitsOf(1).empty());
    ReadLines(6, 10);
    ASSERT_TRUE(Until([this] { return !winners_.empty(); }, 10));
    Seconds(8);
    EXPECT_EQ(winners_, std::vector<int>{0});
    EXPECT_EQ(log_.Count("EvenementInnondation"), 1);
    EXPECT_FALSE(sb_->PanelStoryTelling->activeSelf());
}

// --- the end ---------------------------------------------------------------------------------------------

struct Fin {
    const char* name;
    bool porteOuverte;
    bool victoire;
    // Expected for the victory with the door shut, and for none of the other three combinations.
    bool achievement;
};

class Bataille3FinTest : public Bataille3Test, public ::testing::WithParamInterface<Fin> {};

// Crosses the door, shut or opened, with the result, victory or defeat, and checks that
// Unlocked(37) needs both the shut door and the victory.
TEST_P(Bataille3FinTest, TheClosedDoorsFeatIsTheVictorysAlone) {
    const Fin c = GetParam();
    Opening(5);
    if (c.porteOuverte) {
        EndOn(0, script_->Porte1_Trigger.get());
        Settle();
    }
    if (c.victoire) {
        KillAll(1);
        ASSERT_TRUE(Until([this] { return sb_->PanelStoryTelling->activeSelf(); }, 15));
        // Starts from the line the script has reached, so it fits whatever was read on the way
        // here.
        ReadLines(sb_->pointeurStoryTelling, 10);
        ASSERT_TRUE(Until([this] { return !winners_.empty(); }, 10));
    } else {
        KillAll(0);
    }
    EXPECT_EQ(winners_, std::vector<int>{c.victoire ? 0 : 1});
    EXPECT_EQ(Unlocked(37), c.achievement);
    EXPECT_EQ(log_.Count("OnGameOver"), 1);
}

INSTANTIATE_TEST_SUITE_P(Ends, Bataille3FinTest,
                         ::testing::Values(Fin{"victoryDoorShut", false, true, true},
                                           Fin{"victoryDoorOpened", true, true, false},
                                           Fin{"defeatDoorShut", false, false, false},
                                           Fin{"defeatDoorOpened", true, false, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(Bataille3Test, TheHerosDeathLosesThreeSecondsLaterButNotOnceTheFloodHasBegun) {
    Opening(5);
    Kill(script_->Cendor.get());
    // Just past the three-second delay of a hero's death. The flood's side of the name is played
    // by the next test.
    Seconds(3.1);
    EXPECT_EQ(winners_, std::vector<int>{1});
}

TEST_F(Bataille3Test, AHeroKilledDuringTheFloodLosesNothing) {
    Opening(5);
    // The wipe-out starts the flood, so the hero below dies while it is running.
    KillAll(1);
    Seconds(1);
    Kill(script_->Pretresse.get());
    // Longer than the three-second delay, so a defeat would be in the list by now.
    Seconds(5);
    EXPECT_TRUE(winners_.empty());
    ASSERT_TRUE(Until([this] { return sb_->PanelStoryTelling->activeSelf(); }, 15));
    ReadLines(sb_->pointeurStoryTelling, 10);
    ASSERT_TRUE(Until([this] { return !winners_.empty(); }, 10));
    EXPECT_EQ(winners_, std::vector<int>{0});
}

// Plays whole games through RunGame, with both sides run by the computer, and judges them by the
// log alone, so it needs no fixture.
TEST(Bataille3AiBoth, TheFloodAndItsLineComeOnceBeforeTheVictoryAndTheEndIsLogged) {
    int victories = 0;
    for (const char* seed : {"7", "11"}) {
        // A new directory for each seed, so that one game's log is not read as the other's.
        testing_support::TempDir dir;
        ASSERT_EQ(testing_support::RunGame({"--headless", "--ai-both", "--seed", seed, "--scene",
                                            "Campagne1_Bataille_3", "--data-dir", dir.path().string()}),
                  0);
        const std::string log = testing_support::GameLog(dir.path());
        const std::size_t winner = log.find("Winner: ");
        ASSERT_NE(winner, std::string::npos) << seed;
        // Searched from the winner's line onwards: the end must be logged after the result.
        EXPECT_NE(log.find("OnGameOver", winner), std::string::npos) << seed;
        // The nine characters are "Winner: " and the digit. A game lost by the players has no
        // flood to look for, so it is passed over.
        if (log.compare(winner, 9, "Winner: 0") != 0) continue;
        ++victories;
        // The line break in the second text keeps it from matching a longer line that merely
        // begins the same way.
        for (const char* line : {"EvenementInnondation", "LancementStoryTelling\n"}) {
            const std::size_t at = log.find(line);
            ASSERT_NE(at, std::string::npos) << seed << " " << line;
            EXPECT_LT(at, winner) << seed << " " << line;
            // Looks again from one character past the first find; a second match would mean that
            // the event ran twice.
            EXPECT_EQ(log.find(line, at + 1), std::string::npos) << seed << " " << line << " twice";
        }
        EXPECT_NE(log.find("Dialogue: 827"), std::string::npos) << seed;
    }
    // Without this, two lost games would pass with the flood never checked.
    EXPECT_GE(victories, 1);
}

// BothSides comes first in the base list, so it is constructed before the battle fixture.
class Bataille3MissingDataTest : public BothSides, public Bataille3Test {};

TEST_F(Bataille3MissingDataTest, MissingFieldsAreNamedAndTheBattleStillEnds) {
    // The fields are taken away before the test's first step and without Opening, so the whole
    // battle runs without them.
    script_->TileClapetG.reset();
    script_->UniteBaliste = {};
    script_->Eau.reset();
    sb_->TextStoryTelling.pop_back();
    ASSERT_TRUE(Until([this] { return !winners_.empty(); }, 1500));
    // Either side may win; what matters is that the battle ends, and with a single result.
    EXPECT_EQ(winners_.size(), 1u);
    for (const char* champ : {"TileClapetG", "UniteBaliste", "dialogue line 10"})
        EXPECT_EQ(log_.Count(std::string("Scene 'Campagne1_Bataille_3': the battle script lacks ") + champ), 1)
            << champ;
    // Pretresse was left in place, so the log must not complain of it.
    EXPECT_EQ(log_.Count("lacks Pretresse"), 0);
}

}  // namespace
}  // namespace story_test
