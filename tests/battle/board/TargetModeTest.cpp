// Ability target mode: entering with a range or for a command, the area preview, the press with its range,
// sight and target-type tests, the gate, the touch handler's leaves, and the state after leaving.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "../../units/AbilityFixture.h"
#include "TapRig.h"
#include "platform/InputFeed.h"
#include "platform/Material.h"
#include "platform/Renderer.h"

namespace battle_test {
namespace {

using Kind = GridManager::_AbilityType;
using TT = _TargetType;

// Fixture for target mode on a small battle. SetUpBoard must run first in a test, because the unit
// pointers are null until then. Picked tiles and exit events pile up in picked_ and exits_, which
// the tests compare after each step.
class TargetModeTest : public AbilityTest {
  protected:
    // The input feed is shared by the whole process, and one test presses a mouse button without
    // releasing it, so the feed is reset before and after every test.
    TargetModeTest() { engine::InputFeed::Reset(); }
    ~TargetModeTest() override {
        engine::InputFeed::Reset();
    }

    // Caster (1,2) with its ally on (1,3) and a foe on (3,2); play on the player's turn, caster selected.
    void SetUpBoard(_TileType type = _TileType::Square) {
        BattleSpec spec;
        spec.type = type;
        spec.factions = {{true, {"Units/Militiaman", "Units/Bowman"}}, {false, {"Units/SkirmisherOrc"}}};
        spec.withAI = false;
        Build(spec);
        const std::string prefix = type == _TileType::Hex ? "Materials/HexTile_" : "Materials/SquareTile_";
        auto& m = *gm_;
        const std::pair<engine::MaterialPtr*, engine::MaterialPtr*> pairs[] = {
            {&m.hexMatNormal, &m.sqMatNormal},   {&m.hexMatRange, &m.sqMatRange},
            {&m.hexMatABAll, &m.sqMatABAll},     {&m.hexMatABHostile, &m.sqMatABHostile},
            {&m.hexMatABFriendly, &m.sqMatABFriendly}, {&m.hexMatWalkable, &m.sqMatWalkable},
            {&m.hexMatSelected, &m.sqMatSelected}, {&m.hexMatHostile, &m.sqMatHostile}};
        const char* kinds[] = {"Normal", "Range", "ABAll", "ABHostile", "ABFriendly", "Walkable", "Selected", "Hostile"};
        // The two arrays are matched by index, so their order must agree. On a hex board, i = 4
        // loads "Materials/HexTile_ABFriendly" into hexMatABFriendly and leaves the square twin
        // untouched.
        for (std::size_t i = 0; i < std::size(pairs); ++i)
            *(type == _TileType::Hex ? pairs[i].first : pairs[i].second) =
                engine::Material::Load(prefix + kinds[i]);
        // Sight is not taken around an obstacle's corner.
        gc_->peekFactor = 0;
        gm_->obstacleSqF = {"ScenePrefab/ObstacleSqFull"};
        StartPlay();
        caster_ = UnitsOf(0).at(0);
        ally_ = UnitsOf(0).at(1);
        foe_ = UnitsOf(1).at(0);
        // These coordinates are meant for the square board. On a hex board the units stay where
        // the build put them.
        if (type == _TileType::Square) {
            Place(caster_, 1, 2);
            Place(ally_, 1, 3);
            Place(foe_, 3, 2);
        }
        // Selecting comes after placing, so the walkable tiles are worked out from the final
        // positions. The exit counter is added last and sees only what the test itself causes.
        GameControl::SelectUnit(caster_);
        GridManager::onExitAttackableTileE.Add(Probe(), [this] { exits_++; });
    }

    // The parameter order differs from AbilityTargetMode, which takes the area size before the
    // target type. The callback only records the tile, so a test that enters several modes finds
    // the picks of all of them in picked_.
    void EnterUnit(int range, TT type, bool LOSok = true, int aoe = 0) {
        GridManager::AbilityTargetMode(caster_->tile.get(), range, aoe, type, [this](Tile* t) { picked_.push_back(t); },
                                       LOSok);
    }

