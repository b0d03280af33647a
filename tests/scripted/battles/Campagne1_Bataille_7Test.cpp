// Story battle 7 on its own scene: the waves at the player-turn starts, the jump-in, the escapes over the
// stairs, the ending at the turn limit and its achievements.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string_view>
#include <string>
#include <vector>

#include "battle/flow/GateHold.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/ui/Text.h"
#include "scripted/battles/Campagne1_Bataille_7_script.h"
#include "scripted/battles/StoryBattleFixture.h"
#include "ui/panels/UICompteurTour.h"

namespace {

using namespace norvane;

// Runs the script of story battle 7 in simulated time and checks its waves, the enemies' escapes
// over the stairs and its ending. Listeners set up in the constructor record insertions,
// player-turn starts and removals with the data of that moment, and the tests compare these
// records with the scene's spots, stairs and waves. TurnEvent starts a single turn's routine,
// Escape fakes an arrival on a stair, and ComputerUnits sets the size of the computer's side. The
// ending test runs twice, once from the turn limit and once from a wipe-out. A separate test feeds
// broken data straight to the readers of waves and spawn spots.
class Bataille7Test : public story_test::StoryBattleTest<Campagne1_Bataille_7_script> {
  protected:
    Bataille7Test() : StoryBattleTest("Campagne1_Bataille_7") {
        FactionManager::onInsertUnitE.Add(probe_.Get(), [this](Unit* u) {
            inserts_.push_back(engine::Ref<Unit>(u));
            insertTimes_.push_back(engine::Time::time());
        });
        // Raised for both sides, so the computer's turns are filtered out and turnStarts_[0] is
        // the player's first turn.
        TurnControl::onDebutDuTourE.Add(probe_.Get(), [this] {
            if (FactionManager::IsPlayerTurn()) turnStarts_.push_back(engine::Time::time());
        });
        Campagne1_Bataille_7_script::onUnitSuppE.Add(probe_.Get(),
                                                     [this](Unit* u) { removals_.push_back({u, u->tile.get(), u->factionID}); });
    }
    // Copied while the event runs, because the unit is destroyed soon afterwards; the unit pointer
    // must not be followed later.
    struct Removal {
        Unit* unit;
        Tile* tile;
        int faction;
    };
    // The spot whose rectangle holds the tile, or -1.
    int SpotOf(const Tile* t) const {
        // Gives the first match, so a tile inside two overlapping rectangles counts for the lower
        // index.
        for (std::size_t k = 0; k < script_->SpawnSpots.size(); ++k) {
            const Class_SpawnSpot& s = script_->SpawnSpots[k];
            if (sb_->TileIncluse(t, s.xmin, s.xmax, s.ymin, s.ymax)) return static_cast<int>(k);
        }
        return -1;
    }
    // Units already destroyed or without a tile are left out, so the result can be shorter than
    // inserts_.
    std::vector<int> SpotsOfInserts() const {
        std::vector<int> out;
        for (const auto& u : inserts_)
            if (u && u->tile) out.push_back(SpotOf(u->tile.get()));
        return out;
    }
    // Leaves the computer's side with `n` units, away from the spawn spots and the stairs.
    void ComputerUnits(int n) {
        for (Unit* u : UnitsOf(1)) u->DestructionUnite();
        // Puts them on every second tile of row 9: three units stand at x = 1, 3 and 5. These
        // spawns are recorded too, so tests clear inserts_ after calling this.
        for (int i = 0; i < n; ++i) Spawn("Units/SkirmisherOrc", At(2 * i + 1, 9), 1, 180);
        Seconds(0.1);
    }
    void TurnEvent(int tour) {
        // Set before the routine starts, since its first stretch runs at once inside StartRoutine.
        script_->TourCourant = tour;
        CameraControl::CameraOccupe = true;
        script_->StartRoutine(script_->EvenementDeTour(GateHold::Take()));
    }
    Tile* Stair(int k) const { return script_->ListeEscaliers[static_cast<std::size_t>(k)].get(); }
    // Joins the two labels as the player sees them, the count and then the limit, such as "0" and
    // "/5".
    std::string Counter() const { return script_->TextNbrOrcsPasses->text + script_->TextNbrOrcsDefaite->text; }
    void Escape(Unit* u, int k) {
        // The unit is placed first and the end-of-move event raised second, so the listener finds
        // it already on the stair.
        u->SetNewTile(Stair(k));
        Unit::onUnitFinDeMVTE.Raise(u);
    }

