// Story battle 6 on its own scene: the turn-2 goblins, the later turns' spawns, the sealing of the
// sewers, the goblin boss, the goblin count and the victory.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "battle/flow/GateHold.h"
#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/ui/Text.h"
#include "scripted/battles/Campagne1_Bataille_6_script.h"
#include "scripted/battles/StoryBattleFixture.h"
#include "scripted/toolbox/DepartPath.h"
#include "units/AbilityManagerUnit.h"

namespace {

using namespace norvane;

// Drives the script of story battle 6 through simulated time and checks what it spawns, when it
// holds the turn gate and when it names a winner. The fixture listens to unit insertions from its
// construction on and keeps each unit with its facing in two parallel lists, which Arrivals joins
// into records of tile, facing, prefab and path. Tests either let real turns pass or call
// TurnEvent, which starts one turn's routine with a chosen turn number. A test that counts spawns
// empties both lists together, after its own set-up units are placed, so that only the script's
// spawns remain.
struct Arrivee {
    std::string tile;
    float yaw;
    int prefabID;
    std::string path;
};

class Bataille6Test : public story_test::StoryBattleTest<Campagne1_Bataille_6_script> {
  protected:
    Bataille6Test() : StoryBattleTest("Campagne1_Bataille_6") {
        // The facing a unit gets when it is spawned; its walk turns it along its path afterwards.
        FactionManager::onInsertUnitE.Add(probe_.Get(), [this](Unit* u) {
            // Held as a Ref, so a unit destroyed later reads as null here and Arrivals can skip it
            // instead of following a dead pointer.
            inserts_.push_back(engine::Ref<Unit>(u));
            yaws_.push_back(Yaw(u));
        });
    }
    std::vector<Arrivee> Arrivals() const {
        std::vector<Arrivee> out;
        // Index i must mean the same unit in inserts_ and yaws_, so whoever clears one list has to
        // clear the other.
        for (std::size_t i = 0; i < inserts_.size(); ++i) {
            Unit* u = inserts_[i].get();
            if (!u) continue;
            // A unit without a DepartPath is still reported, with an empty path, and one without a
            // tile gets an empty tile name.
            const DepartPath* walk = u->object()->GetComponent<DepartPath>();
            out.push_back({u->tile ? u->tile->object()->name() : "", yaws_[i], u->prefabID, walk ? walk->NomPath : ""});
        }
        return out;
    }
    // The event of a player turn's start as turn `tour` would run it.
    void TurnEvent(int tour) {
        // The routine runs up to its first wait inside StartRoutine, so the turn number has to be
        // in place beforehand. For the same reason a test can read the goblins of the turn right
        // after this call, without letting time pass.
        script_->TourCourant = tour;
        CameraControl::CameraOccupe = true;
        script_->StartRoutine(script_->EvenementDeTour(GateHold::Take()));
    }
    std::string Banner() const { return sb_->MaPhase->text; }

