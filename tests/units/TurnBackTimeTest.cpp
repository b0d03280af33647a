// Turn back time: the snapshots, the destination, what a rewind gives back, the gate and camera it holds,
// and the monster that turns back into its small form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Camera.h"
#include "platform/ui/Image.h"
#include "ui/UnitOverlay.h"
#include "platform/services/GameServices.h"
#include "support/ScopedUserData.h"
#include "units/AbilityManagerUnit.h"
#include "units/CombatFixture.h"

namespace battle_test {
namespace {

// Holds the arguments of the latest turn-back event. Its handler fills it as an aggregate, so the
// order of the fields must match the list written there.
struct TBT {
    float hp = 0;
    bool move = false;
    int attacks = 0;
    std::vector<UnitAbility> abilities;
    bool sleep = false;
    bool monster = false;
    // Counts the events seen in the whole test, so a check for 1 also catches a rewind that
    // reports twice.
    int raised = 0;
};

// Each test gets a camera rig and two listeners before it builds its battle. The listeners write
// to tbt_ and texts_, and Rewind adds what it saw of the gate and the greyscale on the way.
class TurnBackTimeTest : public CombatTest {
  protected:
    TurnBackTimeTest() {
        engine::SceneObject* rig = engine::CreateObject("CameraRig");
        cam_ = rig->AddComponent<CameraControl>();
        // The camera is a child of the rig: zoom is read from the CameraControl on the rig,
        // greyscale from the Camera on this object.
        engine::SceneObject* c = engine::CreateObject("Main Camera", &rig->transform());
        c->SetTag("MainCamera");
        camera_ = c->AddComponent<engine::Camera>();
        Unit::onTurnBackTimeUIE.Add(Probe(), [this](float hp, bool mv, int at, std::vector<UnitAbility> abs, bool sl,
                                                 bool mo) {
            // The whole record is replaced. The list on the right is built first, so tbt_.raised +
            // 1 still reads the old count.
            tbt_ = {hp, mv, at, std::move(abs), sl, mo, tbt_.raised + 1};
        });
        TextOverlay::onTextOverlayE.Add(Probe(), [this](const TextOverlay& t) { texts_.push_back(t.msg); });
    }
    ~TurnBackTimeTest() override {
        // The sign-in is shared state, so a test that signs in would otherwise pass it on to the
        // next one.
        engine::GameServices::SignOutLocal();
    }

    // Runs the rewind of u to its end, with the gate watched every frame.
    void Rewind(Unit* unit) {
        // The rewind can destroy its unit, as it does with the monster, so the loop goes through a
        // Ref and tests it before each use of the unit.
        engine::Ref<Unit> u = unit;
        // Both flags start true and are only ever and-ed, so one frame without the gate or the
        // grey leaves them false to the end.
        gateAlwaysHeld_ = greyAlways_ = true;
        u->UnitRewindTime(true);
        // The limit of 2000 passes ends the loop even when the rewind does not; the checks in the
        // calling test then see the unfinished state.
        for (int i = 0; i < 2000 && u && !u->IsDestroyed() && u->IsRewinding(); ++i) {
            gateAlwaysHeld_ = gateAlwaysHeld_ && TurnControl::actionInProgress >= 1;
            greyAlways_ = greyAlways_ && camera_->greyscale;
            // Skipping to the next timer shortens the waits. Where that returns false, one
            // ordinary frame of 1/60 is stepped instead.
            if (!engine_.SkipToNextTimer(1.0 / 60.0)) engine_.Step(1.0 / 60.0);
        }
        // The flags are no longer sampled here, so the gate and camera may be released in these 40
        // frames without counting as a gap.
        Frames(40);
    }

    // Returns once the other side has the turn and the action gate is clear. A failed ASSERT
    // leaves only this helper, and the calling test carries on.
    void EndPlayerTurn() {
        GameControl::EndTurn();
        ASSERT_TRUE(RunUntil([] { return !FactionManager::IsPlayerTurn() && TurnControl::ClearToProceed(); }));
    }
    void EndComputerTurn() {
        GameControl::EndTurn();
        ASSERT_TRUE(RunUntil([] { return FactionManager::IsPlayerTurn() && TurnControl::ClearToProceed(); }));
    }