    engine::MaterialPtr Shown(const Tile* t) const { return t->GetComponent<engine::Renderer>()->sharedMaterial(); }

    Unit* caster_ = nullptr;
    Unit* ally_ = nullptr;
    Unit* foe_ = nullptr;
    std::vector<Tile*> picked_;
    int exits_ = 0;
};

// Chooses the pressed tile: (2,3) for Empty, otherwise the tile under the named unit.
enum class Occupant { Empty, Ally, Foe, Caster };
// Callback means the tile was handed over and the mode ended. Ignored means nothing was handed
// over and the mode is still on. Cancelled means nothing was handed over, yet the mode ended with
// one exit event.
enum class Outcome { Callback, Ignored, Cancelled };

// One row of the press table. The range and LOSok fields matter only for Kind::Unit, since the
// command overload takes neither.
struct PressCase {
    const char* name;
    Kind kind;
    int range;
    bool LOSok;
    // Written to the caster's prefabID before the mode is entered. With the foe hidden, 1 cancels
    // and 26 gets the callback.
    int casterTemplate;
    TT type;
    Occupant on;
    // The foe's tile sits behind a full obstacle.
    bool blocked;
    bool gateHeld;
    _GamePhase phase;
    Outcome outcome;
};

class PressTest : public TargetModeTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(PressTest, PressGivesTheCallbackIsIgnoredOrCancels) {
    const PressCase& c = GetParam();
    SetUpBoard();
    caster_->prefabID = c.casterTemplate;
    // (2,2) lies on the straight line from the caster on (1,2) to the foe on (3,2).
    if (c.blocked) At(2, 2)->AddObstacle(2);
    Tile* tile = nullptr;
    switch (c.on) {
        case Occupant::Empty: tile = At(2, 3); break;
        case Occupant::Ally: tile = ally_->tile.get(); break;
        case Occupant::Foe: tile = foe_->tile.get(); break;
        case Occupant::Caster: tile = caster_->tile.get(); break;
    }
    if (c.kind == Kind::Unit)
        EnterUnit(c.range, c.type, c.LOSok);
    else
        GridManager::AbilityTargetMode(0, c.type, [this](Tile* t) { picked_.push_back(t); });
    // Gate and phase are set only after the mode has been entered, so they can affect the press
    // but not the entry.
    TurnControl::actionInProgress = c.gateHeld ? 1 : 0;
    GameControl::gamePhase = c.phase;

