// Story battle 11 on its real scene: the opening up to the start of play, the waves by turn, the systems
// the engineer works, the collapse of the bridge by who stands where, and the battle's counts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/board/Tile.h"
#include "platform/ui/Text.h"
#include "scripted/battles/Campagne1_Bataille_11_script.h"
#include "scripted/battles/StoryBattleFixture.h"
#include "scripted/toolbox/DepartPath.h"
#include "text/TextSlots.h"
#include "units/AbilityManagerUnit.h"
#include "units/TemplateIds.h"

namespace story_test {
namespace {

// Units are put in position with Place, after which the tests raise the end-of-move or teleport
// event themselves. Waves and turns are reached by writing TourCourant, without playing the turns
// between.
class Bataille11Test : public StoryBattleTest<Campagne1_Bataille_11_script> {
  protected:
    Bataille11Test() : StoryBattleTest("Campagne1_Bataille_11") {}

    void Start() {
        ReadLines(0, 1);
        ASSERT_TRUE(PlayerTurnOpen(20));
        ASSERT_EQ(script_->TourCourant, 1);
    }
    // Found by template, as the script's hero references do not cover him. The result is nullptr
    // once he is gone, so it is fetched again where it is needed.
    Unit* Engineer() const {
        for (Unit* u : UnitsOf(0))
            if (u->prefabID == TemplateIds::kEngineer) return u;
        return nullptr;
    }
    Tile* T(int x, int y) const { return sb_->TileAt(x, y); }
    // A troop of the player's side: neither hero nor the engineer.
    Unit* Troop() const {
        for (Unit* u : UnitsOf(0))
            if (u->prefabID != TemplateIds::kEngineer && u != script_->Cendor.get() && u != script_->Pretresse.get())
                return u;
        return nullptr;
    }
    // The four systems worked by the engineer, the last one by `last` (a move or a teleport).
    void Systems(bool teleport = false) {
        Unit* e = Engineer();
        const engine::Ref<Tile>* tiles[] = {&script_->TileSysteme1, &script_->TileSysteme2, &script_->TileSysteme3,
                                            &script_->TileSysteme4};
        // The flag applies to all four arrivals. They follow one another without a step of the
        // clock, so the four activations overlap in time.
        for (const auto* t : tiles) {
            Place(e, t->get());
            if (teleport)
                AbilityManagerUnit::onUnitFinDeTELEPORTATIONE.Raise(e);
            else
                Unit::onUnitFinDeMVTE.Raise(e);
        }
    }
    static int Wave(const Campagne1_Bataille_11_script& s, int tour, const engine::TemplateRef& kind) {
        int n = 0;
        // Compares addresses, not templates: Vague returns pointers to the script's own fields, so
        // `kind` must be one of those fields and not a copy. Two fields naming the same template
        // would still be counted apart.
        for (const engine::TemplateRef* t : s.Vague(tour)) n += t == &kind;
        return n;
    }
};

TEST_F(Bataille11Test, TheOpeningBreaksTheGateShowsTheEnemyAndStartsPlayAfterItsSecondLine) {
    EXPECT_FALSE(script_->Ennemis->activeSelf());
    EXPECT_EQ(UnitsOf(1).size(), 4u) << "the hidden force counts from the load";
    ReadLines(0, 0);
    // The panel coming back for the second line marks the end of the gate scene, so its results
    // are checked here, while play has not begun.
    ASSERT_TRUE(Until([this] { return sb_->PanelStoryTelling->activeSelf(); }, 10));
    EXPECT_FALSE(script_->PortePont->activeSelf());
    EXPECT_TRUE(script_->PortePontCassee->activeSelf());
    EXPECT_TRUE(script_->Catapulte3->activeSelf());
    EXPECT_TRUE(script_->Ennemis->activeSelf());
    EXPECT_NE(GameControl::GetGamePhase(), _GamePhase::Play);
    ReadLines(1, 1);
    ASSERT_TRUE(PlayerTurnOpen(20));
    EXPECT_TRUE(script_->CataOn);
    // The opening must have released every action it counted; one left over would keep the count
    // above 0.
    EXPECT_EQ(TurnControl::actionInProgress, 0);
    EXPECT_EQ(sb_->MaPhase->text, Localisation::Ltxt[TextSlots::kObjectiveBridgeTies]);
    EXPECT_EQ(UnitsOf(1).size(), 4u) << "no wave on turn 1";
    EXPECT_EQ(script_->TileCibleCatapultes.size(), 3u);
    EXPECT_EQ(shown_, (std::vector<int>{884, 885}));
}

TEST_F(Bataille11Test, TheWavesByTurn) {
    // The columns after the turn are the number of units of each kind. Turn 4, for instance,
    // brings one EnnemiLanceur and one EnnemiTroll. Turn 20 still has such a mixed wave, while 21,
    // 22 and 30 show two EnnemiGobMonte on odd and even turns alike.
    struct Row {
        int tour, soigneur, lanceur, troll, gobelins;
    };
    const Row rows[] = {{1, 0, 0, 0, 0},  {2, 1, 1, 0, 0},  {3, 0, 0, 0, 2},  {4, 0, 1, 1, 0},  {5, 0, 0, 0, 2},
                        {6, 1, 1, 0, 0},  {8, 0, 1, 1, 0},  {19, 0, 0, 0, 2}, {20, 0, 1, 1, 0}, {21, 0, 0, 0, 2},
                        {22, 0, 0, 0, 2}, {30, 0, 0, 0, 2}};
    for (const Row& r : rows) {
        EXPECT_EQ(Wave(*script_, r.tour, script_->EnnemiSoigneur), r.soigneur) << r.tour;
        EXPECT_EQ(Wave(*script_, r.tour, script_->EnnemiLanceur), r.lanceur) << r.tour;
        EXPECT_EQ(Wave(*script_, r.tour, script_->EnnemiTroll), r.troll) << r.tour;
        EXPECT_EQ(Wave(*script_, r.tour, script_->EnnemiGobMonte), r.gobelins) << r.tour;
    }
    EXPECT_EQ(script_->Vague(2).front(), &script_->EnnemiSoigneur) << "the healer first";
}

TEST_F(Bataille11Test, EachWaveUnitWalksThePathOfItsTileAndOneWithoutATileIsLeftOut) {
    Start();
    const std::size_t before = UnitsOf(1).size();
    // All spawn tiles taken but the last: the first unit gets it, the second none.
    std::vector<Unit*> own = UnitsOf(0);
    const std::size_t n = script_->TilesEnnemis.size();
    // The player's own units serve as blockers, one for each spawn tile but the last, so at least
    // n - 1 of them are needed.
    ASSERT_GE(own.size(), n - 1);
    for (std::size_t i = 0; i + 1 < n; ++i) Place(own[i], script_->TilesEnnemis[i].get());
    // Turn 3 brings two units of one kind and a single tile is free, so exactly one may appear.
    // The routine is started directly, which leaves the turn flow out of it.
    script_->TourCourant = 3;
    script_->StartRoutine(script_->EvenementSpawnEnnemis());
    Seconds(0.2);
    ASSERT_EQ(UnitsOf(1).size(), before + 1);
    Unit* goblin = script_->TilesEnnemis[n - 1]->unit.get();
    ASSERT_NE(goblin, nullptr);
    EXPECT_EQ(goblin->factionID, 1);
    ASSERT_NE(goblin->GetComponent<DepartPath>(), nullptr);
    // Path names count from 1 while the list counts from 0: the tile at index n - 1 goes with path
    // n.
    EXPECT_EQ(goblin->GetComponent<DepartPath>()->NomPath, "Path" + std::to_string(n));
    // A free list again: both units of the wave come.
    for (std::size_t i = 0; i + 1 < n; ++i) Place(own[i], T(14, static_cast<int>(i) + 2));
    // The wave of turn 2 also has two units. With the one that came before, the total is before +
    // 1 + 2.
    script_->TourCourant = 2;
    script_->StartRoutine(script_->EvenementSpawnEnnemis());
    Seconds(0.2);
    EXPECT_EQ(UnitsOf(1).size(), before + 3);
}

TEST_F(Bataille11Test, OnlyTheEngineerWorksTheSystemsByMoveOrTeleportAndEachHidesItsMarker) {
    Start();
    Unit* other = UnitsOf(0).back();
    Place(other, script_->TileSysteme1.get());
    Unit::onUnitFinDeMVTE.Raise(other);
    // Longer than the 1 s an activation takes, so a system wrongly started by this unit would show
    // by now.
    Seconds(1.1);
    EXPECT_FALSE(script_->systeme1);
    ASSERT_TRUE(sb_->Selectron[1]->activeSelf());
    // Frees the tile, so the engineer's arrival at the second system is the one thing that can set
    // a flag from here on.
    Place(other, T(14, 12));
    Unit* e = Engineer();
    Place(e, script_->TileSysteme2.get());
    AbilityManagerUnit::onUnitFinDeTELEPORTATIONE.Raise(e);
    // The flag and the marker change within the event, before any step of the clock; the smoke is
    // checked after the activation's delay. Marker index 2 belongs to system 2, and marker 1 must
    // stay lit.
    EXPECT_TRUE(script_->systeme2);
    EXPECT_FALSE(sb_->Selectron[2]->activeSelf());
    EXPECT_TRUE(sb_->Selectron[1]->activeSelf());
    Seconds(1.1);
    EXPECT_TRUE(script_->FumeeTrigger2->activeSelf());
    EXPECT_FALSE(script_->Effondre());
}

// Where a hero stands at the collapse: the near side is column 16, the far side column 27, and the
// bridge column 22.
enum Ou { Proche, Loin, Pont };
struct CollapseRow {
    const char* what;
    Ou cendor, pretresse;
    // Counts the enemies that fall; the frozen one is placed in addition to them. The achievement
    // needs four on the bridge with the frozen one included, though it survives: 3 + 1 unlocks it,
    // 2 + 1 does not.
    int computerOnBridge;
    bool frozenOnBridge;
    bool engineerOnBridge;
    int winner;
    bool line886;
    bool achievement47;
};

class Bataille11CollapseTest : public Bataille11Test, public ::testing::WithParamInterface<CollapseRow> {};

TEST_P(Bataille11CollapseTest, TheCollapseByWhoStandsWhere) {
    const CollapseRow row = GetParam();
    Start();
    int far = 0;
    const auto stand = [&](Unit* u, Ou where) {
        if (where == Proche) Place(u, T(16, 6));
        // The counter gives each hero beyond the bridge a tile of his own: row 2 for the first,
        // row 4 for the second.
        if (where == Loin) Place(u, T(27, 2 + 2 * far++));
        if (where == Pont) Place(u, T(22, 6));
    };
    stand(script_->Cendor.get(), row.cendor);
    stand(script_->Pretresse.get(), row.pretresse);
    // One more enemy off the bridge: the computer's side outlives the collapse.
    ASSERT_NE(sb_->SpawnUnite(script_->EnnemiGobMonte, T(10, 12), 1, 90.0f), nullptr);
    // Taken after the spawn, so the extra enemy is in the list. Those for the bridge come from the
    // front and the frozen one from the back, so with at most three in front of five they never
    // meet.
    std::vector<Unit*> foes = UnitsOf(1);
    for (int i = 0; i < row.computerOnBridge; ++i) Place(foes[static_cast<std::size_t>(i)], T(23, 3 + i));
    Unit* frozen = nullptr;
    if (row.frozenOnBridge) {
        frozen = foes.back();
        Place(frozen, T(24, 10));
        frozen->Freeze = true;
    }
    Unit* ours = Troop();
    Place(ours, T(21, 9));
    Systems();
    // The fourth activation again: the bridge falls once.
    Place(Engineer(), row.engineerOnBridge ? T(21, 4) : script_->TileSysteme4.get());
    // An engineer who stays repeats the fourth activation, which must not bring a second collapse.
    // One who is put on the bridge gets no event, so he is simply standing there when it falls.
    if (!row.engineerOnBridge) Unit::onUnitFinDeMVTE.Raise(Engineer());
    // The activation's 1 s, then the collapse's.
    Seconds(2.1);
    EXPECT_TRUE(ours->IsDestroyed()) << "the player's side on the bridge falls too";
    EXPECT_FALSE(T(22, 6)->walkable);
    EXPECT_FALSE(T(22, 6)->object()->activeSelf());
    for (int i = 0; i < row.computerOnBridge; ++i) EXPECT_TRUE(foes[static_cast<std::size_t>(i)]->IsDestroyed());
    if (frozen) {
        EXPECT_FALSE(frozen->IsDestroyed()) << "a time-frozen unit stays";
    }
    if (row.line886) {
        ReadLines(2, 2);
    }
    ASSERT_TRUE(Until([this] { return !winners_.empty(); }, 20)) << row.what;
    // Leaves time for a second verdict, which would add an entry to the list.
    Seconds(4);
    EXPECT_EQ(winners_, std::vector<int>{row.winner}) << row.what;
    EXPECT_EQ(Unlocked(Campagne1_Bataille_11_script::kAchievementEffondrement), row.achievement47) << row.what;
    EXPECT_EQ(std::count(shown_.begin(), shown_.end(), 886), row.line886 ? 1 : 0) << row.what;
}

// The descriptions contain spaces and cannot be test names, so the rows keep GoogleTest's numbers
// and `what` is printed with a failure.
INSTANTIATE_TEST_SUITE_P(
    Table, Bataille11CollapseTest,
    ::testing::Values(CollapseRow{"both heroes beyond, four foes", Loin, Loin, 4, false, false, 0, false, true},
                      CollapseRow{"both beyond, two foes and a frozen one", Loin, Loin, 2, true, false, 0, false,
                                  false},
                      CollapseRow{"a frozen one makes the fourth", Loin, Loin, 3, true, false, 0, false, true},
                      CollapseRow{"Cendor left behind", Proche, Loin, 0, false, false, 1, true, false},
                      CollapseRow{"the priestess left behind", Loin, Proche, 0, false, false, 1, true, false},
                      CollapseRow{"a hero on the bridge", Pont, Loin, 0, false, false, 1, false, false},
                      CollapseRow{"the engineer on the bridge", Loin, Loin, 0, false, true, 1, false, false}));

TEST_F(Bataille11Test, TheEngineersDeathLosesAtOnce) {
    Start();
    Kill(Engineer());
    EXPECT_EQ(winners_, std::vector<int>{1});
}

TEST_F(Bataille11Test, TheFortiethDeathOfEitherSideUnlocksTheAchievement) {
    Start();
    // Set two short of the goal, so the first death must leave the achievement locked and the
    // second unlock it. One comes from each side, which shows that both are added to the same
    // counter.
    script_->NbrEnnemisTuesAchievement = Campagne1_Bataille_11_script::kMortsAchievement - 2;
    Kill(Troop());
    EXPECT_FALSE(Unlocked(Campagne1_Bataille_11_script::kAchievementMorts));
    Kill(UnitsOf(1).front());
    EXPECT_TRUE(Unlocked(Campagne1_Bataille_11_script::kAchievementMorts));
}

}  // namespace
}  // namespace story_test