    std::vector<engine::Ref<Unit>> inserts_;
    // Runs parallel to inserts_, but only the jump-in test reads it, after clearing both.
    std::vector<float> insertTimes_;
    std::vector<float> turnStarts_;
    std::vector<Removal> removals_;
};

TEST_F(Bataille7Test, TurnOneSendsWaveZeroToSpotTwoThenShowsTheBannerAndTheEscapeCounter) {
    EXPECT_EQ(SolidPlayerPrefs::GetInt("NumeroDerniereBatailleJouee", 0), 7);
    // The opening lines are closed one by one here, so that the wait for the first player turn
    // starts straight after them and the later times can be measured from it.
    for (int i = 0; i <= 2; ++i) CloseLine(i);
    ASSERT_TRUE(Until([this] { return !turnStarts_.empty(); }, 5));
    const float start = turnStarts_[0];
    EXPECT_FALSE(Idle());
    ASSERT_TRUE(Until([this] { return sb_->MaPhase->object()->activeSelf(); }, 5));
    // The banner shows about 0.1 s after the 2 s wait, and the counter's 3.5 s run from that
    // request: 2.0 + 3.5 = 5.5 s.
    EXPECT_NEAR(engine::Time::time() - start, 2.1, 0.05);
    EXPECT_EQ(sb_->MaPhase->text, Localisation::Ltxt[1009]);
    EXPECT_FALSE(script_->UIDecompteOrcs->activeSelf());
    ASSERT_TRUE(Until([this] { return script_->UIDecompteOrcs->activeSelf(); }, 5));
    EXPECT_NEAR(engine::Time::time() - start, 5.5, 0.05) << "3.5 s after the banner was asked for";
    EXPECT_EQ(Counter(), "0/5");
    ASSERT_TRUE(Until(Idle, 5));
    EXPECT_NEAR(engine::Time::time() - start, 5.6, 0.05) << "2 s, the banner's 1 s, the wave's 2 s, the turn start";
    // Compares the whole list, so it checks the size of wave 0, that each unit landed in spot 2
    // and that no other unit was inserted beforehand.
    EXPECT_EQ(SpotsOfInserts(), std::vector<int>(script_->Vagues[0].UnitesEnnemies.size(), 2));
    EXPECT_EQ(script_->CompteurVagues, 1) << "wave 0 is sent outside the count";
}

TEST_F(Bataille7Test, ALaterTurnSendsTheNextWaveOnlyWhenTheComputerHasTwoUnitsOrFewer) {
    struct Case {
        int tour;
        int units;
        // Index of the wave to be sent next. The third case shows that it decides and not the
        // turn: turn 3 with a counter of 1 sends wave 1.
        int compteur;
        int wave;  // -1: none
        // The spots the wave may choose from; it takes one of them, so the test accepts each but
        // wants the same for all units.
        std::vector<int> spots;
    };
    const int last = 10;
    // Two units let the wave come and three hold it back. In the last row the counter is 10 while
    // the waves are numbered 0 to 9, so nothing is left to send.
    const Case cases[] = {
        {2, 3, 1, -1, {}},
        {2, 2, 1, 1, {1, 3}},
        {3, 0, 1, 1, {1, 3}},
        {6, 1, 5, 5, {0, 1, 2, 3, 4}},
        {9, 0, last, -1, {}},
    };
    Opening(2);
    ASSERT_EQ(static_cast<int>(script_->Vagues.size()), last);
    for (const Case& c : cases) {
        SCOPED_TRACE("turn " + std::to_string(c.tour) + " with " + std::to_string(c.units));
        ComputerUnits(c.units);
        script_->CompteurVagues = c.compteur;
        // Has to follow ComputerUnits, whose own spawns would otherwise be counted as part of the
        // wave.
        inserts_.clear();
        engine::LogCapture log;
        TurnEvent(c.tour);
        // Three seconds fall between the two turn lengths, 2.6 s without a wave and 4.6 s with
        // one, so the state of the gate tells which kind ran.
        Seconds(3.0);
        EXPECT_EQ(Idle(), c.wave < 0) << "a standard start gives the gate back after 2.6 s, a wave's after 4.6 s";
        ASSERT_TRUE(Until(Idle, 5));
        // Units of one wave arrive one after another, so the last may come late; the extra second
        // also catches a wave that should not have been sent.
        Seconds(1);
        // The message belongs to the case with no wave left. A turn held back by three living
        // units must not write it.
        EXPECT_EQ(log.Contains("fini, plus aucune vague a spawner"), c.wave < 0 && c.compteur == last);
        if (c.wave < 0) {
            EXPECT_TRUE(inserts_.empty());
            EXPECT_EQ(script_->CompteurVagues, c.compteur);
            continue;
        }
        EXPECT_EQ(script_->CompteurVagues, c.compteur + 1);
        const std::vector<int> spots = SpotsOfInserts();
        ASSERT_EQ(spots.size(), script_->Vagues[static_cast<std::size_t>(c.wave)].UnitesEnnemies.size());
        for (int s : spots) {
            EXPECT_EQ(s, spots[0]) << "one wave, one spot";
            EXPECT_NE(std::find(c.spots.begin(), c.spots.end(), s), c.spots.end()) << "spot " << s;
        }
    }
}

TEST_F(Bataille7Test, WaveUnitsJumpInFromTheirOriginePointThreeTenthsOfASecondApart) {
    Opening(2);
    ComputerUnits(0);
    inserts_.clear();
    insertTimes_.clear();
    const Class_SpawnSpot& spot = script_->SpawnSpots[4];
    // The arguments are the spot and then the wave: spot 4, wave 3. The first unit is in before
    // the call returns, and the others follow with time.
    script_->StartRoutine(script_->SpawnMesUnits(4, 3));
    ASSERT_EQ(inserts_.size(), 1u);
    Unit* first = inserts_[0].get();
    const engine::Vector3 tile = first->tile->GetPos();
    EXPECT_LT((first->transform().position() - spot.Origine).magnitude(), 0.01f);
    Seconds(0.3);
    // Halfway at 0.55 s and home by 0.85 s together show that the glide begins after a pause: an
    // even glide from the moment of the spawn would take 1.1 s.
    Seconds(0.25);
    const engine::Vector3 half = (spot.Origine + tile) * 0.5f;
    EXPECT_LT((first->transform().position() - half).magnitude(), 0.1f) << "an even glide";
    Seconds(0.3);
    EXPECT_LT((first->transform().position() - tile).magnitude(), 0.01f);
    Seconds(2);
    ASSERT_EQ(inserts_.size(), script_->Vagues[3].UnitesEnnemies.size());
    for (std::size_t i = 0; i < inserts_.size(); ++i) {
        // Measured from the first unit, so errors do not add up: the third unit is due at 0.6 s.
        EXPECT_NEAR(insertTimes_[i] - insertTimes_[0], 0.3 * static_cast<double>(i), 0.02);
        EXPECT_EQ(SpotOf(inserts_[i]->tile.get()), 4);
        // Spot and stair share their index, so units of spot 4 head for stair 4. This is why both
        // lists need the same length.
        EXPECT_EQ(inserts_[i]->TileCible.get(), Stair(4));
        EXPECT_EQ(inserts_[i]->factionID, 1);
        EXPECT_TRUE(inserts_[i]->trigger);
    }
    // A rectangle without a free tile: every entry is skipped.
    for (int x = spot.xmin; x <= spot.xmax; ++x)
        for (int y = spot.ymin; y <= spot.ymax; ++y)
            if (Tile* t = At(x, y)) t->walkable = false;
    inserts_.clear();
    script_->StartRoutine(script_->SpawnMesUnits(4, 3));
    Seconds(3);
    EXPECT_TRUE(inserts_.empty());
}

TEST_F(Bataille7Test, AnEnemyOnAStairIsCountedRunsOverTheWallAndLeavesWithoutDying) {
    struct Case {
        int stair;
        float heading;
        // Marks the case in which the unit is killed during its run, before the script removes it.
        bool killedOnTheWay;
    };
    const Case cases[] = {{0, 180, false}, {1, 120, false}, {2, 180, true}, {3, 240, false}};
    Opening(2);
    // A player unit on a stair is nobody's escape.
    Unit* guard = Spawn("Units/NorvaneGuard", Stair(0), 0);
    Unit::onUnitFinDeMVTE.Raise(guard);
    EXPECT_EQ(script_->NbrOrcsPasses, 0);
    guard->DestructionUnite();
    Seconds(0.1);
    // Taken as a baseline, so the totals after the loop show what the four escapes added.
    const int tues = sb_->unitesTuees;
    const int ennemis = script_->NbrEnnemisTuesSteam;
    int count = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE("stair " + std::to_string(c.stair));
        Unit* orc = Spawn("Units/SkirmisherOrc", At(10, 9), 1, 180);
        // Turns null when the object is destroyed, which the raw pointer cannot show.
        engine::Ref<Unit> ref(orc);
        removals_.clear();
        Escape(orc, c.stair);
        ++count;
        EXPECT_EQ(script_->NbrOrcsPasses, count);
        EXPECT_EQ(Counter(), std::to_string(count) + "/5");
        EXPECT_TRUE(script_->UIDecompteOrcs->activeSelf());
        EXPECT_NEAR(Yaw(orc), c.heading, 0.5f);
        // A second move ending on a stair is the same escape.
        Unit::onUnitFinDeMVTE.Raise(orc);
        EXPECT_EQ(script_->NbrOrcsPasses, count);
        // The unit leaves about 3 s after its arrival. The waits of 1.5, 1.4 and 0.2 s put one
        // check at 2.9 s, before the removal, and one at 3.1 s, after it.
        Seconds(1.5);
        EXPECT_GT((orc->transform().position() - Stair(c.stair)->GetPos()).magnitude(), 0.2f) << "on its path";
        if (c.killedOnTheWay) Kill(orc);
        Seconds(1.4);
        EXPECT_TRUE(removals_.empty());
        // Counted just before the removal, so the difference of one is this unit's departure.
        const std::size_t before = UnitsOf(1).size();
        Seconds(0.2);
        // A unit killed on its run must not be removed a second time when its 3 s are over; it
        // still counts as an escape.
        if (c.killedOnTheWay) {
            EXPECT_TRUE(removals_.empty()) << "its death took it out already";
            Seconds(0.5);
            EXPECT_FALSE(ref);
            continue;
        }
        ASSERT_EQ(removals_.size(), 1u);
        // The unit still belongs to its stair's tile when it is removed, even though its model has
        // run on along the path.
        EXPECT_EQ(removals_[0].tile, Stair(c.stair));
        EXPECT_EQ(removals_[0].faction, 1);
        EXPECT_EQ(UnitsOf(1).size(), before - 1) << "it left its faction";
        Seconds(0.1);
        EXPECT_FALSE(ref) << "its object is destroyed";
        // The stair has to be released, or the next enemy could find it taken.
        EXPECT_FALSE(Stair(c.stair)->unit);
    }
    EXPECT_EQ(sb_->unitesTuees, tues + 1) << "only the one killed on its way died";
    EXPECT_EQ(script_->NbrEnnemisTuesSteam, ennemis + 1);
    EXPECT_TRUE(winners_.empty());
    // The fifth escape loses the battle 2 s later; a sixth within them is still counted, the defeat comes once.
    Escape(Spawn("Units/SkirmisherOrc", At(10, 9), 1, 180), 4);
    // True as soon as the fifth escape is counted, while the defeat itself is still 2 s away.
    EXPECT_TRUE(script_->DefaiteParEvasions());
    // Under way, the defeat stands: the turn limit starts no ending.
    script_->TourCourant = script_->TourMax;
    UICompteurTour::onFINuiccE.Raise(0);
    // The clock from the fifth escape reads 1.0 s at the sixth, 1.9 s with no winner yet and 2.1 s
    // with the computer, faction 1, as winner. The sixth does not restart the delay.
    Seconds(1);
    Escape(Spawn("Units/SkirmisherOrc", At(10, 9), 1, 180), 0);
    EXPECT_EQ(Counter(), "6/5");
    Seconds(0.9);
    EXPECT_TRUE(winners_.empty());
    Seconds(0.2);
    EXPECT_EQ(winners_, std::vector<int>{1});
    Seconds(4);
    EXPECT_EQ(winners_, std::vector<int>{1});
    EXPECT_FALSE(PanelOpen());
}