    // Keeps insertion order, which the tests compare with their expected lists entry by entry.
    std::vector<engine::Ref<Unit>> inserts_;
    std::vector<float> yaws_;
};

TEST_F(Bataille6Test, TheTurnTwoGoblinsComeOutOfEverySewerAndThePlayerActsOnlyOnceLineFourIsClosed) {
    EXPECT_EQ(SolidPlayerPrefs::GetInt("NumeroDerniereBatailleJouee", 0), 6);
    Seconds(1.0);
    EXPECT_FALSE(script_->Cendor->object()->activeSelf());
    Opening(3);
    EXPECT_EQ(script_->TourCourant, 1);
    // Sewer 1 sealed on turn 1 still sends its goblins on turn 2.
    script_->Egout1 = true;
    GameControl::EndTurn();
    // The turn is still the player's just after EndTurn, so this first wait is needed: without it
    // the next one would succeed at once, before the computer had played.
    ASSERT_TRUE(Until([] { return !FactionManager::IsPlayerTurn(); }, 5));
    ASSERT_TRUE(Until([] { return FactionManager::IsPlayerTurn(); }, 60));
    EXPECT_EQ(script_->TourCourant, 2);
    // Drops whatever was inserted up to the start of turn 2, leaving only the goblins of its scene
    // to be counted.
    inserts_.clear();
    yaws_.clear();
    bool gateOpened = false;
    // Waits for whichever comes first, the dialogue panel or an open gate. An open gate ends the
    // loop with the flag set; a timeout leaves the panel closed, and the assertion after the loop
    // reports it.
    while (!PanelOpen() && Until([this] { return PanelOpen() || Idle(); }, 20)) {
        if (Idle()) {
            gateOpened = true;
            break;
        }
    }
    EXPECT_FALSE(gateOpened) << "the gate opened before line 4";
    ASSERT_TRUE(PanelOpen());
    EXPECT_EQ(sb_->pointeurStoryTelling, 4);
    // In spawn order: two points for sewer 1, two for sewer 2 and three for sewer 3. All seven are
    // expected although sewer 1 is marked sealed, and the facings of the first four differ from
    // those of later turns.
    const std::vector<std::pair<std::string, float>> expected = {
        {"Tile_7x9", 180}, {"Tile_9x9", 120}, {"Tile_11x3", 60}, {"Tile_13x3", 120},
        {"Tile_20x9", 120}, {"Tile_22x9", 90}, {"Tile_21x10", 60}};
    const std::vector<Arrivee> got = Arrivals();
    // Has to stop the test on a mismatch, because the loop below indexes the expected list with
    // the positions of the actual one.
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].tile, expected[i].first);
        EXPECT_NEAR(got[i].yaw, expected[i].second, 0.5f) << got[i].tile;
        // The path is named after the spawn tile: a goblin on Tile_7x9 walks PathTile_7x9.
        EXPECT_EQ(got[i].path, "Path" + expected[i].first);
        // Each goblin's kind is drawn at random, 4 for melee or 11 for ranged, so only membership
        // of the pair can be checked.
        EXPECT_TRUE(got[i].prefabID == 4 || got[i].prefabID == 11) << got[i].prefabID;
    }
    // Three more seconds with the line left open show that the hold ends with the closing of the
    // line and not after a delay.
    Seconds(3);
    EXPECT_FALSE(Idle());
    CloseLine(4);
    Seconds(0.1);
    EXPECT_TRUE(Idle());
}

TEST_F(Bataille6Test, TheOpeningTakesItsTimeUnderTheCinematicBars) {
    // Reads the position of the camera's parent, the object whose travel is checked here.
    auto rig = [] { return engine::Camera::main()->transform().parent()->position(); };
    Seconds(0.5);
    const engine::Vector3 before = rig();
    // The waits add up to a clock counted from the first frame: 0.5 + 0.9 = 1.4 s, just before the
    // move may begin. Changing one wait shifts each check after it.
    Seconds(0.9);
    EXPECT_LT((rig() - before).magnitude(), 0.01f) << "the camera waits 1.5 s";
    Seconds(0.6);
    const engine::Vector3 moving = rig();
    EXPECT_GT((moving - before).magnitude(), 0.01f);
    // At 5.0 s the move, begun at 1.5 s and due to end at 6.5 s, must have gone further than at
    // 2.0 s.
    Seconds(3.0);
    EXPECT_GT((rig() - moving).magnitude(), 0.01f) << "still on its way: a 5-s move";
    // Written as a difference of clock times: 5.0 s have passed, so this brings the clock to 8.4
    // s. Cendor must appear between there and 8.6 s.
    Seconds(8.4 - 5.0);
    EXPECT_FALSE(script_->Cendor->object()->activeSelf());
    Seconds(0.2);
    EXPECT_TRUE(script_->Cendor->object()->activeSelf()) << "the arrival 8 s in";
    Seconds(11.0 - 8.6);
    EXPECT_FALSE(PanelOpen());
    // The first line has to open between 11.0 and 12.1 s on the same clock.
    EXPECT_TRUE(Until([this] { return PanelOpen(); }, 1.1));
    EXPECT_EQ(sb_->pointeurStoryTelling, 0);
    EXPECT_NE(GameControl::GetGamePhase(), _GamePhase::Play);
}