    testing_support::ScopedUserData data_;
    CameraControl* cam_ = nullptr;
    engine::Camera* camera_ = nullptr;
    TBT tbt_;
    std::vector<std::string> texts_;
    bool gateAlwaysHeld_ = false;
    bool greyAlways_ = false;
};

TEST_F(TurnBackTimeTest, SnapshotsAreTakenAtStartAndAtTheEndOfEveryPlayerTurnOnly) {
    Duel();
    Place(p_, 2, 2);
    // Moving the unit takes no snapshot by itself, so the last one still names another tile.
    EXPECT_NE(p_->LastTile.get(), At(2, 2));
    // These values show what the end of the player's turn changes: the counter goes from 0 to 1
    // and the flag is cleared.
    p_->UtilisationRage = 0;
    p_->TransformationMonstre = true;
    p_->TimePath = {At(1, 2), At(2, 2)};
    EndPlayerTurn();
    EXPECT_EQ(p_->LastTile.get(), At(2, 2));
    EXPECT_EQ(p_->LastHP, p_->HP);
    EXPECT_EQ(p_->UtilisationRage, 1);
    EXPECT_FALSE(p_->TransformationMonstre);
    // Standing on its snapshot tile, its path is forgotten.
    EXPECT_TRUE(p_->TimePath.empty());

    // From here the unit differs from its snapshot in HP, sleep and tile. If the computer's turn
    // end took one too, LastHP would be 2 lower, LastSommeil true and LastTile (3,2).
    const float hp = p_->HP;
    p_->HP -= 2;
    p_->sommeil = true;
    Place(p_, 3, 2);
    p_->TimePath = {At(2, 2), At(3, 2)};
    EndComputerTurn();
    EXPECT_EQ(p_->LastTile.get(), At(2, 2));
    EXPECT_EQ(p_->LastHP, hp);
    EXPECT_FALSE(p_->LastSommeil);
    EXPECT_EQ(p_->TimePath.size(), 2u);
    // The computer's units take their snapshot at the end of the player's turn too.
    EXPECT_EQ(c_->LastTile.get(), c_->tile.get());
}

// One duel serves all the rows, so each pass puts both units, the walkable flag and the path back
// to a known start.
TEST_F(TurnBackTimeTest, TheDestinationIsTheFirstFreePathTileAndNeverATileHeldByAnotherUnit) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> blockers;  // at most one
        bool unwalkableB;
        bool emptyPath;
        std::pair<int, int> expected;
    };
    // The path runs A (1,3) -> B (2,3) -> C (3,3), where the unit stands; its snapshot tile is (1,1).
    const std::vector<Case> cases = {
        {"start free", {}, false, false, {1, 3}},
        {"start held", {{1, 3}}, false, false, {2, 3}},
        {"start held, next unwalkable", {{1, 3}}, true, false, {3, 3}},
        {"no path", {}, false, true, {1, 1}},
        {"no path, snapshot tile held", {{1, 1}}, false, true, {3, 3}},
    };
    Duel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Parking the other unit at (7,5) first frees the tile it blocked in the previous row.
        Place(c_, 7, 5);
        Place(p_, 1, 1);
        // The snapshot has to be taken while the unit is on (1,1); the move to C afterwards makes
        // the two tiles differ.
        p_->SaveTimeDatas();
        Place(p_, 3, 3);
        At(2, 3)->walkable = !c.unwalkableB;
        // Without a path the list stays empty, and the rewind falls back to the snapshot tile
        // (1,1), or leaves the unit on (3,3) if that tile is held. With A held and B unwalkable it
        // also ends on (3,3): its own tile counts as free.
        if (!c.emptyPath) p_->TimePath = {At(1, 3), At(2, 3), At(3, 3)};
        // The computer's unit is the one blocker.
        for (auto [col, row] : c.blockers) Place(c_, col, row);
        Rewind(p_);
        Tile* expected = At(c.expected.first, c.expected.second);
        EXPECT_EQ(p_->tile.get(), expected);
        EXPECT_EQ(expected->unit.get(), p_);
        // The tile link and the position are separate, so this checks that the model really
        // arrived at the tile it was assigned.
        EXPECT_LT(engine::Vector3::Distance(p_->transform().position(), expected->GetPos()), 1e-3f);
        EXPECT_TRUE(p_->TimePath.empty());
        if (!c.blockers.empty()) {
            // The blocker must still own its tile; the rewind may not overwrite that link.
            EXPECT_EQ(c_->tile->unit.get(), c_);
        }
        At(2, 3)->walkable = true;
        p_->TimePath.clear();
    }
}