class Bataille7EndingTest : public Bataille7Test, public ::testing::WithParamInterface<bool> {};

// From the turn limit (false) or from a wipe-out on turn 20 followed by the turn limit's event (true):
// one ending, one victory; an escape and a hero's death during it change nothing.
TEST_P(Bataille7EndingTest, TheLastTurnEndsWithTheCatapultsAndTheDepartureOnce) {
    const bool wipeOut = GetParam();
    Opening(2);
    script_->TourCourant = 20;
    if (wipeOut) {
        // On turn 20 a wipe-out starts the ending by itself, so the limit event raised afterwards
        // meets one already running.
        for (Unit* u : UnitsOf(1)) Kill(u);
        Seconds(0.6);
    }
    UICompteurTour::onFINuiccE.Raise(0);
    EXPECT_FALSE(Idle()) << "the ending holds the gate from its start";
    // Both runs reach the same point of the ending: 0.6 + 1.3 = 1.9 s after the wipe-out, or 1.9 s
    // after the limit event. If the event restarted the ending, the first line would come too
    // late.
    Seconds(wipeOut ? 1.3 : 1.9);
    EXPECT_FALSE(PanelOpen());
    CloseLine(3);
    EXPECT_EQ(sb_->TextStoryTelling[3], 853);
    // Only in the run from the turn limit: five escapes would normally lose the battle, and the
    // other run needs none for its achievement.
    if (!wipeOut) {
        // Escapes during the ending are counted and shown, and end nothing.
        for (int i = 0; i < 5; ++i) Escape(Spawn("Units/SkirmisherOrc", At(2 * i + 1, 9), 1, 180), i);
        EXPECT_EQ(Counter(), "5/5");
    }
    Seconds(0.1);
    EXPECT_FALSE(Idle()) << "the impacts run under the hold";
    Seconds(2.7);
    EXPECT_FALSE(PanelOpen()) << "six impacts 0.5 s apart";
    // The hero dies in the middle of the ending, and the victory must come all the same.
    Kill(script_->Cendor.get());
    CloseLine(4);
    EXPECT_EQ(sb_->TextStoryTelling[4], 854);
    // A second limit event while the ending runs must not start another one.
    UICompteurTour::onFINuiccE.Raise(0);
    // The victory has to fall between 4.4 and 4.7 s after the last line is closed.
    Seconds(4.4);
    EXPECT_TRUE(winners_.empty());
    EXPECT_FALSE(Idle());
    Seconds(0.3);
    EXPECT_EQ(winners_, std::vector<int>{0});
    Seconds(5);
    EXPECT_EQ(winners_, std::vector<int>{0});
    EXPECT_FALSE(PanelOpen());
    // The wipe-out run had no escape and unlocks it; the other run had five and must not.
    EXPECT_EQ(story_test::Unlocked(41), wipeOut) << "a victory with no escape";
}