TEST_F(Bataille6Test, LaterTurnsSendGoblinsFromTheFreePointsOfTheOpenSewers) {
    struct Case {
        const char* name;
        bool sealed[3];
        // Tiles given a player unit before the turn runs; the goblin of such a point is left out,
        // not moved elsewhere.
        std::vector<std::pair<int, int>> occupied;
        std::vector<std::pair<int, int>> unwalkable;
        std::vector<std::pair<std::string, float>> goblins;
    };
    // The seven points in spawn order. The cases pick from this list by index: 0 and 1 belong to
    // sewer 1, 2 and 3 to sewer 2, 4 to 6 to sewer 3.
    const std::vector<std::pair<std::string, float>> all = {
        {"Tile_7x9", 240}, {"Tile_9x9", 180}, {"Tile_11x3", 240}, {"Tile_13x3", 180},
        {"Tile_20x9", 120}, {"Tile_22x9", 90}, {"Tile_21x10", 60}};
    // With sewers 1 and 2 sealed and a unit on 22x9, entries 0 to 3 and entry 5 drop out, which
    // leaves all[4] on 20x9 and all[6] on 21x10.
    const Case cases[] = {
        {"all open", {false, false, false}, {}, {}, all},
        {"first sealed", {true, false, false}, {}, {}, {all.begin() + 2, all.end()}},
        {"two sealed, a point taken", {true, true, false}, {{22, 9}}, {}, {all[4], all[6]}},
        {"a point not walkable", {false, false, false}, {}, {{11, 3}}, {all[0], all[1], all[3], all[4], all[5], all[6]}},
        {"all sealed", {true, true, true}, {}, {}, {}},
    };
    Opening(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        script_->Egout1 = c.sealed[0];
        script_->Egout2 = c.sealed[1];
        script_->Egout3 = c.sealed[2];
        // Goblins of the case before could still stand on spawn points and block them. A unit on
        // Tile_10x6 is spared, so that clearing the board need not empty faction 1, whose loss by
        // kills wins this battle.
        for (Unit* u : UnitsOf(1))
            if (u->tile && u->tile->object()->name() != "Tile_10x6") u->DestructionUnite();
        std::vector<Tile*> closed;
        for (auto [x, y] : c.unwalkable) {
            At(x, y)->walkable = false;
            closed.push_back(At(x, y));
        }
        std::vector<Unit*> placed;
        // Must come before the lists are cleared, or these units would be counted as arrivals.
        for (auto [x, y] : c.occupied) placed.push_back(Spawn("Units/Militiaman", At(x, y), 0, 0));
        inserts_.clear();
        yaws_.clear();
        TurnEvent(3);
        std::vector<Arrivee> got = Arrivals();
        ASSERT_EQ(got.size(), c.goblins.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].tile, c.goblins[i].first);
            EXPECT_NEAR(got[i].yaw, c.goblins[i].second, 0.5f) << got[i].tile;
        }
        EXPECT_TRUE(Until(Idle, 3)) << "the standard turn start gives the gate back";
        // The scene is shared by the cases, so the tiles are opened again and the placed units
        // removed before the next one.
        for (Tile* t : closed) t->walkable = true;
        for (Unit* u : placed) u->DestructionUnite();
        Seconds(0.1);
    }
}

