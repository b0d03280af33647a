// The catapult barrage on a small board: the blank battle script with the barrage fitted, its zone the
// columns 0 to 4 of an 8-column board, two crates at 3x2 and 6x3.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/GameComponents.h"
#include "battle/board/Tile.h"
#include "battle/flow/GameControl.h"
#include "battle/flow/TurnControl.h"
#include "platform/ComponentRegistry.h"
#include "platform/NullAudioBackend.h"
#include "platform/Random.h"
#include "scripted/KitBattleFixture.h"
#include "scripted/battles/BarrageCatapultes.h"
#include "scripted/toolbox/Campagne1_Bataille_vierge_script.h"
#include "units/Unit.h"

namespace kit_test {
namespace {

// Joins the blank script and the barrage in one component and makes the barrage a step of the
// turn. The script base is listed first, so it is already built when `BarrageCatapultes` receives
// `*this`.
class BarrageTestScript : public Campagne1_Bataille_vierge_script, public BarrageCatapultes {
  public:
    BarrageTestScript() : BarrageCatapultes(*this, {0, 4, 0, 5}, 1) {}
    int coupsAuxLimites = 0;

  protected:
    engine::Routine EvenementDeTour(GateHold hold) override { return Tour(std::move(hold)); }
    // Replaces the barrage's hook with a counter, letting a test read how often a hit was
    // reported.
    void CoupAuxLimites() override { ++coupsAuxLimites; }

  private:
    // The hold is taken by value so that it lives in the coroutine's frame through both waits. A
    // reference would outlive the caller's argument at the first suspension.
    engine::Routine Tour(GateHold hold) {
        co_await engine::WaitSeconds{2.0f};
        co_await EtapeBarrage();
        // Moving the hold on keeps the gate closed without a gap: the turn start releases it, and
        // this routine has nothing left to release.
        LancerDebutDeTour(std::move(hold));
    }
};

struct Registrar {
    // Registration has to precede the loading of the battle, which looks for the script on a scene
    // object.
    Registrar() {
        RegisterGameComponents();
        using B = BarrageTestScript;
        // The fields belong to the base `BarrageCatapultes`, but registration is for `B`. The cast
        // turns a pointer to a base member into one to a member of `B`, with the offset of the
        // second base worked in. `F` is deduced, so one lambda serves all four fields.
        auto champ = []<class F>(F BarrageCatapultes::*m) { return static_cast<F B::*>(m); };
        engine::ComponentRegistry::Register<B>("BarrageTestScript")
            .Inherit("Campagne1_Bataille_vierge_script")
            .Field("ObjetCible", champ(&BarrageCatapultes::ObjetCible))
            .Field("ObjetImpact", champ(&BarrageCatapultes::ObjetImpact))
            .Field("Son_Catapulte_Installation", champ(&BarrageCatapultes::Son_Catapulte_Installation))
            .Field("Son_Catapulte_Impact", champ(&BarrageCatapultes::Son_Catapulte_Impact));
    }
};

struct Audio {
    Audio() { engine::AudioBackend::SetCurrent(&backend); }
    // The destructor body runs before `backend` is destroyed, so the global pointer is cleared
    // while its object still exists.
    ~Audio() { engine::AudioBackend::SetCurrent(nullptr); }
    engine::NullAudioBackend backend;
};

// The order of the bases matters. Component types and the audio backend are ready before
// `KitBattleTest` builds the battle, and since bases are destroyed in reverse, the backend is
// still there while the battle is torn down.
class BarrageTest : public Registrar, public Audio, public KitBattleTest {
  protected:
    BarrageTest() : KitBattleTest("BarrageBattle") {
        script_ = engine::SceneObject::Find("Vyrn_HexGrid")->GetComponent<BarrageTestScript>();
        // Into the first player turn, with the gate open.
        for (int i = 0; i < 600 && !(FactionManager::IsPlayerTurn() && TurnControl::ClearToProceed()); ++i) Seconds(0.01);
        // Everyone off the board's zone, to be placed by each case.
        int parking = 0;
        // Columns 5, 6 and 7 are used in turn, all beyond the zone's last column, 4. `Place` marks
        // each tile as taken, so `Libre` finds the next free row on its following visit to that
        // column.
        for (int f : {0, 1})
            for (Unit* u : UnitsOf(f)) Place(u, Libre(5 + parking++ % 3));
    }

