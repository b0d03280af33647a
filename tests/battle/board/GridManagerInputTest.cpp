// Tile input of the board manager, headless: taps through the engine's input feed and a camera over the
// board, the preview and its events, selection highlights, hostile markers and units leaving the board.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../flow/BattleFixture.h"
#include "TapRig.h"
#include "platform/ui/Text.h"
#include "ui/UnitOverlay.h"

namespace battle_test {
namespace {

using engine::Vector2;
using engine::Vector3;

using Cell = std::pair<int, int>;

class GridInputTest : public BattleTest {
  protected:
    GridInputTest() { engine::InputFeed::Reset(); }
    ~GridInputTest() override {
        // This body runs before the base class and its members are torn down, so the static
        // instances let go of their objects first. The input feed is static too and could carry
        // touches into the next test.
        GridManager::instance.reset();
        FactionManager::instance.reset();
        engine::InputFeed::Reset();
    }

    // Player: a bowman and a militiaman; computer: three skirmishers; 5 x 5 square board, play started on
    // the player's turn.
    void SetUpBattle() {
        BattleSpec spec;
        spec.width = 5;
        spec.length = 5;
        spec.factions = {{true, {"Units/Bowman", "Units/Militiaman"}},
                         {false, {"Units/SkirmisherOrc", "Units/SkirmisherOrc", "Units/SkirmisherOrc"}}};
        Build(spec);
        gm_->sqCursor = {"ScenePrefab/SquareCursor"};
        gm_->sqSelected = {"ScenePrefab/SquareSelected"};
        gm_->sqHostile = {"ScenePrefab/SquareHostile"};
        gm_->obstacleSqF = {"ScenePrefab/ObstacleSqFull"};
        rig_ = std::make_unique<TapRig>();
        StartPlay();
        ASSERT_TRUE(FactionManager::IsPlayerTurn());
        bowman_ = UnitsOf(0)[0];
        militia_ = UnitsOf(0)[1];
        orcs_ = UnitsOf(1);
        ASSERT_EQ(orcs_.size(), 3u);

        GridManager::OnHoverTileE.Add(Probe(), [this](Tile*) { hovers_++; });
        // A move is ordered when the walkable exit is raised while the tile it leaves is still previewed.
        GridManager::onExitWalkableTileE.Add(Probe(), [this] {
            // The event carries no tile, so the handler reads the previewed one. An exit with no
            // tile previewed, or from a tile outside walkableTileList, is not counted.
            Tile* h = gm_->hoveredTile.get();
            if (h && std::find(gm_->walkableTileList.begin(), gm_->walkableTileList.end(), h) !=
                         gm_->walkableTileList.end())
                movesOrdered_++;
        });
        GridManager::onHoverAttackableTileE.Add(Probe(), [this](Tile*) { attackEvents_.push_back("hover"); });
        GridManager::onExitAttackableTileE.Add(Probe(), [this] { attackEvents_.push_back("exit"); });
    }

    // Bowman (move range 2) on (0,2) with the militiaman on (0,1), a full-cover obstacle on (1,2), and
    // skirmishers on (3,2) behind it, on (1,4) in range and on (4,0) out of range.
    void ArrangeBoard() {
        // The range, the positions and the obstacle come before SelectUnit, because the selection
        // works out the walkable and attackable tiles from the board as it is then. A test that
        // changes one of them later has to select again to see the effect.
        bowman_->moveRange = 2;
        Place({{bowman_, {0, 2}}, {militia_, {0, 1}}, {orcs_[0], {3, 2}}, {orcs_[1], {1, 4}}, {orcs_[2], {4, 0}}});
        At(1, 2)->AddObstacle(2);
        GameControl::SelectUnit(bowman_);
    }

