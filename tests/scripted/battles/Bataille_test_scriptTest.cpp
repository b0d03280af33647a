// The snow test battle: its lighter player turn start and the snow pile under summoned giant skeletons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameComponents.h"
#include "battle/board/GridManager.h"
#include "battle/board/Tile.h"
#include "battle/camera/CameraControl.h"
#include "battle/flow/BattleFixture.h"
#include "battle/flow/FactionManager.h"
#include "battle/flow/GameControl.h"
#include "battle/flow/TurnControl.h"
#include "foundation/Localisation.h"
#include "foundation/SolidPlayerPrefs.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "scripted/SupportBatailles.h"
#include "scripted/battles/Bataille_test_script.h"
#include "support/EventProbe.h"
#include "support/ScopedUserData.h"
#include "units/AbilityManagerUnit.h"
#include "units/TemplateIds.h"
#include "units/Unit.h"

namespace {

using namespace norvane;

// Each test runs on the loaded scene and moves engine time itself, by Engine::Step, so waits are
// counted in 0.01 s steps. Members are destroyed in reverse order of declaration: the probe goes
// before the engine, and the scoped user data last.
class BatailleTestNeigeTest : public ::testing::Test {
  protected:
    // The language, time scale and random seed are set before LoadNow, so the scene's components
    // already find them when they start. The turn listener is added after the load and hears the
    // turns that begin in later steps.
    BatailleTestNeigeTest() {
        RegisterGameComponents();
        battle_test::ResetBattleStatics();
        engine::Time::SetTimeScale(1.0f);
        SolidPlayerPrefs::SetString("Langue", "english");
        Localisation::ChargementLangue();
        engine::Random::InitState(5);
        EXPECT_TRUE(engine_.scenes().LoadNow("Bataille_Test_Neige"));
        engine::SceneObject* grid = engine::SceneObject::Find("Vyrn_HexGrid");
        sb_ = grid->GetComponent<SupportBatailles>();
        script_ = grid->GetComponent<Bataille_test_script>();
        TurnControl::onDebutDuTourE.Add(probe_.Get(), [this] {
            if (FactionManager::IsPlayerTurn()) playerTurnAt_.push_back(engine::Time::time());
        });
    }
    ~BatailleTestNeigeTest() override { battle_test::ResetBattleStatics(); }

    // Adding 0.5 rounds to the nearest step count before the cast truncates. Without it a product
    // just under a whole number loses a step: 0.29 * 100 is 28.999..., which would give 28 steps
    // instead of 29.
    void Seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 100.0 + 0.5); ++i) engine_.Step(0.01);
    }
    static Unit* OfTemplate(int faction, int prefabID) {
        for (const auto& u : FactionManager::GetAllUnitsOfFaction(faction))
            if (u && u->prefabID == prefabID) return u.get();
        return nullptr;
    }
    // Snow piles standing at the point.
    int PilesAt(const engine::Vector3& at) {
        // The name is matched by its beginning, so a suffix after it does not hide a pile, and the
        // position within 0.01, so float rounding does not either.
        int n = 0;
        for (engine::SceneObject* o : engine_.scene().objects())
            if (o->name().starts_with("TasNeigeGros") &&
                engine::Vector3::Distance(o->transform().position(), at) < 0.01f)
                ++n;
        return n;
    }
    // An empty tile within the distance of the unit.
    static Tile* FreeNeighbour(Unit* unit, int dist = 1) {
        // The first match is returned. Once a unit stands on that tile, the next call for the same
        // centre gives another one, or nullptr when nothing is free.
        for (const auto& t : GridManager::GetTilesWithinDistance(unit->tile.get(), dist, false, false))
            if (t && !t->unit && t->walkable) return t.get();
        return nullptr;
    }

    testing_support::ScopedUserData user_;
    engine::Engine engine_;
    testing_support::EventProbes probe_;
    SupportBatailles* sb_ = nullptr;
    Bataille_test_script* script_ = nullptr;
    std::vector<double> playerTurnAt_;
};