    // Searches from row 0 upwards and gives null when the column has no free walkable tile;
    // `Place` needs a real tile.
    Tile* Libre(int x) const {
        for (int y = 0; y < 6; ++y)
            if (Tile* t = T(x, y); t && !t->unit && t->walkable) return t;
        return nullptr;
    }
    static void Place(Unit* u, Tile* t) {
        // The old tile is released only if it still points back to this unit, so a newcomer
        // already standing there is not wiped out. The target's former occupant is not told of the
        // change, so `t` should be free.
        if (u->tile && u->tile->unit == u) u->tile->unit.reset();
        u->tile = t;
        t->unit = u;
        u->transform().SetPosition(t->GetPos());
    }
    Unit* Own(int i) const { return UnitsOf(0)[static_cast<std::size_t>(i)]; }
    Unit* Foe(int i) const { return UnitsOf(1)[static_cast<std::size_t>(i)]; }
    std::size_t Plays(const char* clip) const { return backend.PlaysOf(clip).size(); }
    // Fires at the given targets and tells how long it took.
    double Fire(std::vector<Tile*> targets) {
        script_->TileCibleCatapultes.clear();
        for (Tile* t : targets) script_->TileCibleCatapultes.emplace_back(t);
        // Set before the start because the loop below ends as soon as the flag is false; the
        // firing routine clears it. The loop gives up after 1000 steps of 0.01 s, or 10 s, and
        // that step size is why callers allow a tolerance on the returned time.
        script_->CataEnCours = true;
        const double start = engine::Time::time();
        caller_->StartRoutine(script_->TirCatapultes());
        for (int i = 0; i < 1000 && script_->CataEnCours; ++i) Seconds(0.01);
        return engine::Time::time() - start;
    }
    std::vector<Tile*> Neighbours(Tile* t) const {
        std::vector<Tile*> out;
        for (const auto& n : t->GetNeighbourList(false)) out.push_back(n.get());
        return out;
    }