    void Place(const std::vector<std::pair<Unit*, Cell>>& placing) {
        // Frees all the old tiles before any unit is set down. In a single pass, with A going to
        // B's tile and B going on to a third, clearing B's old tile would wipe out A's fresh
        // entry. Units left out of the list stay where they are, so no target cell may belong to
        // one of them.
        for (const auto& [u, cell] : placing)
            if (Tile* t = u->tile.get()) t->unit.reset();
        for (const auto& [u, cell] : placing) {
            Tile* t = At(cell.first, cell.second);
            t->unit = u;
            u->tile = t;
            u->transform().SetPosition(t->GetPos());
        }
    }

    Vector2 ScreenOf(const Tile* t) const { return rig_->ScreenOf(t); }
    void Tap(const Tile* t) { rig_->Tap(engine_, t); }

    // A set drops order and repeats, so a tile listed twice does not show here.
    std::set<Cell> CellsOf(const TileList& list) const {
        std::set<Cell> out;
        for (const auto& t : list) out.insert({static_cast<int>(t->x), static_cast<int>(t->z)});
        return out;
    }

    std::unique_ptr<TapRig> rig_;
    Unit* bowman_ = nullptr;
    Unit* militia_ = nullptr;
    std::vector<Unit*> orcs_;
    int hovers_ = 0;
    int movesOrdered_ = 0;
    std::vector<std::string> attackEvents_;
};

// --- the tap table ---------------------------------------------------------------------------------------

enum class Content { SelectedUnit, OtherOwnUnit, HostileInRange, EmptyWalkable };
enum class Prev { None, SameTile, OtherTile };
// Read from the state after the tap: Pending means the target is both currentSelectTile and
// hoveredTile, PreviewOnly that it is hoveredTile alone, and Ended that neither a move, a
// selection nor a preview of the target was found. A hostile acted on at once also counts as
// Ended.
enum class Outcome { Select, Move, Pending, PreviewOnly, Ended };

// The earlier tap named by prev runs under open play; phase, playerTurn and gateClear take effect
// only for the tested tap.
struct TapCase {
    const char* name;
    _GamePhase phase;
    bool playerTurn;
    bool gateClear;
    bool withSelection;
    Content content;
    Prev prev;
    Outcome outcome;
};

class TapTableTest : public GridInputTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TapTableTest, TapGivesTheExpectedAction) {
    const TapCase& c = GetParam();
    SetUpBattle();
    ArrangeBoard();
    if (!c.withSelection) GameControl::ClearSelectedUnit();

    // SelectedUnit stands for the bowman's tile even in the row that clears the selection first,
    // where tapping it selects him afresh.
    Tile* target = nullptr;
    switch (c.content) {
        case Content::SelectedUnit: target = At(0, 2); break;
        case Content::OtherOwnUnit: target = At(0, 1); break;
        case Content::HostileInRange: target = At(1, 4); break;
        case Content::EmptyWalkable: target = At(0, 3); break;
    }
    if (c.prev == Prev::SameTile) Tap(target);
    if (c.prev == Prev::OtherTile) Tap(At(0, 4));
    ASSERT_EQ(movesOrdered_, 0);

    GameControl::gamePhase = c.phase;
    if (!c.playerTurn) fm_->selectedFactionID = 1;
    if (!c.gateClear) TurnControl::ActionCommenced();
    // Taken after the earlier tap and after any clearing, so it is null in the rows with no
    // selection.
    Unit* before = GameControl::selectedUnit.get();
    Tap(target);