TEST_F(Bataille6Test, SewersAreSealedOnlyInOrderByThePlayersUnits) {
    enum How { kMove, kTeleport };
    struct Case {
        // Numbered from 1, while the arrays below are indexed with sewer - 1.
        int sewer;
        // How many sewers, counted from the first, are already sealed when the unit arrives.
        int sealedBefore;
        How how;
        bool player;
        bool seals;
        // Index of the expected banner text in Ltxt, or 0 where the banner must stay as it was.
        int banner;
    };
    // A sewer seals only as the next in order: sewer 2 with none sealed and sewer 3 with one
    // sealed both stay open, and sewer 1 does not seal twice. A goblin's arrival seals nothing,
    // while a teleport counts like a walk.
    const Case cases[] = {
        {2, 0, kMove, true, false, 0},       {1, 0, kMove, false, false, 0}, {1, 0, kMove, true, true, 1006},
        {1, 1, kTeleport, true, false, 0},   {3, 1, kMove, true, false, 0},  {2, 1, kTeleport, true, true, 1007},
        {3, 2, kMove, true, true, 1021},
    };
    const std::pair<int, int> sewer[] = {{8, 8}, {12, 3}, {21, 9}};
    // One tile short of each sewer, so a player unit that walks in has a single step to make.
    const std::pair<int, int> beside[] = {{8, 7}, {12, 2}, {21, 8}};
    Opening(3);
    Unit* goblin = UnitsOf(1).front();
    // The goblin is borrowed for the enemy case and put back here afterwards.
    Tile* home = goblin->tile.get();
    for (const Case& c : cases) {
        SCOPED_TRACE("sewer " + std::to_string(c.sewer) + " after " + std::to_string(c.sealedBefore));
        script_->Egout1 = c.sealedBefore >= 1;
        script_->Egout2 = c.sealedBefore >= 2;
        script_->Egout3 = false;
        const std::string before = Banner();
        Tile* target = At(sewer[c.sewer - 1].first, sewer[c.sewer - 1].second);
        Unit* u = c.player ? Spawn("Units/Militiaman", At(beside[c.sewer - 1].first, beside[c.sewer - 1].second), 0, 0)
                           : goblin;
        ASSERT_NE(u, nullptr);
        if (c.player && c.how == kMove) {
            u->ResetUnitTurnData();
            u->Move(target);
        } else {
            // Teleports and the enemy's arrival skip the walk: the unit is set on the tile and the
            // matching end event is raised by hand, which is what the script reacts to.
            u->SetNewTile(target);
            if (c.how == kTeleport)
                AbilityManagerUnit::onUnitFinDeTELEPORTATIONE.Raise(u);
            else
                Unit::onUnitFinDeMVTE.Raise(u);
        }
        // A real Move takes time, so the checks wait for the arrival; for a unit set down directly
        // this holds at once.
        ASSERT_TRUE(Until([&] { return u->tile.get() == target; }, 5)) << (u->tile ? u->tile->object()->name() : std::string("none")) << " " << u->IsDestroyed() << " " << target->object()->name();
        Seconds(0.3);
        EXPECT_EQ(!Idle(), c.seals) << "the sealing holds the gate";
        Seconds(5);
        EXPECT_TRUE(Idle());
        const bool sealed[] = {script_->Egout1, script_->Egout2, script_->Egout3};
        // A sewer sealed earlier must stay so: sewer 1 after 1 gives 1 <= 1 and is expected
        // sealed, sewer 3 after 1 gives 3 <= 1 and is expected open.
        EXPECT_EQ(sealed[c.sewer - 1], c.seals || c.sewer <= c.sealedBefore);
        if (c.seals) {
            const engine::Ref<engine::SceneObject> rocks[] = {script_->RocherEgout1, script_->RocherEgout2, script_->RocherEgout3};
            const engine::Ref<engine::SceneObject> lights[] = {script_->LumiereEgout1, script_->LumiereEgout2,
                                                               script_->LumiereEgout3};
            const engine::Ref<engine::SceneObject> tags[] = {script_->TagEgout1, script_->TagEgout2, script_->TagEgout3};
            EXPECT_EQ(Banner(), Localisation::Ltxt[c.banner]);
            EXPECT_TRUE(rocks[c.sewer - 1]->activeSelf());
            EXPECT_FALSE(lights[c.sewer - 1]->activeSelf());
            // The marker moves on to the next sewer, and is gone after the third.
            for (int k = 0; k < 3; ++k) EXPECT_EQ(tags[k]->activeSelf(), k == c.sewer) << "tag " << k + 1;
        } else {
            EXPECT_EQ(Banner(), before);
        }
        if (c.player)
            u->DestructionUnite();
        else
            u->SetNewTile(home);
        Seconds(0.1);
    }
}