TEST_F(BatailleTestNeigeTest, ThePlayerActsTwoSecondsIntoEachTurnWithoutHeroCameraOrAdvisor) {
    for (int turn = 1; turn <= 2; ++turn) {
        SCOPED_TRACE(turn);
        // Waits up to 60 s for the turn's event and stops on the step that raised it, so the
        // delays below are measured from the start of the turn.
        for (int i = 0; i < 6000 && static_cast<int>(playerTurnAt_.size()) < turn; ++i) engine_.Step(0.01);
        ASSERT_EQ(static_cast<int>(playerTurnAt_.size()), turn);
        EXPECT_EQ(script_->TourCourant, turn);
        EXPECT_TRUE(CameraControl::CameraOccupe);
        // The two waits bracket the two seconds: the gate is still shut at 1.95 s and open at 2.05
        // s.
        Seconds(1.95);
        EXPECT_FALSE(TurnControl::ClearToProceed());
        Seconds(0.1);
        EXPECT_TRUE(TurnControl::ClearToProceed());
        EXPECT_FALSE(CameraControl::CameraOccupe);
        EXPECT_FALSE(sb_->PanelAdvisorGlobal && sb_->PanelAdvisorGlobal->activeSelf());
        GameControl::EndTurn();
    }
}

TEST_F(BatailleTestNeigeTest, OnlyAGiantSkeletonBroughtBySkeletalInvocationGetsASnowPile) {
    Seconds(1);
    ASSERT_FALSE(playerTurnAt_.empty());
    Seconds(2.1);
    ASSERT_TRUE(TurnControl::ClearToProceed());
    Unit* caster = OfTemplate(0, 24);
    ASSERT_TRUE(caster);
    ASSERT_EQ(caster->abilityList.at(0).prefabID, TemplateIds::kElementalSummoner);

    // Placed by a script: no pile.
    Tile* placed = FreeNeighbour(OfTemplate(0, TemplateIds::kHighPriestess));
    ASSERT_TRUE(placed);
    Unit* scripted = sb_->SpawnUnite({"Units/GiantSkeleton"}, placed, 0, 0);
    ASSERT_TRUE(scripted && scripted->prefabID == TemplateIds::kGiantSkeleton);
    EXPECT_EQ(PilesAt(placed->GetPos()), 0);

    // Summoned by the ability: a pile on its tile.
    std::vector<Unit*> summoned;
    AbilityManagerUnit::OnSpawnNewUnitE.Add(probe_.Get(), [&](Unit* u) { summoned.push_back(u); });
    Tile* target = FreeNeighbour(caster);
    ASSERT_TRUE(target);
    // Index 0 is the ability whose template was checked above, so the target chosen next is for
    // the summoning.
    caster->selectedAbilityID = 0;
    caster->AbilityTargetSelected(target);
    Seconds(2);
    // The count is read before the militiaman's event is raised below, because that event reaches
    // this listener too and adds a second entry.
    ASSERT_EQ(summoned.size(), 1u);
    EXPECT_EQ(summoned[0]->tile.get(), target);
    EXPECT_EQ(PilesAt(target->GetPos()), 1);

    // A summon of another template: no pile.
    Tile* other = FreeNeighbour(caster, 3);
    ASSERT_TRUE(other);
    Unit* militia = sb_->SpawnUnite({"Units/Militiaman"}, other, 0, 0);
    ASSERT_TRUE(militia);
    // Raising the summon event by hand gives the militiaman the same signal as a real summon. That
    // leaves his template as the reason for no pile; without the event this would only repeat the
    // scripted case above.
    AbilityManagerUnit::OnSpawnNewUnitE.Raise(militia);
    EXPECT_EQ(PilesAt(other->GetPos()), 0);
}

}  // namespace