// Everything the turn can use up is spent first, so each restored value must come from the rewind.
TEST_F(TurnBackTimeTest, ARewindGivesBackTheTurnAndTellsTheHudOnce) {
    Duel();
    p_->SaveTimeDatas();
    p_->moveRemain = 0;
    p_->attackRemain = 0;
    p_->counterRemain = 0;
    p_->disableAbilities = 1;
    // A loss of 2.4 shows the two uses of the number: the event carries 2.4 exactly, while the
    // floating text reads +2.
    p_->HP = p_->LastHP - 2.4f;
    Effect shortEff;
    shortEff.duration = 2;
    shortEff.StartDurationCount();
    shortEff.durationCounter.durationAlt = 1;  // its round ends with the next turn
    Effect longEff;
    longEff.duration = 2;
    // The ID tells the two effects apart afterwards. The rewind drops the one with a single turn
    // left on its counter and keeps this one, whose count has just begun.
    longEff.prefabID = 77;
    longEff.StartDurationCount();
    p_->effectList = {shortEff, longEff};
    // The overlay's action icons come back; the second attack's only while its picture is shown.
    UnitOverlay* overlay = engine::CreateObject("Overlay")->AddComponent<UnitOverlay>();
    auto icon = [](const char* name, bool active) {
        engine::SceneObject* o = engine::CreateObject(name);
        o->SetActive(active);
        return o->AddComponent<engine::Image>();
    };
    overlay->iconMVT = icon("IconMVT", false);
    overlay->iconCBT = icon("IconCBT", false);
    overlay->iconCBT2 = icon("IconCBT2", false);
    overlay->SecondeAttaque = icon("SecondeAttaque", true);
    // The object stays active and only the image is switched off. That is enough to count as not
    // shown, so iconCBT2 stays hidden.
    overlay->SecondeAttaque->SetEnabled(false);
    p_->MonUnitOverlay = overlay;
    GameControl::SelectUnit(p_);
    Rewind(p_);
    EXPECT_TRUE(overlay->iconMVT->object()->activeSelf());
    EXPECT_TRUE(overlay->iconCBT->object()->activeSelf());
    EXPECT_FALSE(overlay->iconCBT2->object()->activeSelf());

    EXPECT_EQ(tbt_.raised, 1);
    EXPECT_FLOAT_EQ(tbt_.hp, 2.4f);
    EXPECT_TRUE(tbt_.move);
    // attackRemain was 0, so the attacks given back equal the full number per turn.
    EXPECT_EQ(tbt_.attacks, p_->GetAttackPerTurn());
    EXPECT_FALSE(tbt_.sleep);
    EXPECT_FALSE(tbt_.monster);
    EXPECT_EQ(p_->moveRemain, p_->GetMovePerTurn());
    EXPECT_EQ(p_->attackRemain, p_->GetAttackPerTurn());
    EXPECT_EQ(p_->counterRemain, p_->GetCounterPerTurn());
    EXPECT_EQ(p_->disableAbilities, 0);
    EXPECT_FLOAT_EQ(p_->HP, p_->LastHP);
    EXPECT_EQ(texts_, std::vector<std::string>{"+2"});
    ASSERT_EQ(p_->effectList.size(), 1u);
    EXPECT_EQ(p_->effectList[0].prefabID, 77);
    EXPECT_EQ(GameControl::selectedUnit.get(), p_);
    // Held and grey throughout; then everything is given back.
    EXPECT_TRUE(gateAlwaysHeld_);
    EXPECT_TRUE(greyAlways_);
    EXPECT_EQ(TurnControl::actionInProgress, 0);
    EXPECT_FALSE(camera_->greyscale);
    EXPECT_FALSE(cam_->GotoZoomCible);
    EXPECT_FALSE(p_->MonTimeEffect);
}