    const bool pending = gm_->currentSelectTile.get() == target;
    const bool previewed = gm_->hoveredTile.get() == target;
    Outcome got = Outcome::Ended;
    // The order of the checks matters. A pending tile is also previewed, so Pending has to be
    // asked before PreviewOnly. Tapping the selected unit's own tile leaves the selection as
    // before, fails the Select check and, with no preview, falls through to Ended.
    if (movesOrdered_ > 0)
        got = Outcome::Move;
    else if (GameControl::selectedUnit.get() != before && GameControl::selectedUnit.get() == target->unit.get())
        got = Outcome::Select;
    else if (pending && previewed)
        got = Outcome::Pending;
    else if (previewed)
        got = Outcome::PreviewOnly;
    EXPECT_EQ(static_cast<int>(got), static_cast<int>(c.outcome));
    if (c.outcome != Outcome::Select) {
        EXPECT_EQ(GameControl::selectedUnit.get(), before);
    }
}

// The same two taps on (0,3) appear under four conditions: with play open the second orders the
// move, with the gate closed or the battle over it leaves no preview, and on the computer's turn
// it stays pending. The names become part of the test names, so they must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Taps, TapTableTest,
    ::testing::Values(
        TapCase{"OwnUnitSelectsAtOnce", _GamePhase::Play, true, true, true, Content::OtherOwnUnit, Prev::None,
                Outcome::Select},
        TapCase{"OwnUnitWithNoSelectionSelectsIt", _GamePhase::Play, true, true, false, Content::OtherOwnUnit,
                Prev::None, Outcome::Select},
        TapCase{"FirstUnitWithNoSelectionSelectsIt", _GamePhase::Play, true, true, false, Content::SelectedUnit,
                Prev::None, Outcome::Select},
        TapCase{"SelectedUnitsOwnTileChangesNothing", _GamePhase::Play, true, true, true, Content::SelectedUnit,
                Prev::None, Outcome::Ended},
        TapCase{"FirstTapOnEmptyTilePreviews", _GamePhase::Play, true, true, true, Content::EmptyWalkable,
                Prev::None, Outcome::Pending},
        TapCase{"SecondTapOnSameTileMoves", _GamePhase::Play, true, true, true, Content::EmptyWalkable,
                Prev::SameTile, Outcome::Move},
        TapCase{"TapAfterAnotherTileOnlyMovesThePreview", _GamePhase::Play, true, true, true,
                Content::EmptyWalkable, Prev::OtherTile, Outcome::Pending},
        TapCase{"HostileActsAtOnce", _GamePhase::Play, true, true, true, Content::HostileInRange, Prev::None,
                Outcome::Ended},
        TapCase{"ClosedGateRefusesTheSelection", _GamePhase::Play, true, false, true, Content::OtherOwnUnit,
                Prev::None, Outcome::Ended},
        TapCase{"ClosedGateRefusesTheMove", _GamePhase::Play, true, false, true, Content::EmptyWalkable,
                Prev::SameTile, Outcome::Ended},
        TapCase{"ComputersTurnOnlyPreviewsAUnit", _GamePhase::Play, false, true, true, Content::OtherOwnUnit,
                Prev::None, Outcome::PreviewOnly},
        TapCase{"ComputersTurnKeepsThePendingTapAndNeverMoves", _GamePhase::Play, false, true, true,
                Content::EmptyWalkable, Prev::SameTile, Outcome::Pending},
        TapCase{"OverRefusesTheSelection", _GamePhase::Over, true, true, true, Content::OtherOwnUnit, Prev::None,
                Outcome::Ended},
        TapCase{"OverRefusesTheMove", _GamePhase::Over, true, true, true, Content::EmptyWalkable, Prev::SameTile,
                Outcome::Ended}),
    [](const ::testing::TestParamInfo<TapCase>& p) { return std::string(p.param.name); });

// --- gestures that never act -----------------------------------------------------------------------------

TEST_F(GridInputTest, DragPastFourteenPixelsCancelsTheTap) {
    SetUpBattle();
    ArrangeBoard();
    const Vector2 p = ScreenOf(At(0, 1));
    struct Gesture {
        float dx;
        bool acts;
    };
    // 15 pixels is just past the limit of 14 and must not act; 10 stays under it and still counts
    // as a tap. Both rounds start from the bowman selected and no hovers counted.
    for (const Gesture g : {Gesture{15, false}, Gesture{10, true}}) {
        GameControl::SelectUnit(bowman_);
        hovers_ = 0;
        engine::InputFeed::TouchBegin(0, p);
        Frames(1);
        engine::InputFeed::TouchMove(0, p + Vector2(g.dx, 0));
        Frames(1);
        engine::InputFeed::TouchEnd(0, p + Vector2(g.dx, 0));
        Frames(1);
        EXPECT_EQ(hovers_ > 0, g.acts) << g.dx;
        EXPECT_EQ(GameControl::selectedUnit.get() == militia_, g.acts) << g.dx;
    }
}