// Gives one run with false and one with true.
INSTANTIATE_TEST_SUITE_P(LimitOrWipeOut, Bataille7EndingTest, ::testing::Bool());

TEST_F(Bataille7Test, AWipeOutBeforeTheLastTurnChangesNothing) {
    Opening(2);
    // The same wipe-out on turn 20 would start the ending, so the turn number alone makes the
    // difference here.
    script_->TourCourant = 5;
    for (Unit* u : UnitsOf(1)) Kill(u);
    Seconds(4);
    EXPECT_FALSE(PanelOpen());
    EXPECT_TRUE(Idle());
    EXPECT_TRUE(winners_.empty());
}

TEST_F(Bataille7Test, WithoutItsPathAnEscapingEnemyStaysOnItsStairAndStillLeaves) {
    Opening(2);
    // Path names count from 1 and stairs from 0, so PathEscalier2 belongs to stair 1. It must go
    // before the escape, which needs it for the run.
    engine::DestroyImmediate(&engine::SceneObject::Find("Chemins")->transform().Find("PathEscalier2")->object());
    Unit* orc = Spawn("Units/SkirmisherOrc", At(10, 9), 1, 180);
    engine::Ref<Unit> ref(orc);
    Escape(orc, 1);
    Seconds(1.5);
    // With its path a unit would be more than 0.2 away from the stair by this time.
    EXPECT_LT((orc->transform().position() - Stair(1)->GetPos()).magnitude(), 0.01f);
    // The total is 3.1 s, just past the moment an escaped unit is removed; the missing path
    // changes the run and not the timing.
    Seconds(1.6);
    EXPECT_EQ(removals_.size(), 1u);
    EXPECT_FALSE(ref);
}