    BarrageTestScript* script_ = nullptr;
};

TEST_F(BarrageTest, WithNoUnitOfThePlayersSideInTheZoneNothingIsChosenMarkedPlayedOrFired) {
    // A foe in the zone counts for nothing on the player's turn.
    Place(Foe(0), T(2, 2));
    script_->NbrCatapultes = 3;
    script_->TrouveCibleCatapultes();
    EXPECT_TRUE(script_->TileCibleCatapultes.empty());
    caller_->StartRoutine(script_->CibleCatapultes());
    Seconds(2);
    EXPECT_TRUE(script_->ObjetCibleCatapultes.empty());
    EXPECT_EQ(Plays("Catapulte_Installation"), 0u);
    // The next turn's step fires nothing and goes straight on.
    script_->CataOn = true;
    GameControl::EndTurn();
    // Waits for the player's second turn, for at most 30 s of game time.
    for (int i = 0; i < 3000 && !(FactionManager::IsPlayerTurn() && script_->TourCourant == 2); ++i) Seconds(0.01);
    // 2 s, nothing fired, 1 s, then the toolbox's 0.6 s.
    Seconds(3.7);
    EXPECT_EQ(Plays("Catapulte_Impact"), 0u);
    EXPECT_TRUE(TurnControl::ClearToProceed());
}

TEST_F(BarrageTest, TheCandidatesAreEachUnitsTileAndAllItsNeighboursWithDuplicatesKept) {
    Tile* a = T(1, 2);
    Tile* b = T(2, 2);
    Place(Own(0), a);
    Place(Own(1), b);
    // Out of the zone.
    Place(Own(2), T(7, 2));
    // The order is part of the check: for each unit its own tile, then its neighbours as the board
    // lists them. The two tiles adjoin, so each also appears among the other's neighbours.
    std::vector<Tile*> expected = {a};
    for (Tile* n : Neighbours(a)) expected.push_back(n);
    expected.push_back(b);
    for (Tile* n : Neighbours(b)) expected.push_back(n);
    const std::vector<Tile*> candidats = script_->CandidatsCatapultes();
    EXPECT_EQ(candidats, expected);
    // Which of (1,3) and (2,3) borders both units depends on how the rows are shifted, so the
    // counts are added: the shared one brings two by itself.
    const auto shared = std::count(candidats.begin(), candidats.end(), T(1, 3)) +
                        std::count(candidats.begin(), candidats.end(), T(2, 3));
    EXPECT_GE(shared, 2) << "a neighbour of both stands twice";
    for (int draws = 1; draws <= 3; ++draws) {
        script_->NbrCatapultes = draws;
        script_->TrouveCibleCatapultes();
        ASSERT_EQ(script_->TileCibleCatapultes.size(), static_cast<std::size_t>(draws));
        // Erasing each match from a copy compares entries rather than tiles: a tile listed twice
        // may be drawn twice, but not a third time. The exact size on each round also shows that a
        // new choice replaces the previous one instead of adding to it.
        std::vector<Tile*> left = candidats;
        for (const auto& t : script_->TileCibleCatapultes) {
            auto at = std::find(left.begin(), left.end(), t.get());
            ASSERT_NE(at, left.end()) << "each draw takes one entry of the candidates";
            left.erase(at);
        }
    }
}

TEST_F(BarrageTest, FewerCandidatesThanCatapultsMarkFewerTargets) {
    // A corner tile and its few neighbours.
    Place(Own(0), T(0, 0));
    const std::size_t count = script_->CandidatsCatapultes().size();
    // Guards the setup: the ten catapults must outnumber the candidates or the shortage would not
    // occur.
    ASSERT_LT(count, 10u);
    script_->NbrCatapultes = 10;
    script_->TrouveCibleCatapultes();
    EXPECT_EQ(script_->TileCibleCatapultes.size(), count);
    caller_->StartRoutine(script_->CibleCatapultes());
    // Markers take up to half a second each, with 0.1 s to spare. The installation sound is
    // expected once for the whole series, not once per marker.
    Seconds(0.5 * static_cast<double>(count) + 0.1);
    EXPECT_EQ(script_->ObjetCibleCatapultes.size(), count);
    EXPECT_EQ(Plays("Catapulte_Installation"), 1u);
}

TEST_F(BarrageTest, AHitHurtsBothSidesOnAndAroundItsTargetBreaksTheCratesAndPauses) {
    Tile* target = T(3, 3);
    ASSERT_NE(std::find(Neighbours(target).begin(), Neighbours(target).end(), T(3, 2)), Neighbours(target).end());
    Unit* own = Own(0);
    Unit* foe = Foe(0);
    Unit* far = Foe(1);
    Place(own, target);
    Place(foe, T(4, 3));
    // Inside the zone but three rows from the target, so it shows that damage stops at the direct
    // neighbours.
    Place(far, T(2, 0));
    // More than either damage value, so all three survive and the exact loss can be read.
    own->HP = foe->HP = far->HP = 20;
    engine::SceneObject* crate = engine::SceneObject::Find("Caisses/Caisse0");
    engine::SceneObject* other = engine::SceneObject::Find("Caisses/Caisse1");
    script_->TileCibleCatapultes = {engine::Ref<Tile>(target)};
    caller_->StartRoutine(script_->CibleCatapultes());
    Seconds(0.6);
    ASSERT_EQ(script_->ObjetCibleCatapultes.size(), 1u);
    // Kept apart from the list, which the hit empties; a reference to a destroyed object then
    // tests as false.
    engine::Ref<engine::SceneObject> marker = script_->ObjetCibleCatapultes[0];
    // The time is 0.75 s for the camera plus a 1 s pause, the latter because units were hit.
    const double took = Fire({target});
    EXPECT_FLOAT_EQ(own->HP, 20 - BarrageCatapultes::kDegatsCible);
    EXPECT_FLOAT_EQ(foe->HP, 20 - BarrageCatapultes::kDegatsVoisin) << "the computer's side is hit alike";
    EXPECT_FLOAT_EQ(far->HP, 20);
    EXPECT_EQ(Plays("Catapulte_Impact"), 1u);
    EXPECT_NEAR(took, 1.75, 0.03) << "the camera's 0.75 s and the pause";
    EXPECT_FALSE(crate->activeSelf()) << "the crate next to the target";
    EXPECT_TRUE(T(3, 2)->walkable);
    EXPECT_TRUE(other->activeSelf());
    EXPECT_FALSE(marker) << "the marker goes with its hit";
    EXPECT_TRUE(script_->ObjetCibleCatapultes.empty());
}

TEST_F(BarrageTest, AnEmptyTargetIsHitWithoutThePause) {
    // All units are parked in columns 5 to 7, so none is on or beside (1,4) and only the camera's
    // 0.75 s remains.
    EXPECT_NEAR(Fire({T(1, 4)}), 0.75, 0.03);
    EXPECT_EQ(Plays("Catapulte_Impact"), 1u);
}

TEST_F(BarrageTest, ATimeFrozenUnitTakesNothingAndATileDrawnTwiceIsHitAsTheFirstLeftIt) {
    Tile* target = T(1, 2);
    Unit* frozen = Own(0);
    Place(frozen, T(0, 2));
    frozen->HP = 20;
    frozen->Freeze = true;
    // A reference, as the killed unit's object is gone by the time it is looked at.
    engine::Ref<Unit> victim = Own(1);
    Place(victim.get(), target);
    // Exactly the damage of one direct hit, so the first shot kills. The second finds the tile
    // empty and must still land, hence two impact sounds.
    victim->HP = BarrageCatapultes::kDegatsCible;
    Fire({target, target});
    EXPECT_FLOAT_EQ(frozen->HP, 20);
    EXPECT_FALSE(victim);
    EXPECT_EQ(target->unit, nullptr);
    EXPECT_EQ(Plays("Catapulte_Impact"), 2u);
}

TEST_F(BarrageTest, AHitOnAUnitWithNoMoreHPThanItsDamageIsReported) {
    struct Row {
        bool onTarget;
        float hp;
        int reported;
    };
    // The limit includes equality: on the target 8 HP is reported and 9 is not, beside it 5 is and
    // 6 is not.
    const Row rows[] = {{true, 8, 1}, {true, 9, 0}, {false, 5, 1}, {false, 6, 0}};
    for (const Row& r : rows) {
        // The counter belongs to the script and would otherwise carry over from one row to the
        // next.
        script_->coupsAuxLimites = 0;
        engine::Ref<Unit> u = Own(0);
        Place(u.get(), r.onTarget ? T(2, 2) : T(2, 3));
        u->HP = r.hp;
        Fire({T(2, 2)});
        EXPECT_EQ(script_->coupsAuxLimites, r.reported) << r.onTarget << " " << r.hp;
        if (!u || u->IsDestroyed()) break;
    }
}

TEST_F(BarrageTest, TheTurnStartHoldsTheGateThroughTheFiringAndTheMarkersComeWhileThePlayerActs) {
    script_->CataOn = true;
    script_->NbrCatapultes = 3;
    Place(Own(0), T(2, 2));
    // Enough to outlast the computer's turn, so that a unit is still in the zone when the new
    // targets are drawn.
    Own(0)->HP = 40;
    // Stands in for the choice of an earlier turn, giving the coming turn something to fire at.
    // With no unit next to (1,4) the firing adds no pause.
    script_->TileCibleCatapultes = {engine::Ref<Tile>(T(1, 4))};
    GameControl::EndTurn();
    for (int i = 0; i < 3000 && !(FactionManager::IsPlayerTurn() && script_->TourCourant == 2); ++i) Seconds(0.01);
    // 2 s, the firing, 1 s, then the toolbox's 0.6 s.
    const int before = TurnControl::actionInProgress;
    EXPECT_GE(before, 1);
    bool heldWhileFiring = true;
    bool firing = false;
    // The expected wait is 2 + 0.75 + 1 + 0.6 = 4.35 s, inside the 5 s this loop allows. `firing`
    // remembers that the barrage was seen at all, without which `heldWhileFiring` would be true
    // for nothing.
    for (int i = 0; i < 500 && !TurnControl::ClearToProceed(); ++i) {
        Seconds(0.01);
        firing = firing || script_->CataEnCours;
        if (script_->CataEnCours) heldWhileFiring = heldWhileFiring && !TurnControl::ClearToProceed();
    }
    EXPECT_TRUE(firing);
    EXPECT_TRUE(heldWhileFiring);
    ASSERT_TRUE(TurnControl::ClearToProceed());
    EXPECT_EQ(TurnControl::actionInProgress, 0) << "released once";
    // The single target has been fired and replaced by three new ones, drawn around the unit at
    // (2,2).
    EXPECT_EQ(script_->TileCibleCatapultes.size(), 3u);
    EXPECT_LT(script_->ObjetCibleCatapultes.size(), 3u) << "the player can act before every marker stands";
    // Three markers at half a second each are complete by then.
    Seconds(1.5);
    EXPECT_EQ(script_->ObjetCibleCatapultes.size(), 3u);
}

}  // namespace
}  // namespace kit_test