TEST_F(GridInputTest, TwoFingersNeverAct) {
    SetUpBattle();
    ArrangeBoard();
    const Vector2 p = ScreenOf(At(0, 1));
    // Both lift together, then the second finger lifts first and the first one lifts alone.
    for (bool together : {true, false}) {
        engine::InputFeed::TouchBegin(0, p);
        engine::InputFeed::TouchBegin(1, p + Vector2(200, 0));
        Frames(2);
        engine::InputFeed::TouchEnd(1, p + Vector2(200, 0));
        if (together) engine::InputFeed::TouchEnd(0, p);
        Frames(1);
        // The first finger is now the only one down; its release must not pass for a single tap.
        if (!together) {
            engine::InputFeed::TouchEnd(0, p);
            Frames(1);
        }
        Frames(1);
        // hovers_ is not reset between the rounds, so it has to stay 0 through both.
        EXPECT_EQ(hovers_, 0) << together;
        EXPECT_EQ(GameControl::selectedUnit.get(), bowman_) << together;
    }
}

TEST_F(GridInputTest, TapOffTheBoardOrOnAnUnwalkableTileEndsThePreview) {
    SetUpBattle();
    ArrangeBoard();
    Tap(At(0, 3));
    ASSERT_EQ(gm_->hoveredTile.get(), At(0, 3));
    Tap(At(1, 2));  // the obstacle's tile is unwalkable
    EXPECT_EQ(gm_->hoveredTile.get(), nullptr);
    Tap(At(0, 3));
    const Vector2 p = ScreenOf(At(0, 0)) + Vector2(0, -300);
    engine::InputFeed::TouchBegin(0, p);
    Frames(1);
    engine::InputFeed::TouchEnd(0, p);
    Frames(1);
    EXPECT_EQ(gm_->hoveredTile.get(), nullptr);
}

// --- selection highlights --------------------------------------------------------------------------------