    gm_->targetModeTargetSelected(tile);
    // The gate counter is static, so it is put back before the checks, whatever the outcome.
    TurnControl::actionInProgress = 0;
    switch (c.outcome) {
        case Outcome::Callback:
            EXPECT_EQ(picked_, std::vector<Tile*>{tile});
            EXPECT_FALSE(gm_->targetMode);
            break;
        case Outcome::Ignored:
            EXPECT_TRUE(picked_.empty());
            EXPECT_TRUE(gm_->targetMode);
            break;
        case Outcome::Cancelled:
            EXPECT_TRUE(picked_.empty());
            EXPECT_FALSE(gm_->targetMode);
            // Exactly one exit shows that the cancel did not leave twice.
            EXPECT_EQ(exits_, 1);
            break;
    }
}

constexpr _GamePhase Play = _GamePhase::Play;
// The rows separate two kinds of refusal. A tile out of reach cancels: the foe is two columns
// away, so range 1 fails, and range 0 or the caster's own tile fail too. A tile in reach with the
// wrong occupant is ignored and the player may press again. A command has no reach to fail, so it
// picks even the foe behind the obstacle. Test names come from the name field, which must be
// unique and made of letters and digits only.
INSTANTIATE_TEST_SUITE_P(
    Cases, PressTest,
    ::testing::Values(
        PressCase{"unitOnFoe", Kind::Unit, 3, true, 1, TT::AllUnit, Occupant::Foe, false, false, Play, Outcome::Callback},
        PressCase{"outOfRange", Kind::Unit, 1, true, 1, TT::AllUnit, Occupant::Foe, false, false, Play, Outcome::Cancelled},
        PressCase{"rangeZero", Kind::Unit, 0, true, 1, TT::Tile, Occupant::Empty, false, false, Play, Outcome::Cancelled},
        PressCase{"ownTile", Kind::Unit, 3, true, 1, TT::AllUnit, Occupant::Caster, false, false, Play, Outcome::Cancelled},
        PressCase{"hostileOnAlly", Kind::Unit, 3, true, 1, TT::HostileUnit, Occupant::Ally, false, false, Play, Outcome::Ignored},
        PressCase{"hostileOnEmpty", Kind::Unit, 3, true, 1, TT::HostileUnit, Occupant::Empty, false, false, Play, Outcome::Ignored},
        PressCase{"friendlyOnAlly", Kind::Unit, 3, true, 1, TT::FriendlyUnit, Occupant::Ally, false, false, Play, Outcome::Callback},
        PressCase{"friendlyOnFoe", Kind::Unit, 3, true, 1, TT::FriendlyUnit, Occupant::Foe, false, false, Play, Outcome::Ignored},
        PressCase{"tileOnEmpty", Kind::Unit, 3, true, 1, TT::Tile, Occupant::Empty, false, false, Play, Outcome::Callback},
        PressCase{"tileOnFoe", Kind::Unit, 3, true, 1, TT::Tile, Occupant::Foe, false, false, Play, Outcome::Ignored},
        PressCase{"allTileOnAlly", Kind::Unit, 3, true, 1, TT::AllTile, Occupant::Ally, false, false, Play, Outcome::Callback},
        PressCase{"anyHostileOnEmpty", Kind::Unit, 3, true, 1, TT::AnyHostileUnit, Occupant::Empty, false, false, Play, Outcome::Callback},
        PressCase{"anyFriendlyOnFoe", Kind::Unit, 3, true, 1, TT::AnyFriendlyUnit, Occupant::Foe, false, false, Play, Outcome::Callback},
        PressCase{"hiddenFoe", Kind::Unit, 3, false, 1, TT::AllUnit, Occupant::Foe, true, false, Play, Outcome::Cancelled},
        PressCase{"hiddenFoeScout", Kind::Unit, 3, false, 26, TT::AllUnit, Occupant::Foe, true, false, Play, Outcome::Callback},
        PressCase{"commandAnywhere", Kind::Command, 0, true, 1, TT::AllUnit, Occupant::Foe, true, false, Play, Outcome::Callback},
        PressCase{"commandWrongOccupant", Kind::Command, 0, true, 1, TT::HostileUnit, Occupant::Ally, false, false, Play, Outcome::Ignored},
        PressCase{"gateHeld", Kind::Unit, 3, true, 1, TT::AllUnit, Occupant::Foe, false, true, Play, Outcome::Ignored},
        PressCase{"commandGateHeld", Kind::Command, 0, true, 1, TT::AllTile, Occupant::Empty, false, true, Play, Outcome::Ignored},
        PressCase{"notPlaying", Kind::Unit, 3, true, 1, TT::AllUnit, Occupant::Foe, false, false, _GamePhase::Over, Outcome::Ignored}),
    [](const ::testing::TestParamInfo<PressCase>& i) { return std::string(i.param.name); });

// The tile list is the same in both passes, and only the highlight differs. With LOSok true the
// hidden tile (3,2) is listed but not painted; with false it is painted as well.
TEST_F(TargetModeTest, RangeTilesFollowSightUnlessSightIsWaived) {
    SetUpBoard();
    At(2, 2)->AddObstacle(2);
    for (bool LOSok : {true, false}) {
        EnterUnit(2, TT::AllUnit, LOSok);
        const TileList expected = GridManager::GetTilesWithinDistance(caster_->tile.get(), 2, false, false);
        ASSERT_EQ(gm_->targetModeTileList.size(), expected.size());
        // The caster's tile is never a target of its own range, matching the ownTile press case.
        EXPECT_FALSE(std::count(gm_->targetModeTileList.begin(), gm_->targetModeTileList.end(), caster_->tile.get()));
        // (3,2) stands behind the obstacle.
        EXPECT_EQ(At(3, 2)->GetState() == _TileState::Range, !LOSok);
        EXPECT_EQ(At(1, 1)->GetState(), _TileState::Range);
        // Entering the mode takes the selection's walkable tiles away, so the two highlights do
        // not mix.
        EXPECT_TRUE(gm_->walkableTileList.empty());
        GridManager::ClearTargetMode();
    }
}

TEST_F(TargetModeTest, LeavingBringsTheSelectionHighlightsBackAndTheNestedLeaveEndsTheSame) {
    SetUpBoard();
    // A copy is needed because entering the mode empties the list. If it were empty already, the
    // later comparisons would prove nothing.
    const TileList walkable = gm_->walkableTileList;
    ASSERT_FALSE(walkable.empty());
    std::vector<Unit*> selectedEvents;
    Unit::onUnitSelectedE.Add(Probe(), [&](Unit* u) { selectedEvents.push_back(u); });

    EnterUnit(3, TT::AllUnit);
    GridManager::ClearTargetMode();
    EXPECT_EQ(exits_, 1);
    EXPECT_EQ(gm_->walkableTileList, walkable);
    std::vector<_TileState> plain;
    // The tile states after an ordinary leave serve as the yardstick for the nested one.
    for (const auto& t : gm_->grid.tileList) plain.push_back(t->GetState());

    Give(caster_, {Rec(7)}, {7});
    // A selected ability gives the leave something to cancel; -1 afterwards shows that it was
    // dropped.
    caster_->selectedAbilityID = 0;
    exits_ = 0;
    EnterUnit(3, TT::AllUnit);
    gm_->_ClearTargetMode(true);
    // The owner's cancel leaves once more from inside: two exits, one selection event.
    EXPECT_EQ(exits_, 2);
    // The list is not cleared between the two leaves, so this single event covers both of them.
    EXPECT_EQ(selectedEvents, std::vector<Unit*>{caster_});
    EXPECT_EQ(caster_->selectedAbilityID, -1);
    EXPECT_EQ(gm_->walkableTileList, walkable);
    std::vector<_TileState> nested;
    for (const auto& t : gm_->grid.tileList) nested.push_back(t->GetState());
    EXPECT_EQ(nested, plain);
}

TEST_F(TargetModeTest, AreaPreviewColoursWalkableTilesOfTheAreaAndClearsBackToRange) {
    SetUpBoard(_TileType::Hex);
    Tile* src = caster_->tile.get();
    std::vector<Tile*> hovered;
    int exitsPreview = 0;
    GridManager::onHoverCompetenceTileE.Add(Probe(), [&](Tile* t) { hovered.push_back(t); });
    GridManager::onExitCompetenceTileE.Add(Probe(), [&] { exitsPreview++; });
    GridManager::AbilityTargetMode(src, 4, 2, TT::AnyFriendlyUnit, [](Tile*) {}, true);
    Tile* target = nullptr;
    for (const auto& t : gm_->targetModeTileList)
        if (Grid::GetDistance(src, t.get()) == 3 && GridManager::GetTilesWithinDistance(t.get(), 2, false, false).size() == 18)
            target = t.get();
    ASSERT_NE(target, nullptr);
    Tile* outside = GridManager::GetTilesWithinDistance(target, 2, false, false).front().get();
    // Made unwalkable before the hover, because the colour is applied when the preview is built.
    outside->walkable = false;

    GridManager::NewHoveredTile(target);
    // 18 tiles around the target plus the target itself, which is added last.
    ASSERT_EQ(gm_->targetModeHoveredTileList.size(), 19u);
    EXPECT_EQ(gm_->targetModeHoveredTileList.back().get(), target);
    EXPECT_EQ(hovered, std::vector<Tile*>{target});
    for (const auto& t : gm_->targetModeHoveredTileList)
        if (t->walkable) {
            EXPECT_EQ(Shown(t.get()), gm_->hexMatABFriendly);
        }
    EXPECT_NE(Shown(outside), gm_->hexMatABFriendly);

    GridManager::ClearHoveredTile();
    EXPECT_TRUE(gm_->targetModeHoveredTileList.empty());
    // At least one, because clearing may raise the event more than once.
    EXPECT_GE(exitsPreview, 1);
    EXPECT_EQ(target->GetState(), _TileState::Range);
    // No preview on a tile out of range.
    hovered.clear();
    Tile* far = nullptr;
    for (const auto& t : gm_->grid.tileList)
        if (Grid::GetDistance(src, t.get()) > 4) far = t.get();
    // Called directly, so the range test inside the preview is what stops it.
    gm_->SetTargetModeHoveredTile(far);
    EXPECT_TRUE(hovered.empty());
    EXPECT_TRUE(gm_->targetModeHoveredTileList.empty());
}

TEST_F(TargetModeTest, FirstTapOnAnEmptyTileAlwaysLeavesAndTheSecondaryButtonCancels) {
    SetUpBoard();
    gm_->sqCursor = {"ScenePrefab/SquareCursor"};
    TapRig rig;
    Give(caster_, {Rec(7)}, {7});

    // A hostile-only ability tapped on an empty tile: ignored by the press, then left by the handler.
    caster_->selectedAbilityID = 0;
    EnterUnit(3, TT::HostileUnit);
    rig.Tap(engine_, At(2, 3));
    EXPECT_FALSE(gm_->targetMode);
    EXPECT_EQ(caster_->selectedAbilityID, -1);
    EXPECT_TRUE(picked_.empty());

    // Tapped on the caster's own ally: ignored, target mode stays.
    EnterUnit(3, TT::HostileUnit);
    rig.Tap(engine_, ally_->tile.get());
    EXPECT_TRUE(gm_->targetMode);

    // A tap on a valid empty tile: the callback, then the leave.
    GridManager::ClearTargetMode();
    EnterUnit(3, TT::Tile);
    rig.Tap(engine_, At(2, 3));
    EXPECT_EQ(picked_, std::vector<Tile*>{At(2, 3)});
    EXPECT_FALSE(gm_->targetMode);

    caster_->selectedAbilityID = 0;
    EnterUnit(3, TT::Tile);
    // The touch is spelled out here because the button must be held during the frame in which the
    // finger goes down.
    const engine::Vector2 p = rig.ScreenOf(At(2, 3));
    engine::InputFeed::MouseButton(1, true);
    engine::InputFeed::TouchBegin(0, p);
    engine_.Step(1.0 / 60.0);
    engine::InputFeed::TouchEnd(0, p);
    engine_.Step(1.0 / 60.0);
    EXPECT_FALSE(gm_->targetMode);
    EXPECT_EQ(caster_->selectedAbilityID, -1);
    // The tile was a valid target, so an unchanged count of 1 shows that the button cancelled
    // before any pick was made.
    EXPECT_EQ(picked_.size(), 1u);
}

TEST_F(TargetModeTest, ANewModeOfTheOtherKindLeavesTheFirst) {
    SetUpBoard();
    EnterUnit(3, TT::AllUnit);
    GridManager::AbilityTargetMode(1, TT::AllTile, [this](Tile* t) { picked_.push_back(t); });
    EXPECT_EQ(exits_, 1);
    EXPECT_EQ(gm_->targetModeAbilityType, Kind::Command);
    EXPECT_TRUE(gm_->targetModeTileList.empty());
    // (1,1) was painted by the first mode, and the switch has to wipe that paint.
    EXPECT_EQ(At(1, 1)->GetState(), _TileState::Default);
    // (7,5) is six columns from the caster, well outside the first mode's range of 3, so a pick
    // here shows that the old range no longer applies.
    gm_->targetModeTargetSelected(At(7, 5));
    EXPECT_EQ(picked_, std::vector<Tile*>{At(7, 5)});
    // The kind outlives the mode. Code that asks whether a mode is on must read targetMode, not
    // this field.
    EXPECT_EQ(gm_->targetModeAbilityType, Kind::Command);
}

}  // namespace
}  // namespace battle_test