TEST_F(Bataille7Test, TheTurnLimitEndsNothingOnceTheScriptIsDisabled) {
    Opening(2);
    script_->TourCourant = 20;
    // A disabled script ignores the event and does not keep it for later, so after enabling it the
    // event has to be raised again to start the ending.
    script_->SetEnabled(false);
    UICompteurTour::onFINuiccE.Raise(0);
    Seconds(3);
    EXPECT_FALSE(PanelOpen());
    script_->SetEnabled(true);
    UICompteurTour::onFINuiccE.Raise(0);
    EXPECT_TRUE(Until([this] { return PanelOpen(); }, 3));
}

TEST_F(Bataille7Test, TheFortiethFallenEnemyUnlocksItsAchievement) {
    Opening(2);
    Unit* orc = Spawn("Units/SkirmisherOrc", At(1, 9), 1, 180);
    Unit* guard = Spawn("Units/NorvaneGuard", At(3, 5), 0);
    // The player's own unit goes first: if its 50 calls counted, the achievement would already be
    // unlocked at the check after the 39 enemy calls.
    for (int i = 0; i < 50; ++i) script_->onUnitDestroyed(guard);
    // Passing the same living unit again and again works because the handler counts calls and does
    // not remember units.
    for (int i = 0; i < 39; ++i) script_->onUnitDestroyed(orc);
    EXPECT_FALSE(story_test::Unlocked(42));
    script_->onUnitDestroyed(orc);
    EXPECT_TRUE(story_test::Unlocked(42));
}