TEST_F(GridInputTest, SelectionHighlightsWalkableAndAttackableTiles) {
    SetUpBattle();
    ArrangeBoard();
    // Range 2 from (0,2): the militiaman, the obstacle and the hostiles block the way.
    EXPECT_EQ(CellsOf(gm_->walkableTileList), (std::set<Cell>{{0, 3}, {0, 4}, {1, 3}}));
    // (3,2) is behind the obstacle, (4,0) beyond the range of 4.
    EXPECT_EQ(CellsOf(gm_->attackableTileList), (std::set<Cell>{{1, 4}}));
    EXPECT_EQ(At(0, 2)->GetState(), _TileState::Selected);
    // (1,1) is also two steps away, but both ways there lead through a blocked tile, the
    // militiaman's (0,1) or the obstacle's (1,2).
    for (const Cell& c : std::vector<Cell>{{0, 3}, {0, 4}, {1, 3}})
        EXPECT_EQ(At(c.first, c.second)->GetState(), _TileState::Walkable);
    EXPECT_EQ(At(1, 4)->GetState(), _TileState::Hostile);
    // At 3 tiles along the row it is within the range of 4, so only the blocked sight keeps it
    // out.
    EXPECT_EQ(At(3, 2)->GetState(), _TileState::Default);

    // From (1,3) the hostile behind the obstacle is in sight too.
    EXPECT_EQ(CellsOf(At(1, 3)->hostileInRangeList), (std::set<Cell>{{1, 4}, {3, 2}}));

    // The markers are kept as a pool of at least ten: the one attackable hostile uses the first,
    // 0.1 above its tile, and unused ones are parked at a height of 99999.
    ASSERT_GE(gm_->indicatorHostileList.size(), 10u);
    EXPECT_EQ(gm_->indicatorHostileList[0]->transform().position(), At(1, 4)->GetPos() + Vector3(0, 0.1f, 0));
    EXPECT_EQ(gm_->indicatorHostileList[1]->transform().position().y, 99999.0f);
    EXPECT_EQ(gm_->indicatorSelected->transform().position(), At(0, 2)->GetPos());
    // False while a marker is out, and true once they are put away.
    EXPECT_FALSE(gm_->HostileIndicatorCache);

    GameControl::ClearSelectedUnit();
    EXPECT_TRUE(gm_->walkableTileList.empty());
    EXPECT_TRUE(gm_->attackableTileList.empty());
    EXPECT_TRUE(At(1, 3)->hostileInRangeList.empty());
    for (const Cell& c : std::vector<Cell>{{0, 2}, {0, 3}, {1, 4}})
        EXPECT_EQ(At(c.first, c.second)->GetState(), _TileState::Default);
    EXPECT_EQ(gm_->indicatorHostileList[0]->transform().position().y, 99999.0f);
    EXPECT_EQ(gm_->indicatorSelected->transform().position(), Vector3(99999, 99999, 99999));
    EXPECT_TRUE(gm_->HostileIndicatorCache);
}

TEST_F(GridInputTest, ThroughObstaclesTheHostileBehindIsInRange) {
    SetUpBattle();
    // Set before ArrangeBoard, whose selection at the end depends on it.
    gc_->attackThroughObstacle = true;
    ArrangeBoard();
    EXPECT_EQ(CellsOf(gm_->attackableTileList), (std::set<Cell>{{1, 4}, {3, 2}}));
}

TEST_F(GridInputTest, WithFogAHostileSeenOnlyByAnAllyCountsUnlessDirectSightIsRequired) {
    SetUpBattle();
    gc_->enableFogOfWar = true;
    ArrangeBoard();
    // The bowman sees 2 tiles; the militiaman on (0,4) sees (1,4) and, past the obstacle, (3,2).
    bowman_->sight = 2;
    Place({{militia_, {0, 4}}});
    // (1,4) is 1 + 2 = 3 tiles from the bowman, past his sight of 2, so with direct sight required
    // nothing is left. Otherwise the militiaman's view counts, and both hostiles are within the
    // attack range. Each round selects again so that the tiles are worked out with the new flag.
    for (bool direct : {true, false}) {
        bowman_->requireDirectLOSToAttack = direct;
        GameControl::SelectUnit(bowman_);
        const std::set<Cell> expected = direct ? std::set<Cell>{} : std::set<Cell>{{1, 4}, {3, 2}};
        EXPECT_EQ(CellsOf(gm_->attackableTileList), expected) << direct;
    }
}

// --- the preview -----------------------------------------------------------------------------------------

TEST_F(GridInputTest, PreviewOfAWalkableTileShowsTheHostilesInRangeFromThere) {
    SetUpBattle();
    ArrangeBoard();
    Tap(At(1, 3));
    ASSERT_EQ(gm_->hoveredTile.get(), At(1, 3));
    EXPECT_EQ(gm_->indicatorCursor->transform().position(), At(1, 3)->GetPos() + Vector3(0, 0.05f, 0));
    // The lambda gives the set its order, by x, then y, then z. Parked markers fail the height
    // test below, and the 0.1 lift is taken off so that what remains can be looked up by tile
    // position.
    std::set<Vector3, bool (*)(const Vector3&, const Vector3&)> marked(
        [](const Vector3& a, const Vector3& b) { return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z); });
    for (const auto& m : gm_->indicatorHostileList)
        if (m->transform().position().y < 100) marked.insert(m->transform().position() - Vector3(0, 0.1f, 0));
    EXPECT_EQ(marked.size(), 2u);
    EXPECT_TRUE(marked.count(At(1, 4)->GetPos()));
    EXPECT_TRUE(marked.count(At(3, 2)->GetPos()));

    // A tap elsewhere withdraws it: the markers go back to the hostiles attackable from where it stands.
    Tap(At(0, 4));
    int shown = 0;
    for (const auto& m : gm_->indicatorHostileList) shown += m->transform().position().y < 100 ? 1 : 0;
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(gm_->indicatorHostileList[0]->transform().position(), At(1, 4)->GetPos() + Vector3(0, 0.1f, 0));
}