// The six records cover different outcomes. Ability 3 has just been used (3 of 3) and returns to
// 0, ability 10 with the same figures keeps its 3, and ability 4 goes from 2 up to 3.
TEST_F(TurnBackTimeTest, CooldownsAreRefundedAgainstThePerkAdjustedCooldownAndTheRageOnce) {
    Duel();
    auto ability = [](int id, int cd, float running, int limit = -1, int used = 0) {
        UnitAbility a;
        a.prefabID = id;
        a.cooldown = cd;
        a.currentCD.duration = running;
        a.useLimit = limit;
        a.useCount = used;
        return a;
    };
    // The perk makes the full cooldown of ability 6 equal 3 + 1 = 4, so its running 4 counts as
    // just used. Compared with the stored 3 it would not match.
    PerkManager::UnitAbilityModifierFor(6).cooldown = 1;
    p_->abilityList = {ability(3, 3, 3), ability(4, 3, 2), ability(10, 3, 3), ability(6, 3, 4),
                       ability(21, 3, 0, 1, 1), ability(22, 3, 0, 1, 1)};
    // At 0 the rewind gives ability 21 its use back and sets the counter to -1. Ability 22 has the
    // same limit and count but keeps its use spent.
    p_->UtilisationRage = 0;
    Rewind(p_);
    const std::vector<UnitAbility>& l = p_->abilityList;
    EXPECT_EQ(l[0].currentCD.duration, 0);
    EXPECT_EQ(l[1].currentCD.duration, 3);
    EXPECT_EQ(l[2].currentCD.duration, 3);
    EXPECT_EQ(l[3].currentCD.duration, 0);
    EXPECT_EQ(l[4].useCount, 0);
    EXPECT_EQ(l[5].useCount, 1);
    EXPECT_EQ(p_->UtilisationRage, -1);
    std::vector<int> listed;
    for (const UnitAbility& a : tbt_.abilities) listed.push_back(a.prefabID);
    // The event lists just the refunded abilities, in list order.
    EXPECT_EQ(listed, (std::vector<int>{3, 6, 21}));

    // Without a Rage cast since the snapshot, its uses stay spent.
    p_->UtilisationRage = 1;
    p_->abilityList[4].useCount = 1;
    Rewind(p_);
    EXPECT_EQ(p_->abilityList[4].useCount, 1);
    // The perk list is static, so the extra cooldown for ability 6 would reach later tests.
    PerkManager::unitAbilityModifierList.clear();
}

// The reported amount is the snapshot minus the present HP: 10 now against 7 gives -3, which
// lowers the HP and unlocks the achievement for taking, not the one for giving.
TEST_F(TurnBackTimeTest, HpIsSetBackBothWaysWithTheAchievementsOfThreeOrMore) {
    engine::GameServices::SignInLocal();
    struct Case {
        float now;
        float snapshot;
        float regained;
        bool took;
        bool gave;
    };
    const Case cases[] = {{10, 7, -3, true, false}, {7.6f, 10, 2.4f, false, false}, {5, 9, 4, false, true}};
    Duel();
    // Full HP of 12 lies above the values in the table, so the cap does not interfere.
    p_->defaultHP = 12;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now);
        engine::PrefStore::ResetDefault();
        p_->HP = c.snapshot;
        p_->SaveTimeDatas();
        p_->HP = c.now;
        Rewind(p_);
        EXPECT_FLOAT_EQ(tbt_.hp, c.regained);
        EXPECT_FLOAT_EQ(p_->HP, c.snapshot);
        EXPECT_EQ(engine::GameServices::IsAchievementUnlocked("NORVANE_ACHIEVEMENT_30"), c.took);
        EXPECT_EQ(engine::GameServices::IsAchievementUnlocked("NORVANE_ACHIEVEMENT_31"), c.gave);
        if (c.took) break;
    }
}

TEST_F(TurnBackTimeTest, ASleepSinceTheSnapshotIsWokenAndAnOlderOneKept) {
    Duel();
    for (bool asleepAtSnapshot : {false, true}) {
        p_->sommeil = asleepAtSnapshot;
        // The snapshot comes before the sleep is set. With false stored, the rewind wakes the unit
        // and reports it; with true stored, the unit sleeps on and the event says false.
        p_->SaveTimeDatas();
        p_->sommeil = true;
        Rewind(p_);
        EXPECT_EQ(p_->sommeil, asleepAtSnapshot);
        EXPECT_EQ(tbt_.sleep, !asleepAtSnapshot);
    }
}

TEST_F(TurnBackTimeTest, AWalkOrderedMeanwhileFinishesBeforeTheWalkBack) {
    Duel();
    Place(p_, 3, 3);
    p_->SaveTimeDatas();
    p_->TimePath = {At(2, 3), At(3, 3)};
    TurnControl::ActionCommenced();  // the walk already under way
    // The unit counts as rewinding at once, but it stays on its tile as long as the earlier action
    // holds the gate.
    p_->UnitRewindTime(true);
    RunFor(3);
    EXPECT_EQ(p_->transform().position(), At(3, 3)->GetPos());
    EXPECT_TRUE(p_->IsRewinding());
    // Releasing the earlier action lets the walk back start. The count of 0 at the end shows that
    // the rewind also returned its own hold.
    TurnControl::ActionCompleted(0);
    ASSERT_TRUE(RunUntil([this] { return !p_->IsRewinding(); }, 2000));
    EXPECT_EQ(p_->tile.get(), At(2, 3));
    EXPECT_EQ(TurnControl::actionInProgress, 0);
}