TEST_F(Bataille7Test, DeveloperKeysDoNothingOutsideTheWorkVersion) {
    Opening(2);
    script_->TourCourant = 20;
    SolidPlayerPrefs::SetInt("VersionTravail", 0);
    for (engine::KeyCode k : {engine::KeyCode::F1, engine::KeyCode::F5, engine::KeyCode::F8}) Key(k);
    Seconds(3);
    EXPECT_FALSE(PanelOpen());
    EXPECT_TRUE(winners_.empty());
    SolidPlayerPrefs::SetInt("VersionTravail", 1);
    Key(engine::KeyCode::F1);
    Seconds(2.5);
    EXPECT_TRUE(PanelOpen()) << "F1 starts the ending";
}

TEST_F(Bataille7Test, MissingSceneDataIsOneErrorLineEachAndTheBattleStillPlays) {
    // Leaves four spots for five stairs, so index 4, used further down, no longer exists.
    script_->SpawnSpots.pop_back();
    script_->LocCatapultes.clear();
    script_->SonOrcPlus = {};
    engine::FindObjectOfType<UICompteurTour>(true)->LimiteTours = false;
    // Must stand before the first frame, in which the script checks its scene and writes the
    // errors.
    engine::LogCapture log;
    Seconds(0.1);
    std::vector<std::string> errors;
    for (const auto& l : log.Lines())
        if (l.level == engine::LogLevel::Error) errors.push_back(l.text);
    for (const char* field : {"as many SpawnSpots (4) as ListeEscaliers (5)", "LocCatapultes", "SonOrcPlus",
                              "turn limit"})
        EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                                [field](const std::string& e) { return e.find(field) != std::string::npos; }),
                  1)
            << field;
    // One match for each of the four faults and a total of four leave no room for a further error.
    EXPECT_EQ(errors.size(), 4u);
    Opening(2);
    // A wave sent to the missing spot brings nobody and is still counted.
    ComputerUnits(0);
    inserts_.clear();
    script_->StartRoutine(script_->SpawnMesUnits(4, 1));
    Seconds(2);
    EXPECT_TRUE(inserts_.empty());
    // The ending without impact points goes straight to its last line.
    script_->TourCourant = 20;
    UICompteurTour::onFINuiccE.Raise(0);
    CloseLine(3);
    CloseLine(4);
    Seconds(5);
    EXPECT_EQ(winners_, std::vector<int>{0});
}