TEST_F(GridInputTest, ClosedGateRaisesNoAttackableEventAndShowsNoCursor) {
    SetUpBattle();
    ArrangeBoard();
    struct Row {
        bool gateClear;
        std::vector<std::string> newPreviewEvents;
        bool cursorShown;
    };
    for (const Row& r : {Row{true, {"hover"}, true}, Row{false, {}, false}}) {
        GameControl::SelectUnit(bowman_);
        // The gate is closed by writing the counter directly. Hiding the indicators next parks the
        // cursor, so a cursor seen on the board comes from this round's preview.
        TurnControl::actionInProgress = r.gateClear ? 0 : 1;
        GridManager::HideIndicator();
        // Straight into a new preview of the attackable tile, without the end of a previous one.
        gm_->hoveredTile.reset();
        // With the gate open the list becomes exit, hover; with it closed, exit alone. Skipping
        // the first entry leaves hover or nothing, which relies on the exit being raised first in
        // both rounds.
        attackEvents_.clear();
        const int hoversBefore = hovers_;
        // Called directly, since a tap on a hostile acts at once instead of previewing.
        GridManager::NewHoveredTile(At(1, 4));
        // The end of the previous preview raises its exit; only the new preview's own events count here.
        std::vector<std::string> own(attackEvents_.begin() + 1, attackEvents_.end());
        EXPECT_EQ(own, r.newPreviewEvents) << r.gateClear;
        EXPECT_EQ(hovers_, hoversBefore + 1) << "the preview itself still runs";
        EXPECT_EQ(gm_->indicatorCursor->transform().position().y < 100, r.cursorShown) << r.gateClear;
        GridManager::ClearHoveredTile();
    }
    TurnControl::actionInProgress = 0;
}

TEST_F(GridInputTest, ClearingTheHostileMarkersClearsTheBadgeOfEveryUnit) {
    SetUpBattle();
    ArrangeBoard();
    std::vector<engine::Text*> numbers;
    // Each of these four gets an overlay built here with its own number text, kept in numbers so
    // that it can be checked after the clearing. The third skirmisher is left out.
    for (Unit* u : {bowman_, militia_, orcs_[0], orcs_[1]}) {
        engine::SceneObject* o = engine::CreateObject("Overlay");
        auto* overlay = o->AddComponent<UnitOverlay>();
        overlay->TextAffDG = engine::CreateObject("Number", &o->transform())->AddComponent<engine::Text>();
        u->MonUnitOverlay = overlay;
        overlay->AffichageDegats(3);
        numbers.push_back(overlay->TextAffDG.get());
    }
    // Says that markers are out, the state in which a clearing has something to do; after a
    // clearing the flag reads true.
    gm_->HostileIndicatorCache = false;
    GridManager::ClearAllTile();
    for (engine::Text* n : numbers) EXPECT_FALSE(n->enabled());
}

// --- units leaving the board -----------------------------------------------------------------------------

struct FreedCase {
    const char* name;
    Cell hostileAt;
    int moveRemain;
    bool walkable;
};

class FreedTileTest : public GridInputTest, public ::testing::WithParamInterface<FreedCase> {};