TEST_F(TurnBackTimeTest, AUnitThatDiesMidwayGivesBackTheGateTheGreyAndTheZoom) {
    Duel();
    // Read before the rewind changes the zoom target to -25, since this is the value that must
    // come back.
    const float zoom = cam_->GetcurrentZoom();
    p_->UnitRewindTime(true);
    RunFor(0.5);
    EXPECT_TRUE(camera_->greyscale);
    EXPECT_EQ(cam_->ZoomCible, -25);
    EXPECT_EQ(TurnControl::actionInProgress, 1);
    // The damage kills the unit while the rewind holds the gate, the grey and the zoom, so their
    // release cannot depend on the rewind reaching its normal end.
    p_->ApplyDamage(1000, false);
    RunFor(2);
    EXPECT_EQ(TurnControl::actionInProgress, 0);
    EXPECT_FALSE(camera_->greyscale);
    EXPECT_EQ(cam_->ZoomCible, zoom);
    EXPECT_FALSE(cam_->GotoZoomCible);
}

TEST_F(TurnBackTimeTest, AMonsterTurnsBackIntoItsSmallFormWhichKeepsTheTile) {
    Duel("Units/Militiaman", "Units/Imp");
    ASSERT_EQ(c_->prefabID, 43);
    EXPECT_TRUE(c_->TransformationMonstre);
    Tile* here = c_->tile.get();
    engine::Transform* big = c_->transform().Find("Monstre_Gros");
    ASSERT_NE(big, nullptr);
    // The player's unit is selected so that the swap of the computer's unit can be seen to leave
    // the selection alone.
    GameControl::SelectUnit(p_);
    // The unit is replaced during this call, so c_ is not used afterwards; the small form is
    // looked up through its faction.
    Rewind(c_);
    EXPECT_TRUE(tbt_.monster);
    EXPECT_EQ(tbt_.raised, 1);
    const std::vector<Unit*> computer = UnitsOf(1);
    // Exactly one unit means the big form has left the faction list, and it makes the index below
    // valid.
    ASSERT_EQ(computer.size(), 1u);
    Unit* small = computer[0];
    EXPECT_EQ(small->prefabID, 44);
    EXPECT_EQ(small->tile.get(), here);
    EXPECT_EQ(here->unit.get(), small);
    EXPECT_EQ(GameControl::selectedUnit.get(), p_);
    EXPECT_EQ(TurnControl::actionInProgress, 0);
    EXPECT_FALSE(camera_->greyscale);
    EXPECT_TRUE(gateAlwaysHeld_);
}

TEST_F(TurnBackTimeTest, TheRewindAbilityTurnsAnAllyBackOnceTheCastHasLetGo) {
    BattleSpec spec;
    spec.factions = {{true, {"Units/Militiaman", "Units/Militiaman"}}, {false, {"Units/SkirmisherOrc"}}};
    spec.withAI = false;
    Build(spec);
    // The manager has to be initialised before InitUnitAbility below can turn the ID into a
    // record.
    engine::CreateObject("AbilityManagerUnit")->AddComponent<AbilityManagerUnit>()->Init();
    StartPlay();
    Unit* caster = UnitsOf(0)[0];
    Unit* ally = UnitsOf(0)[1];
    Place(caster, 1, 1);
    Place(ally, 2, 3);
    // The snapshot is taken on (2,3) and the ally then moves to (3,3), so it has one step to walk
    // back.
    ally->SaveTimeDatas();
    Place(ally, 3, 3);
    ally->TimePath = {At(2, 3), At(3, 3)};
    caster->abilityIDList = {4};
    // The list is emptied before it is rebuilt, so index 0 is sure to be the ability with ID 4.
    caster->abilityList.clear();
    caster->InitUnitAbility();
    ASSERT_EQ(caster->abilityList.size(), 1u);
    ASSERT_EQ(caster->abilityList[0].type, UnitAbility::_AbilityType::Rewind);
    GameControl::SelectUnit(caster);
    // An empty string means the ability was accepted; otherwise the text gives the reason for the
    // refusal.
    ASSERT_EQ(caster->SelectAbility(0), "");
    // Clicking the ally's tile casts the ability. The rewind starts later, so the test waits first
    // for its start and then for its end.
    GridManager::OnTileCursorDown(At(3, 3));
    ASSERT_TRUE(RunUntil([ally] { return ally->IsRewinding(); }, 200));
    ASSERT_TRUE(RunUntil([ally] { return !ally->IsRewinding(); }, 2000));
    EXPECT_EQ(ally->tile.get(), At(2, 3));
    EXPECT_EQ(tbt_.raised, 1);
    Frames(60);
    EXPECT_EQ(TurnControl::actionInProgress, 0);
}

}  // namespace
}  // namespace battle_test