TEST_F(Bataille6Test, TheGoblinBossComesOutOnceAtTheFirstTurnFromThreeOnThatFindsHisSewerFree) {
    Opening(3);
    // Two flags are in play: this one says he has been set off, and _GobelinMonteTroll says he has
    // come out. The first can be true for several turns before the second.
    EXPECT_FALSE(script_->Sortie_GobelinMonteTroll);
    // A move into the far corner sets him off.
    Unit* scout = Spawn("Units/Horseman", At(14, 9), 0, 0);
    scout->ResetUnitTurnData();
    scout->Move(At(14, 7));
    ASSERT_TRUE(Until([&] { return scout->tile.get() == At(14, 7) && Idle(); }, 5));
    EXPECT_TRUE(script_->Sortie_GobelinMonteTroll);
    scout->DestructionUnite();
    // Filters all arrivals since the fixture was built. The lists are not cleared in this test, so
    // the count covers every turn run so far.
    auto bosses = [this] {
        std::vector<Arrivee> out;
        for (const Arrivee& a : Arrivals())
            if (a.prefabID == 56) out.push_back(a);
        return out;
    };
    // Turn 3 finds a unit on his sewer: he waits.
    Unit* blocker = Spawn("Units/Militiaman", At(21, 9), 0, 0);
    TurnEvent(3);
    ASSERT_TRUE(Until(Idle, 8));
    EXPECT_FALSE(script_->_GobelinMonteTroll);
    EXPECT_TRUE(bosses().empty());
    blocker->DestructionUnite();
    Seconds(0.1);
    TurnEvent(4);
    // A plain turn start has given the gate back by now, so a gate still held at 3 s belongs to
    // his exit.
    Seconds(3);
    EXPECT_FALSE(Idle()) << "his exit holds the gate";
    ASSERT_TRUE(Until(Idle, 8));
    EXPECT_TRUE(script_->_GobelinMonteTroll);
    ASSERT_EQ(bosses().size(), 1u);
    EXPECT_EQ(bosses()[0].tile, "Tile_21x9");
    EXPECT_NEAR(bosses()[0].yaw, 60, 0.5f);
    EXPECT_EQ(bosses()[0].path, "PathTile_21x9");
    // Even with his sewer free again.
    for (Unit* u : UnitsOf(1))
        if (u->prefabID == 56) u->SetNewTile(At(20, 8));
    // He was moved off his sewer and not destroyed: Arrivals skips destroyed units, so the count
    // of one below needs him alive.
    TurnEvent(5);
    ASSERT_TRUE(Until(Idle, 8));
    EXPECT_EQ(bosses().size(), 1u) << "he comes out only once";
}

TEST_F(Bataille6Test, TwoGoblinsInThreeAreMeleeGoblins) {
    Opening(3);
    int melee = 0, ranged = 0;
    // With 600 draws the standard deviation of the melee share is about 0.019, so the tolerance of
    // 0.05 spans some 2.6 of them and accepts roughly 370 to 430 melee goblins. Fewer draws would
    // need a wider tolerance.
    for (int i = 0; i < 600; ++i) {
        Unit* g = script_->SpawnGobelin(At(7, 9), 180);
        ASSERT_NE(g, nullptr);
        (g->prefabID == 4 ? melee : ranged) += 1;
        EXPECT_TRUE(g->prefabID == 4 || g->prefabID == 11);
        // Frees the tile for the next draw; the short step lets the removal go through.
        g->DestructionUnite();
        engine_.Step(0.01);
    }
    EXPECT_NEAR(melee / 600.0, 2.0 / 3.0, 0.05);
}

TEST_F(Bataille6Test, TheEightiethFallenGoblinUnlocksItsAchievementAndOtherKindsNeverCount) {
    Opening(3);
    Unit* goblins[] = {Spawn("Units/GoblinFootsoldier", At(5, 1), 1, 0),
                       Spawn("Units/GoblinSniper", At(6, 1), 1, 0),
                       Spawn("Units/GoblinShaman", At(7, 1), 1, 0)};
    Unit* others[] = {Spawn("Units/SkirmisherOrc", At(5, 2), 1, 0),
                      Spawn("Units/Troll", At(6, 2), 1, 0), Spawn("Units/MountedTroll", At(7, 2), 1, 0)};
    // The handler is called directly with living units, so nobody dies and no victory can
    // interfere. The other kinds go first: a counter of exactly 79 afterwards proves that their
    // 200 calls added nothing.
    for (int i = 0; i < 200; ++i) script_->onUnitDestroyed(others[i % 3]);
    for (int i = 0; i < 79; ++i) script_->onUnitDestroyed(goblins[i % 3]);
    EXPECT_EQ(script_->NbrGobTuesSteam, 79);
    EXPECT_FALSE(story_test::Unlocked(40));
    script_->onUnitDestroyed(goblins[0]);
    EXPECT_TRUE(story_test::Unlocked(40));
    EXPECT_TRUE(winners_.empty());
}