TEST_F(Bataille7Test, WithoutWavesEveryTurnIsAStandardOne) {
    script_->Vagues.clear();
    Seconds(0.1);
    engine::LogCapture log;
    Opening(2);
    // Without waves the first turn has no wave 0 to send either, so the opening inserts nobody.
    EXPECT_TRUE(inserts_.empty());
    ComputerUnits(0);
    TurnEvent(2);
    // An open gate within 3 s is the length of a standard start, as a wave's turn would take 4.6
    // s.
    EXPECT_TRUE(Until(Idle, 3));
    EXPECT_TRUE(log.Contains("fini, plus aucune vague a spawner"));
}

// The loader's side of reading a field: templates under "Units/" exist, objects are resolved later.
struct Contexte : engine::LoadContext {
    // Drops the deferred work without running it, so the readers are tested only on what they
    // check at once.
    void Defer(std::function<std::string()>) override {}
    engine::SceneObject* ResolvePath(std::string_view) override { return nullptr; }
    // Looks at the prefix alone, which makes "Nowhere/Orc" an unknown template and gives each path
    // under "Units/" as found.
    bool TemplateExists(std::string_view path) override { return path.starts_with("Units/"); }
};

TEST(Bataille7RecordsTest, BrokenListsOfWavesAndSpawnSpotsAreErrorsNeverCrashes) {
    // Each text breaks one rule: a wrong type, a wrong key, an unknown template or a list nested
    // too deep. The last holds a good wave and then null, so one bad entry is enough to fail the
    // whole read.
    const char* vagues[] = {
        R"(3)", R"({"UnitesEnnemies": []})", R"([3])", R"([[]])", R"([{"Unites": []}])",
        R"([{"UnitesEnnemies": "Units/SkirmisherOrc"}])", R"([{"UnitesEnnemies": [3]}])",
        R"([{"UnitesEnnemies": ["Nowhere/Orc"]}])", R"([{"UnitesEnnemies": [["Units/SkirmisherOrc"]]}])",
        R"([{"UnitesEnnemies": ["Units/SkirmisherOrc"]}, null])",
    };
    // Covers texts in place of numbers, fractions in whole-number fields, points with two
    // coordinates and unknown keys. In the last one the fault sits in the second spot, after a
    // valid first.
    const char* spots[] = {
        R"("spots")", R"([1, 2])", R"([{"xmin": "0"}])", R"([{"xmin": 0.5}])", R"([{"Origine": [1, 2]}])",
        R"([{"Origine": [1, "2", 3]}])", R"([{"Escaliers": [true]}])", R"([{"zmin": 0}])",
        R"([{"xmin": 0, "xmax": 3}, {"ymax": null}])",
    };
    Contexte ctx;
    Campagne1_Bataille_7_script s;
    // A reader returns its error as text and an empty string on success, so anything non-empty
    // counts as a refusal.
    for (const char* v : vagues) EXPECT_NE(Campagne1_Bataille_7_script::LireVagues(s, nlohmann::json::parse(v), ctx), "") << v;
    for (const char* v : spots)
        EXPECT_NE(Campagne1_Bataille_7_script::LireSpawnSpots(s, nlohmann::json::parse(v), ctx), "") << v;
    // Null is accepted as an entry of a unit list, though not in place of a wave, and an empty
    // object is read as a wave without units.
    ASSERT_EQ(Campagne1_Bataille_7_script::LireVagues(
                  s, nlohmann::json::parse(R"([{"UnitesEnnemies": ["Units/SkirmisherOrc", null]}, {}])"), ctx),
              "");
    // The same script object went through all the failed reads above, so a size of exactly two
    // also shows that nothing of them was left in the list.
    ASSERT_EQ(s.Vagues.size(), 2u);
    EXPECT_EQ(s.Vagues[0].UnitesEnnemies[0].path, "Units/SkirmisherOrc");
    EXPECT_TRUE(s.Vagues[1].UnitesEnnemies.empty());
    ASSERT_EQ(Campagne1_Bataille_7_script::LireSpawnSpots(
                  s, nlohmann::json::parse(R"([{"xmin": 1, "xmax": 4, "ymin": 13, "ymax": 16, "Origine": [0, 2, 11],
                                               "Escaliers": [2]}])"),
                  ctx),
              "");
    ASSERT_EQ(s.SpawnSpots.size(), 1u);
    EXPECT_EQ(s.SpawnSpots[0].xmax, 4);
    // Origine is read in the order x, y, z, so the third number, 11, ends up in z.
    EXPECT_FLOAT_EQ(s.SpawnSpots[0].Origine.z, 11.0f);
}

}  // namespace
