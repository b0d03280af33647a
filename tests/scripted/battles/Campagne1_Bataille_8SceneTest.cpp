// Story battle 8 on its real scene: the turn events and the breaches, the citadel's exit, a hero who has
// left, the defenders' tiles, the deaths, and the check of the scene's turns.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>

#include "battle/ai/AIManager.h"
#include "battle/board/GridManager.h"
#include "battle/board/Tile.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/ui/Text.h"
#include "scripted/battles/Campagne1_Bataille_8_script.h"
#include "scripted/battles/StoryBattleFixture.h"
#include "scripted/toolbox/DepartPath.h"
#include "support/LogLines.h"
#include "support/RunProcess.h"
#include "support/TestAssets.h"
#include "text/TextSlots.h"
#include "units/Machines_De_Guerre.h"
#include "units/TemplateIds.h"

namespace story_test {
namespace {

// Plays the eighth story battle on its loaded scene and checks what the script did to units,
// barricades, texts and winners. Most cases begin with TurnOne, then end turns, start a breach
// routine or raise an event by hand. Arrivals are counted in pairs of calls: one call to
// NewAttackers marks the units already present, and the next returns only those that came in
// between. Keeper and ClearBoard free the breach tiles between rounds while one computer unit
// stays alive. Two later suites work without this fixture: one checks the script's turn numbers on
// a bare object, the other runs the game and reads its log.
class Bataille8Test : public StoryBattleTest<Campagne1_Bataille_8_script> {
  protected:
    Bataille8Test() : StoryBattleTest("Campagne1_Bataille_8") {}