TEST_F(Bataille6Test, WipingOutTheGoblinsWinsAtOnceWithSewersStillOpen) {
    Opening(3);
    for (Unit* u : UnitsOf(1)) Kill(u);
    Seconds(0.5);
    EXPECT_FALSE(Idle()) << "the departure holds the gate";
    EXPECT_FALSE(PanelOpen()) << "no victory dialogue";
    // At 4.5 s after the kills there is no winner yet, and at 5.5 s there must be one.
    Seconds(4.0);
    EXPECT_TRUE(winners_.empty());
    Seconds(1.0);
    EXPECT_EQ(winners_, std::vector<int>{0});
    EXPECT_FALSE(script_->Egout1);
    // Leaves time for a second victory to show up; the list must still hold one entry.
    Seconds(3);
    EXPECT_EQ(winners_, std::vector<int>{0});
}

TEST_F(Bataille6Test, DeveloperKeysDoNothingOutsideTheWorkVersion) {
    Opening(3);
    SolidPlayerPrefs::SetInt("VersionTravail", 0);
    const std::size_t units = UnitsOf(1).size();
    for (engine::KeyCode k : {engine::KeyCode::F1, engine::KeyCode::F2, engine::KeyCode::F5, engine::KeyCode::F8}) Key(k);
    // Long enough for a delayed effect, such as a scene or a spawn, to become visible before the
    // checks.
    Seconds(6);
    EXPECT_FALSE(PanelOpen());
    EXPECT_TRUE(winners_.empty());
    EXPECT_EQ(UnitsOf(1).size(), units);
    // In the work version F2 brings the goblin boss out.
    SolidPlayerPrefs::SetInt("VersionTravail", 1);
    Key(engine::KeyCode::F2);
    Seconds(6);
    EXPECT_EQ(UnitsOf(1).size(), units + 1);
    EXPECT_TRUE(Idle());
}

TEST_F(Bataille6Test, MissingSceneDataIsOneErrorLineEachAndTheBattleStillPlays) {
    // Taken away before the battle's first frame, when the script checks its scene.
    script_->TileEgout2 = {};
    script_->SpawnTilesEgout3.resize(2);
    script_->GobelinDist = {};
    script_->RocherEgout1 = {};
    script_->SonReussite = {};
    sb_->TextStoryTelling.resize(6);
    // Capturing has to begin before the first frame, in which the errors are written.
    engine::LogCapture log;
    Seconds(0.1);
    std::vector<std::string> errors;
    for (const auto& l : log.Lines())
        if (l.level == engine::LogLevel::Error) errors.push_back(l.text);
    for (const char* field : {"TileEgout2", "SpawnTilesEgout3 of 3 tiles", "GobelinDist", "RocherEgout1", "SonReussite",
                              "dialogue line 6"}) {
        EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                                [field](const std::string& e) { return e.find(field) != std::string::npos; }),
                  1)
            << field;
    }
    // Together with the one match per field above, a total of six shows that nothing else was
    // reported.
    EXPECT_EQ(errors.size(), 6u);
    Opening(3);
    // Sewer 1 is sealed without its rock; the turn-2 scene runs without the ranged goblins.
    Unit* u = Spawn("Units/Militiaman", At(8, 7), 0);
    u->ResetUnitTurnData();
    u->Move(At(8, 8));
    Seconds(5);
    EXPECT_TRUE(script_->Egout1);
    EXPECT_TRUE(Idle());
    NextTurn();
    EXPECT_EQ(script_->TourCourant, 2);
    CloseLine(4);
    EXPECT_TRUE(Until(Idle, 2));
    int melee = 0;
    // No list was cleared, so this covers the units inserted since the fixture was built, the
    // turn-2 goblins among them.
    for (const Arrivee& a : Arrivals()) {
        EXPECT_NE(a.prefabID, 11);
        melee += a.prefabID == 4;
    }
    EXPECT_GT(melee, 0);
}

}  // namespace