// The militiaman on (0,2) moves 3 tiles; the hostile on the row leaves the board.
TEST_P(FreedTileTest, FreedTileIsWalkableWithinTheEffectiveMoveRange) {
    const FreedCase& c = GetParam();
    SetUpBattle();
    // The two other skirmishers and the bowman are kept off row 2, so that only orcs_[0] stands in
    // the militiaman's way along it.
    Place({{militia_, {0, 2}}, {bowman_, {0, 0}}, {orcs_[0], c.hostileAt}, {orcs_[1], {4, 4}}, {orcs_[2], {3, 4}}});
    GameControl::SelectUnit(militia_);
    // Set after the selection, so the value counts when the tile is freed and not for the
    // highlights already made.
    militia_->moveRemain = c.moveRemain;
    Tile* freed = At(c.hostileAt.first, c.hostileAt.second);
    // No frame runs after the blow, so the lists and the tile's state must be right as soon as
    // this call returns.
    orcs_[0]->ApplyDamage(1000, false);
    // Counted rather than searched for, so a tile added twice fails too.
    EXPECT_EQ(std::count(gm_->walkableTileList.begin(), gm_->walkableTileList.end(), freed), c.walkable ? 1 : 0);
    EXPECT_EQ(freed->GetState(), c.walkable ? _TileState::Walkable : _TileState::Default);
    EXPECT_EQ(std::count(gm_->attackableTileList.begin(), gm_->attackableTileList.end(), freed), 0);
    // No marker stays on the freed tile.
    for (const auto& m : gm_->indicatorHostileList)
        EXPECT_NE(m->transform().position(), freed->GetPos() + Vector3(0, 0.1f, 0));
}

// From (0,2) with a range of 3, (1,2) is 1 step away, (3,2) exactly 3 and (4,2) 4. The last row is
// as near as the first and stays unwalkable only for want of moves.
INSTANTIATE_TEST_SUITE_P(
    Freed, FreedTileTest,
    ::testing::Values(FreedCase{"AdjacentHostile", {1, 2}, 1, true}, FreedCase{"AtTheMoveRange", {3, 2}, 1, true},
                      FreedCase{"BeyondTheMoveRange", {4, 2}, 1, false},
                      FreedCase{"NoMoveLeft", {1, 2}, 0, false}),
    [](const ::testing::TestParamInfo<FreedCase>& p) { return std::string(p.param.name); });

// --- the battle scene ------------------------------------------------------------------------------------

TEST_F(GridInputTest, OnTheBattleSceneATapSelectsAUnitAndShowsItsTiles) {
    ASSERT_TRUE(engine_.scenes().LoadNow("BatailleTest"));
    gm_ = GridManager::GetInstance();
    ASSERT_NE(gm_, nullptr);
    StartPlay();
    ASSERT_TRUE(FactionManager::IsPlayerTurn());
    EXPECT_EQ(gm_->indicatorHostileList.size(), 10u);
    Unit* other = nullptr;
    for (Unit* u : UnitsOf(0))
        if (u != GameControl::selectedUnit.get()) other = u;
    ASSERT_NE(other, nullptr);

    // SetUpBattle has not run and rig_ is null, so the tap goes through the scene's own main
    // camera, with begin and end in separate frames.
    const Vector3 p = engine::Camera::main()->WorldToScreenPoint(other->tile->GetPos());
    engine::InputFeed::TouchBegin(0, Vector2(p.x, p.y));
    Frames(1);
    engine::InputFeed::TouchEnd(0, Vector2(p.x, p.y));
    Frames(1);
    EXPECT_EQ(GameControl::selectedUnit.get(), other);
    EXPECT_FALSE(gm_->walkableTileList.empty());
    EXPECT_EQ(other->tile->GetState(), _TileState::Selected);
    EXPECT_EQ(gm_->indicatorSelected->transform().position(), other->tile->GetPos());
}

}  // namespace
}  // namespace battle_test