    // The arrival, then turn 1 up to its first line.
    void ToFirstLine() { ASSERT_TRUE(Until([this] { return sb_->PanelStoryTelling->activeSelf(); }, 30)); }
    // Turn 1 played through: lines 0 to 3 and the turn start.
    void TurnOne() {
        ReadLines(0, 3);
        // A failed assertion leaves only this helper, not the test that called it, so the caller
        // goes on with its next line.
        ASSERT_TRUE(PlayerTurnOpen(10));
    }
    // Attackers that came since the last call, by breach ("Pathbarricade1_" ...), explosive goblins apart.
    // In the player's turn they still stand on the tiles they came to.
    std::map<std::string, int> NewAttackers() {
        std::map<std::string, int> out;
        const std::vector<engine::Ref<Tile>>* lists[] = {&script_->SpawnTilesBarricade1, &script_->SpawnTilesBarricade2,
                                                         &script_->SpawnTilesBarricade3};
        for (Unit* u : UnitsOf(1)) {
            // Seen also records the unit. One that stands off the breach tiles is therefore marked
            // without being counted, and a later call does not report it either.
            if (Seen(u)) continue;
            // The index runs from 0 and the key from 1, so a unit on a tile of
            // SpawnTilesBarricade2 (b = 1) adds to "Pathbarricade2_". An explosive goblin goes
            // under its own key whichever breach it came by.
            for (int b = 0; b < 3; ++b)
                for (const auto& t : *lists[b])
                    if (t.get() == u->tile.get())
                        out[u->prefabID == TemplateIds::kExplodingGoblin ? std::string("GobExplo")
                                                                         : "Pathbarricade" + std::to_string(b + 1) + "_"] += 1;
        }
        return out;
    }
    // A computer unit that never moves, far from the breaches, so that clearing the board never wipes out
    // the computer's side.
    void Keeper() {
        keeper_ = sb_->SpawnUnite(script_->OrcCC, sb_->TileAt(15, 18), 1, 180.0f);
        ASSERT_NE(keeper_, nullptr);
        keeper_->stunned = 100000;
        // Marked at once, so that the next NewAttackers does not take it for an arrival.
        Seen(keeper_);
    }
    // Frees the breaches: every computer unit goes but the keeper.
    void ClearBoard() {
        // While keeper_ is null the comparison spares nobody, so Keeper must run first in a test
        // where the computer's side has to survive.
        for (Unit* u : UnitsOf(1))
            if (u != keeper_) Kill(u);
        Seconds(0.6);
    }
    // Puts a unit on an exit tile without walking it there, then raises the end-of-move event by
    // hand. Both links, unit to tile and tile to unit, are set before the event, so its listeners
    // find the unit already in place.
    void Exit(Unit* u, int exitIndex = 0) {
        Tile* t = script_->TilesSortie[static_cast<std::size_t>(exitIndex)].get();
        // The old tile is emptied only if it still points to this unit; a tile that someone else
        // holds by now keeps its occupant.
        if (Tile* was = u->tile.get(); was && was->unit == u) was->unit.reset();
        if (t->unit) Kill(t->unit.get());
        u->SetNewTile(t);
        t->unit = u;
        Unit::onUnitFinDeMVTE.Raise(u);
    }
    // Whether the unit was seen before, and seen from now on. A dead unit's reference goes empty, so a new
    // unit at its address is new.
    bool Seen(Unit* u) {
        // Compares by address against each live reference. The list only grows during a test,
        // which is short enough for a plain scan.
        for (const auto& r : seen_)
            if (r.get() == u) return true;
        seen_.emplace_back(u);
        return false;
    }
    std::vector<engine::Ref<Unit>> seen_;
    Unit* keeper_ = nullptr;
};

TEST_F(Bataille8Test, OpensWithoutDialogueAndTurnOneBlowsTheFirstBarricadeUnderTheTurnsHold) {
    EXPECT_EQ(SolidPlayerPrefs::GetInt("NumeroDerniereBatailleJouee", 0), 8);
    // Marks the units that stand on the board before turn 1, so the count further down holds only
    // those the explosion lets in.
    NewAttackers();
    ToFirstLine();
    EXPECT_EQ(script_->TourCourant, 1) << "the first line comes in turn 1, not before";
    ReadLines(0, 0);
    // The explosion and the five attackers: nobody acts meanwhile.
    EXPECT_FALSE(Idle());
    // Two points on the explosion's course are checked: at 1.1 s the blast is showing, and at 1.4
    // s the whole barricade has given way to the broken one.
    Seconds(1.1);
    EXPECT_TRUE(script_->Explobarricade1->activeSelf());
    Seconds(0.3);
    EXPECT_FALSE(script_->barricade1->activeSelf());
    EXPECT_TRUE(script_->barricade1Detruite->activeSelf());
    Unit* archer = UnitsOf(0)[4];
    Unit* before = GameControl::selectedUnit.get();
    // The archer must not be the selected unit already, or the tap below would leave the selection
    // unchanged for the wrong reason.
    ASSERT_NE(before, archer);
    GridManager::OnTileCursorDown(archer->tile.get());
    EXPECT_EQ(GameControl::selectedUnit.get(), before) << "a tap during the explosion does nothing";
    EXPECT_FALSE(Idle());
    Seconds(1.0);
    ReadLines(1, 3);
    // Five attackers, but for the tile choice's misses.
    const int came = NewAttackers()["Pathbarricade1_"];
    EXPECT_GE(came, 3);
    EXPECT_LE(came, 5);
    EXPECT_EQ(script_->MaMachine->TypeMachine, 1) << "the catapult";
    ASSERT_TRUE(PlayerTurnOpen(10));
    // Zero means that each hold taken during the explosion and the dialogue has been given back;
    // one left over would block the player's turn.
    EXPECT_EQ(TurnControl::actionInProgress, 0);
    EXPECT_EQ(sb_->MaPhase->text, Localisation::Ltxt[TextSlots::kObjectiveKeepOutOfCitadel]);
}

// Plays turns 2 to 9 in one go, one table row per turn, so each row depends on the turns before it
// having been played in order.
TEST_F(Bataille8Test, EachTurnBringsItsEventAndItsBreachesAndTheGateIsFreeAfterIt) {
    TurnOne();
    Keeper();
    NewAttackers();
    const std::string b1 = "Pathbarricade1_", b2 = "Pathbarricade2_", b3 = "Pathbarricade3_";
    struct Row {
        int turn;
        int firstLine, lastLine;  // -1: none
        // Breaches that must send someone, and those that may.
        std::set<std::string> required, allowed;
        int gobs;
    };
    // Breach 1 is required in each row from turn 3 on because it sends at least one attacker.
    // Breaches 2 and 3 can draw zero, so they are required only on turns 4 and 6, where they open,
    // and merely allowed afterwards.
    const Row rows[] = {
        {2, 4, 5, {}, {}, 1},
        {3, -1, -1, {b1}, {b1}, 0},
        {4, 6, 6, {b1, b2}, {b1, b2}, 0},
        {5, -1, -1, {b1}, {b1, b2}, 1},
        {6, 7, 8, {b1, b3}, {b1, b2, b3}, 0},
        {7, -1, -1, {b1}, {b1, b2, b3}, 0},
        {8, -1, -1, {b1}, {b1, b2, b3}, 1},
        {9, -1, -1, {b1}, {b1, b2, b3}, 0},
    };
    for (const Row& r : rows) {
        // Frees the tiles before the turn ends, so that a required breach has room to send
        // someone; the call after it marks whoever is left.
        ClearBoard();
        NewAttackers();
        GameControl::EndTurn();
        ASSERT_TRUE(Until([&] { return script_->TourCourant == r.turn; }, 120)) << r.turn;
        EXPECT_FALSE(Idle()) << "turn " << r.turn << " starts under a hold";
        if (r.firstLine >= 0) ReadLines(r.firstLine, r.lastLine);
        ASSERT_TRUE(PlayerTurnOpen(15)) << r.turn;
        ASSERT_TRUE(winners_.empty());
        EXPECT_EQ(TurnControl::actionInProgress, 0) << r.turn;
        // The count waits a little after the turn has opened, so that late arrivals are in it.
        Seconds(2.5);
        std::map<std::string, int> came = NewAttackers();
        // Reading the key creates it with zero when no goblin came. It is erased straight after,
        // so that the set built below holds breach names only.
        const int gobs = came["GobExplo"];
        came.erase("GobExplo");
        std::set<std::string> breaches;
        for (const auto& [prefix, n] : came) breaches.insert(prefix);
        // The two loops bound the result from both sides. On turn 5, with breach 1 required and 1
        // and 2 allowed, arrivals from {1} or {1, 2} pass, {2} fails here and {1, 3} fails in the
        // next loop.
        for (const std::string& b : r.required) EXPECT_TRUE(breaches.count(b)) << r.turn << " " << b;
        for (const std::string& b : breaches) EXPECT_TRUE(r.allowed.count(b)) << r.turn << " " << b;
        EXPECT_EQ(gobs, r.gobs) << r.turn;
        if (r.turn == 2) {
            EXPECT_EQ(sb_->MaPhase->text, Localisation::Ltxt[TextSlots::kObjectiveExplosiveGoblin]);
        }
        if (r.turn == 4) {
            // Starts at 1 because entries 1 to 3 are the defenders' own tiles; entry 0 serves when
            // one of those is taken.
            for (std::size_t i = 1; i <= 3; ++i) {
                Unit* d = script_->SpawnTilesCitadelle[i]->unit.get();
                ASSERT_NE(d, nullptr) << "citadel entry " << i;
                EXPECT_EQ(d->factionID, 0);
            }
        }
        // The exit stays shut on turns 2 to 5 and is open from 6 to 9, so the flag is checked both
        // before and after the change.
        EXPECT_EQ(script_->sortieActivee, r.turn >= 6) << r.turn;
        if (r.turn == 6) {
            EXPECT_TRUE(script_->HexSortie->activeSelf());
            EXPECT_EQ(sb_->MaPhase->text, Localisation::Ltxt[TextSlots::kObjectiveRetreatToCitadel]);
            EXPECT_EQ(script_->Cendor->TileCible.get(), script_->TilesSortie.front().get());
        }
    }
}

// First each breach is tried alone for facing, path name and the case where it is full, then all
// three are drawn repeatedly to find which counts they can give.
TEST_F(Bataille8Test, BreachesDrawTheirCountsUnderTheSeedAndAFullBreachSendsNobodyWithoutWaiting) {
    TurnOne();
    Keeper();
    ClearBoard();
    for (int b = 0; b < 3; ++b) {
        const char* prefix[] = {"Pathbarricade1_", "Pathbarricade2_", "Pathbarricade3_"};
        const float yaw[] = {180.0f, 270.0f, 90.0f};
        std::vector<engine::Ref<Tile>>& tiles = b == 0   ? script_->SpawnTilesBarricade1
                                                : b == 1 ? script_->SpawnTilesBarricade2
                                                         : script_->SpawnTilesBarricade3;
        ClearBoard();
        NewAttackers();
        Unit* u = script_->Assaillant(b, script_->OrcCC);
        ASSERT_NE(u, nullptr);
        EXPECT_EQ(u->factionID, 1);
        EXPECT_NEAR(u->transform().eulerAngles().y, yaw[b], 0.5f);
        // The position of the tile in its list becomes the end of the path's name: breach index 0
        // with tile 2 gives "Pathbarricade1_2". A unit off the list leaves i at the list's size,
        // and the name check then fails.
        std::size_t i = 0;
        while (i < tiles.size() && tiles[i].get() != u->tile.get()) ++i;
        EXPECT_EQ(u->object()->GetComponent<DepartPath>()->NomPath, prefix[b] + std::to_string(i));
        // Every tile taken: nobody comes, and the routine ends after its last 0.1 s.
        for (const auto& t : tiles)
            if (!t->unit) sb_->SpawnUnite(script_->Gob, t.get(), 1, 0.0f);
        Seconds(0.5);
        // Marks the units that were put in to fill the tiles; otherwise they would look like
        // attackers sent by the routine.
        NewAttackers();
        script_->StartRoutine(b == 0 ? script_->SpawBarricade1() : b == 1 ? script_->SpawBarricade2()
                                                                          : script_->SpawBarricade3());
        EXPECT_TRUE(NewAttackers().empty());
    }
    // Counts: breach 1 sends 1 to 3, breaches 2 and 3 from 0 to 2, over many draws.
    std::map<int, std::set<int>> counts;
    // Only the set of counts seen is kept, not how often each came. If three values are equally
    // likely, one given value stays away for 40 draws with a chance of (2/3)^40, about one in ten
    // million.
    for (int draw = 0; draw < 40; ++draw) {
        for (int b = 0; b < 3; ++b) {
            ClearBoard();
            NewAttackers();
            script_->StartRoutine(b == 0 ? script_->SpawBarricade1() : b == 1 ? script_->SpawBarricade2()
                                                                              : script_->SpawBarricade3());
            // Gives the routine time to send its attackers one after another before they are
            // counted.
            Seconds(2.0);
            int n = 0;
            for (const auto& [p, k] : NewAttackers())
                if (p != "GobExplo") n += k;
            counts[b].insert(n);
        }
    }
    // Equal sets prove two things at once: no draw leaves the range, and each value in the range
    // does occur.
    EXPECT_EQ(counts[0], (std::set<int>{1, 2, 3}));
    EXPECT_EQ(counts[1], (std::set<int>{0, 1, 2}));
    EXPECT_EQ(counts[2], (std::set<int>{0, 1, 2}));
}

// Goes through the real button and the real tile tap instead of calling the machine, so the path
// from the interface to the shot is tested too.
TEST_F(Bataille8Test, TheCatapultFiresFromTheBannerButtonAtAnAttackerAndBreaksACrate) {
    TurnOne();
    Machines_De_Guerre* m = script_->MaMachine.get();
    const std::string button = "Vyrn_HexGrid/UIObject/MainCanvas/Machines_De_Guerre/Bouton";
    Unit* target = UnitsOf(1).back();
    // Life and armour are added up so that a hit shows whichever of the two it takes from.
    const float hp = target->HP + target->Armure;
    ASSERT_TRUE(engine::UiTest::ClickPath(engine_, button));
    EXPECT_TRUE(m->EtatBouton);
    GridManager::OnTileCursorDown(target->tile.get());
    Seconds(1.5);
    // A killed target counts as hit, and the short circuit then leaves its life and armour unread.
    EXPECT_TRUE(target->IsDestroyed() || target->HP + target->Armure < hp);
    // Reloaded at the next player turn, it breaks the crate on the northern approach.
    GameControl::EndTurn();
    ASSERT_TRUE(Until([this] { return script_->TourCourant == 2; }, 120));
    ReadLines(4, 5);
    ASSERT_TRUE(PlayerTurnOpen(15));
    engine::SceneObject* crate = engine::SceneObject::Find("Ville/Caisses/Caisse0");
    ASSERT_NE(crate, nullptr);
    // The target tile is looked up from where the crate stands, so the test needs no board
    // coordinates for it.
    Tile* under = GridManager::GetTileOnPos(crate->transform().position());
    ASSERT_NE(under, nullptr);
    ASSERT_TRUE(engine::UiTest::ClickPath(engine_, button));
    ASSERT_TRUE(m->EtatBouton) << "ready again";
    GridManager::OnTileCursorDown(under);
    Seconds(3);
    EXPECT_EQ(engine::SceneObject::Find("Ville/Caisses/Caisse0"), nullptr);
}

// One step onto the exit: the state it happens in, who takes it, and what must come of it.
struct ExitCase {
    const char* name;
    bool open;
    int who;  // 0 Cendor, 1 the priestess, 2 an ordinary player unit, 3 a computer unit
    // The other hero is Cendor when the priestess steps out, and the priestess in all other cases,
    // including those of the ordinary and the computer unit.
    bool otherOut;
    bool saved;
    bool wins;
};

class Bataille8ExitTest : public Bataille8Test, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(Bataille8ExitTest, SavesPlayerUnitsOnceTheExitIsOpenAndWinsWithBothHeroesOut) {
    const ExitCase c = GetParam();
    TurnOne();
    std::vector<TextOverlay> texts;
    TextOverlay::onTextOverlayE.Add(probe_.Get(), [&](const TextOverlay& t) { texts.push_back(t); });
    // Set by hand in both directions, so that the cases need not be played up to turn 6, where the
    // script opens the exit.
    script_->sortieActivee = c.open;
    Unit* other = c.who == 1 ? script_->Cendor.get() : script_->Pretresse.get();
    // The other hero uses exit tile 1, which leaves tile 0 for the unit under test.
    if (c.otherOut) Exit(other, 1);
    Unit* u = c.who == 0   ? script_->Cendor.get()
              : c.who == 1 ? script_->Pretresse.get()
              : c.who == 2 ? UnitsOf(0).back()
                           : UnitsOf(1).front();
    // The other hero's exit may have raised a text of its own; dropping it leaves only what this
    // unit's exit produces.
    texts.clear();
    const int lost = sb_->unitesPerdues;
    // Taken before the exit because the raw pointer cannot tell whether the unit still exists,
    // while this reference turns empty once it is gone.
    engine::Ref<Unit> ref = u;
    Exit(u);
    Seconds(0.1);
    EXPECT_EQ(ref == nullptr, c.saved);
    EXPECT_EQ(texts.size(), c.saved ? 1u : 0u);
    if (!texts.empty()) {
        EXPECT_EQ(texts[0].msg, Localisation::Ltxt[TextSlots::kUnitSaved]);
        EXPECT_EQ(texts[0].color, engine::Color::white);
    }
    EXPECT_EQ(winners_, c.wins ? std::vector<int>{0} : std::vector<int>{});
    EXPECT_EQ(sb_->unitesPerdues, lost) << "no death counted";
    if (c.saved && c.who == 2) {
        for (Unit* left : UnitsOf(0)) EXPECT_NE(left, ref.get());
    }
}

// Being saved and winning are separate results. In "ordinaryUnitWithAHeroOut" the priestess is
// already out and a common unit follows: it is saved, but Cendor is still on the board, so nobody
// has won. The computer's unit is not saved even with the exit open.
INSTANTIATE_TEST_SUITE_P(
    Cases, Bataille8ExitTest,
    ::testing::Values(ExitCase{"closedCendor", false, 0, false, false, false},
                      ExitCase{"closedPriestess", false, 1, false, false, false},
                      ExitCase{"cendorAlone", true, 0, false, true, false},
                      ExitCase{"cendorAfterThePriestess", true, 0, true, true, true},
                      ExitCase{"priestessAlone", true, 1, false, true, false},
                      ExitCase{"priestessAfterCendor", true, 1, true, true, true},
                      ExitCase{"ordinaryUnit", true, 2, false, true, false},
                      ExitCase{"ordinaryUnitWithAHeroOut", true, 2, true, true, false},
                      ExitCase{"computerUnit", true, 3, false, false, false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(Bataille8Test, AHeroWhoHasLeftStaysOutOfPlayWhileHisSideGoesOnAndTheOtherHerosDeathStillLoses) {
    TurnOne();
    script_->sortieActivee = true;
    Exit(script_->Cendor.get());
    Seconds(0.1);
    EXPECT_EQ(script_->Cendor, nullptr);
    // An empty reference alone does not tell a hero who left from one who fell, so the departure
    // has its own flag.
    EXPECT_TRUE(script_->CendorSorti);
    // His emptied reference stays in the list.
    const auto& list = FactionManager::GetAllUnitsOfFaction(0);
    // Code that walks this list therefore has to expect empty entries after a departure.
    EXPECT_TRUE(std::any_of(list.begin(), list.end(), [](const engine::Ref<Unit>& u) { return u == nullptr; }));
    for (const auto& t : script_->TilesSortie) EXPECT_EQ(t->unit, nullptr) << "his tile is free";
    GameControl::EndTurn();
    ASSERT_TRUE(Until([this] { return script_->TourCourant == 2; }, 120));
    ReadLines(4, 5);
    ASSERT_TRUE(PlayerTurnOpen(15));
    EXPECT_TRUE(winners_.empty());
    EXPECT_NE(GameControl::selectedUnit, nullptr) << "the turn selects one of the others";
    // Every unit of the side but the priestess leaves or falls: the side is not wiped out.
    for (Unit* u : UnitsOf(0))
        if (u != script_->Pretresse.get()) u->DestructionUnite();
    Seconds(0.1);
    EXPECT_TRUE(winners_.empty());
    Kill(script_->Pretresse.get());
    // The defeat comes about three seconds after the death: at 2.9 s there is no winner yet, and
    // at 3.1 s faction 1 has won.
    Seconds(2.9);
    EXPECT_TRUE(winners_.empty());
    Seconds(0.2);
    EXPECT_EQ(winners_, std::vector<int>{1});
}

struct DefenderCase {
    const char* name;
    std::vector<int> taken;      // citadel entries taken by a player unit
    std::vector<int> defenders;  // the entries the patroller and the two guards take (-1: none)
};

class Bataille8DefenderTest : public Bataille8Test, public ::testing::WithParamInterface<DefenderCase> {};

TEST_P(Bataille8DefenderTest, DefendersTakeTheirOwnEntryOrTheFirstFreeCitadelTile) {
    const DefenderCase c = GetParam();
    SolidPlayerPrefs::SetInt("VersionTravail", 1);
    TurnOne();
    // Starts listening after turn 1, so only warnings from the defenders' arrival onward are
    // caught.
    testing_support::LogLines warnings(engine::LogLevel::Warning);
    std::vector<Unit*> mine = UnitsOf(0);
    // Walks through the player's units and passes over both heroes, so each taken entry gets a
    // different ordinary unit.
    std::size_t next = 0;
    for (int e : c.taken) {
        Tile* t = script_->SpawnTilesCitadelle[static_cast<std::size_t>(e)].get();
        while (mine[next] == script_->Cendor.get() || mine[next] == script_->Pretresse.get()) ++next;
        Unit* u = mine[next++];
        if (u->tile && u->tile->unit == u) u->tile->unit.reset();
        u->SetNewTile(t);
        t->unit = u;
    }
    std::map<const Unit*, int> before;
    for (const auto& t : script_->SpawnTilesCitadelle) before[t->unit.get()] = 1;
    // F2 brings the defenders without playing on to turn 4, so the entries are still occupied as
    // arranged above. The short step between press and release lets the engine see the key down.
    engine::InputFeed::PressKey(engine::KeyCode::F2);
    engine_.Step(0.01);
    engine::InputFeed::ReleaseKey(engine::KeyCode::F2);
    Seconds(7.5);
    // In the order of the case's defenders: the patroller first, then the two guards.
    const int kinds[] = {329, 331, 331};
    for (std::size_t k = 0; k < 3; ++k) {
        if (c.defenders[k] < 0) continue;
        Unit* d = script_->SpawnTilesCitadelle[static_cast<std::size_t>(c.defenders[k])]->unit.get();
        ASSERT_NE(d, nullptr) << k;
        EXPECT_EQ(d->RefTexte, kinds[k]) << k;
        EXPECT_EQ(d->factionID, 0);
        EXPECT_EQ(d->tile.get(), script_->SpawnTilesCitadelle[static_cast<std::size_t>(c.defenders[k])].get());
    }
    // The warning must appear when at least one defender finds no place, and must stay away when
    // all three do.
    const bool none = std::find(c.defenders.begin(), c.defenders.end(), -1) != c.defenders.end();
    EXPECT_EQ(warnings.Has("no free citadel tile"), none);
}

// In "firstTwoTaken" the patroller finds entry 1 taken and gets 0, the first free one. The first
// guard finds 2 taken and gets 3, which is the second guard's own, so that one moves on to 4. In
// "allButOneTaken" the patroller gets 3 and nothing is left for the guards.
INSTANTIATE_TEST_SUITE_P(
    Entries, Bataille8DefenderTest,
    ::testing::Values(DefenderCase{"free", {}, {1, 2, 3}}, DefenderCase{"firstTwoTaken", {1, 2}, {0, 3, 4}},
                      DefenderCase{"allButOneTaken", {0, 1, 2, 4}, {3, -1, -1}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(Bataille8Test, TheFiftiethComputerDeathUnlocksItsAchievementAndOnlyTheFirstGoblinRewritesTheBanner) {
    TurnOne();
    // A marker text that the script would not write itself, so a rewritten banner can be told from
    // an untouched one.
    sb_->MaPhase->text = "other";
    Unit* gob = script_->Assaillant(1, script_->GobExplo);
    ASSERT_NE(gob, nullptr);
    Kill(gob);
    EXPECT_EQ(sb_->MaPhase->text, Localisation::Ltxt[TextSlots::kObjectiveKeepOutOfCitadel]);
    sb_->MaPhase->text = "other";
    Seconds(1);
    Unit* gob2 = script_->Assaillant(1, script_->GobExplo);
    ASSERT_NE(gob2, nullptr);
    Kill(gob2);
    EXPECT_EQ(sb_->MaPhase->text, "other");
    // A player unit's death counts for nothing.
    const int before = script_->NbrEnnemisTuesSteam;
    Kill(UnitsOf(0).back());
    EXPECT_EQ(script_->NbrEnnemisTuesSteam, before);
    // The count already includes the goblins killed above, so the loop runs up to 49 instead of a
    // fixed number of kills. The pause in each round comes before the next attacker needs a tile.
    while (script_->NbrEnnemisTuesSteam < 49) {
        Seconds(0.6);
        Unit* u = script_->Assaillant(2, script_->Gob);
        ASSERT_NE(u, nullptr);
        Kill(u);
    }
    // Still locked at 49 and unlocked at 50, which pins the threshold exactly.
    EXPECT_FALSE(Unlocked(44));
    Seconds(0.6);
    Kill(script_->Assaillant(2, script_->Gob));
    EXPECT_EQ(script_->NbrEnnemisTuesSteam, 50);
    EXPECT_TRUE(Unlocked(44));
}

TEST(Bataille8Turns, TurnsOutOfOrderAreNamedOnceAndUsedSortedAndAboveOne) {
    struct Row {
        std::array<int, 3> given, used;
        bool error;
    };
    // The numbers are sorted first and then raised to at least 2: {6, 4, 2} becomes {2, 4, 6}, and
    // {1, 3, 5} becomes {2, 3, 5}. {0, 0, 3} ends as {2, 2, 3}, so two events may share a turn.
    const Row rows[] = {{{2, 4, 6}, {2, 4, 6}, false},
                        {{6, 4, 2}, {2, 4, 6}, true},
                        {{1, 3, 5}, {2, 3, 5}, true},
                        {{0, 0, 3}, {2, 2, 3}, true}};
    testing_support::ScopedUserData user;
    for (const Row& r : rows) {
        engine::Engine engine;
        RegisterGameComponents();
        testing_support::LogLines errors(engine::LogLevel::Error);
        engine::SceneObject* o = engine::CreateObject("Vyrn_HexGrid");
        // The object stays inactive while its fields are filled in, so the script starts with the
        // row's numbers and not with its defaults.
        o->SetActive(false);
        auto* s = o->AddComponent<Campagne1_Bataille_8_script>();
        s->TourPremierGobExplosif = r.given[0];
        s->TourExplosionSecondeBarricade = r.given[1];
        s->TourExplosionTroisiemeBarricade = r.given[2];
        o->SetActive(true);
        EXPECT_EQ(s->Tours(), r.used);
        // One message for the whole set, even where two numbers are wrong, as in {0, 0, 3}.
        EXPECT_EQ(errors.Count("must rise"), r.error ? 1 : 0);
    }
}

TEST(Bataille8AiBoth, TheComputerPlayingBothSidesMeetsTheTurnOneAttackersAndTheBattleEnds) {
    // Gathered over all three seeds, since a single battle may end before an explosive goblin
    // acts.
    bool goblin = false;
    for (const char* seed : {"1", "2", "3"}) {
        testing_support::TempDir dir;
        ASSERT_EQ(testing_support::RunGame({"--headless", "--ai-both", "--seed", seed, "--scene",
                                            "Campagne1_Bataille_8", "--data-dir", dir.path().string()}),
                  0);
        const std::string log = testing_support::GameLog(dir.path());
        // The place of this dialogue line in the log is where the next search starts, so an
        // earlier mention of faction 1 cannot satisfy it.
        const std::size_t line = log.find("Dialogue: 860");
        ASSERT_NE(line, std::string::npos) << seed;
        // The turn-1 attackers walk in before the computer plays faction 0.
        EXPECT_NE(log.find("of faction 1", line), std::string::npos) << seed;
        const std::size_t winner = log.find("Winner: ");
        ASSERT_NE(winner, std::string::npos) << seed;
        // Searching again past the first result shows that the battle was decided only once.
        EXPECT_EQ(log.find("Winner: ", winner + 1), std::string::npos) << seed;
        goblin = goblin || log.find("Explosive Goblin of faction 1") != std::string::npos;
    }
    EXPECT_TRUE(goblin);
}

class Bataille8MissingDataTest : public BothSides, public Bataille8Test {
  protected:
    // Built with the fixture, so it is already listening when the set-up and the test body run.
    testing_support::LogLines errors_{engine::LogLevel::Error};
};

// Removes one field of each kind, a tile, a tile list, an object and a dialogue line, and then
// lets the battle play itself to its end.
TEST_F(Bataille8MissingDataTest, MissingFieldsAreNamedAndTheBattleStillEnds) {
    script_->TileIntro.reset();
    script_->SpawnTilesBarricade2.clear();
    script_->barricade3.reset();
    sb_->TextStoryTelling.pop_back();
    ASSERT_TRUE(Until([this] { return !winners_.empty(); }, 1200));
    EXPECT_EQ(winners_.size(), 1u);
    for (const char* field : {"TileIntro", "SpawnTilesBarricade2", "barricade3", "dialogue line 8"})
        EXPECT_TRUE(errors_.Has(std::string("Scene 'Campagne1_Bataille_8': the battle script lacks ") + field))
            << field;
    // A field that is present must not be reported, which shows that the check names only what is
    // really gone.
    EXPECT_FALSE(errors_.Has("lacks Cendor"));
}

}  // namespace
}  // namespace story_test
