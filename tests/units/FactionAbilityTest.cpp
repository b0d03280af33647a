// Faction abilities: energy by rounds, the refusals, the selection presses, the effect by kind for the side
// that paid, perk unlocks and the database.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "units/CombatFixture.h"
#include "platform/InputFeed.h"
#include "platform/Log.h"
#include "support/TestAssets.h"
#include "units/AbilityManagerFaction.h"
#include "units/FactionAbilityDB.h"
#include "units/PerkFixture.h"

namespace battle_test {
namespace {

// A database entry whose numbers are all set by the test.
FactionAbility Entry(int id, FactionAbility::_AbilityType type = FactionAbility::_AbilityType::Generic) {
    FactionAbility a;
    // Entries are given ids equal to their position in the list, so a test can pass the same
    // number to SelectAbility and to Own.
    a.prefabID = id;
    a.name = "Ability" + std::to_string(id);
    a.type = type;
    // Zeroing these four values keeps the class defaults out of the arithmetic: a test that sets
    // cost 10 on a full pool of 100 can expect exactly 90 left.
    a.cost = 0;
    a.cooldown = 0;
    a.range = 0;
    a.delayDuration = 0;
    return a;
}

// Fixture for a two-against-two battle with one faction ability manager. Tests either press
// through SelectAbility, as a player would, or call ActivateAbility or Use directly when selection
// is not the point.
class FactionAbilityTest : public CombatTest {
  protected:
    // Start overwrites the process-wide database list and some tests leave touches or a mouse
    // button pressed. Both are reset here, or the next test would begin with them.
    ~FactionAbilityTest() override {
        FactionAbilityDB::Reset();
        engine::InputFeed::Reset();
    }

    // Two sides (player and computer), the manager built over the given database, play started.
    void Start(std::vector<FactionAbility> db, bool full = false) {
        // Load returns a reference to the shared list, so assigning to it replaces the database.
        // This has to come before the manager is made, since the manager builds each side's list
        // from it.
        FactionAbilityDB::Load() = std::move(db);
        BattleSpec spec;
        spec.factions = {{true, {"Units/Militiaman", "Units/Militiaman"}}, {false, {"Units/SkirmisherOrc", "Units/SkirmisherOrc"}}};
        spec.withAI = false;
        Build(spec);
        engine::SceneObject* o = engine::CreateObject("AbilityManagerFaction");
        // The object stays inactive while the component is added, so startWithFullEnergy is
        // already set when the manager wakes on activation.
        o->SetActive(false);
        afm_ = o->AddComponent<AbilityManagerFaction>();
        afm_->startWithFullEnergy = full;
        o->SetActive(true);
        Frames(1);
        StartPlay();
    }

    void EndTurn() {
        // The qualification is needed: a plain EndTurn() here would call this helper again without
        // end.
        GameControl::EndTurn();
        // Waits until no action or turn change is pending. A failed ASSERT leaves just this
        // helper, so the calling test carries on with its next line.
        ASSERT_TRUE(RunUntil([] { return TurnControl::ClearToProceed(); }));
    }

    // Looks up by position in the player side's list, not by prefabID; with a locked entry left
    // out the two can differ. The reference points into a vector, so take it again after an unlock
    // has added an ability.
    FactionAbility& Own(int i) { return afm_->abilityFactionList[0].facAbilityList[static_cast<std::size_t>(i)]; }

    AbilityManagerFaction* afm_ = nullptr;
    // Saves the perk modifier tables before the test body and puts them back after the destructor
    // body above, so perks bought here don't leak into other tests.
    perk_test::PerkTables tables_;
};

// With two sides a round is two turn ends, so the value moves at every second end: 0 after one, 20
// after two, 40 after four, 100 after ten, and still 100 after twelve because the capacity is 100.
TEST_F(FactionAbilityTest, EveryPoolGainsOncePerRoundUpToItsCapacity) {
    Start({Entry(0)});
    ASSERT_EQ(afm_->abilityFactionList.size(), 2u);
    EXPECT_EQ(AbilityManagerFaction::GetFactionEnergy(0), 0);
    // Index: turn ends so far.
    const std::vector<float> expected = {0, 0, 20, 20, 40, 40, 60, 60, 80, 80, 100, 100, 100};
    // Starts at 1 because the value before any turn end was checked above.
    for (std::size_t turn = 1; turn < expected.size(); ++turn) {
        EndTurn();
        SCOPED_TRACE(turn);
        EXPECT_EQ(AbilityManagerFaction::GetFactionEnergy(0), expected[turn]);
        EXPECT_EQ(AbilityManagerFaction::GetFactionEnergy(1), expected[turn]);
    }
    EXPECT_EQ(AbilityManagerFaction::GetFactionEnergyFull(1), 100);
    EXPECT_EQ(AbilityManagerFaction::GetFactionEnergyGainPerTurn(1), 20);
    // A faction index that doesn't exist answers zero energy and an empty list instead of failing.
    EXPECT_EQ(AbilityManagerFaction::GetFactionEnergy(7), 0);
    EXPECT_TRUE(AbilityManagerFaction::GetFactionAbilityList(7).empty());
    // Comparing addresses shows that the call hands out the manager's own list, not a copy, so
    // changes made through either are seen by both.
    EXPECT_EQ(&AbilityManagerFaction::GetFactionAbilityList(1), &afm_->abilityFactionList[1].facAbilityList);
}

// IsAvailable answers the reason for a refusal as text, and an empty string means the ability can
// be used. Each of the four entries isolates one rule.
TEST_F(FactionAbilityTest, RefusalsNameTheMissingEnergyTheCooldownAndTheUsedUpLimit) {
    FactionAbility costly = Entry(0);
    costly.cost = 30;
    FactionAbility cooling = Entry(1);
    cooling.cooldown = 2;
    FactionAbility once = Entry(2);
    once.useLimit = 1;
    FactionAbility free = Entry(3);
    free.useLimit = 0;
    Start({costly, cooling, once, free});
    // Energy is written straight into the pool to test the boundary: 20 is too little for a cost
    // of 30, while exactly 30 is enough.
    afm_->abilityFactionList[0].energy = 20;
    EXPECT_EQ(Own(0).IsAvailable(), "Insufficient AP");
    afm_->abilityFactionList[0].energy = 30;
    EXPECT_EQ(Own(0).IsAvailable(), "");

    // A cooldown of 2 is counted in rounds. The text still says 2 after one turn end, says 1 after
    // the second, and the ability is free again once four ends, or two full rounds, have passed.
    Own(1).Use();
    EXPECT_EQ(Own(1).IsAvailable(), "Ability1  Ability on cooldown   2");
    EndTurn();
    EXPECT_EQ(Own(1).IsAvailable(), "Ability1  Ability on cooldown   2");
    EndTurn();
    EXPECT_EQ(Own(1).IsAvailable(), "Ability1  Ability on cooldown   1");
    EndTurn();
    EndTurn();
    EXPECT_EQ(Own(1).IsAvailable(), "");

    Own(2).Use();
    EXPECT_EQ(Own(2).IsAvailable(), "Ability is used up");
    // A use limit of 0 means no limit, so three uses leave it available, whereas the entry with
    // limit 1 is used up after one.
    for (int i = 0; i < 3; ++i) Own(3).Use();
    EXPECT_EQ(Own(3).IsAvailable(), "");
}

// The press on an ability that is already selected casts it, and a press on another one moves the
// selection. Counters on the two events record which of these happened.
TEST_F(FactionAbilityTest, ATargetlessAbilityIsSelectedByOnePressAndCastByTheNext) {
    FactionAbility a = Entry(0);
    a.cost = 10;
    a.targetType = _TargetType::AllUnit;
    // Equal bounds make the amount fixed instead of rolled, and the negative sign makes it damage:
    // each unit loses exactly 1.
    a.HPMin = a.HPMax = -1;
    FactionAbility b = Entry(1);
    // The pool starts full at 100, since the first ability costs 10 and no round has passed that
    // could have earned it.
    Start({a, b}, true);
    int cleared = 0;
    int activated = 0;
    AbilityManagerFaction::onClearSelectedAbilityE.Add(Probe(), [&cleared] { ++cleared; });
    AbilityManagerFaction::onAbilityActivatedE.Add(Probe(), [&activated] { ++activated; });

    EXPECT_EQ(AbilityManagerFaction::SelectAbility(0), "");
    EXPECT_EQ(AbilityManagerFaction::GetSelectedAbilityID(), 0);
    EXPECT_EQ(AbilityManagerFaction::SelectAbility(1), "");
    EXPECT_EQ(AbilityManagerFaction::GetSelectedAbilityID(), 1);
    // Moving from ability 0 to 1 clears the old selection once. Moving back to 0 clears it a
    // second time and casting a third, which gives the 3 expected below.
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(activated, 0);
    EXPECT_EQ(AbilityManagerFaction::SelectAbility(0), "");
    EXPECT_EQ(AbilityManagerFaction::SelectAbility(0), "");
    EXPECT_EQ(AbilityManagerFaction::GetSelectedAbilityID(), -1);
    EXPECT_EQ(activated, 1);
    EXPECT_EQ(cleared, 3);
    // The cost is taken once, at the cast: 100 - 10 = 90. The earlier presses that merely selected
    // were free.
    EXPECT_EQ(AbilityManagerFaction::GetEnergy(0), 90);
    EXPECT_EQ(Own(0).useCount, 1);
    // The effect is applied in the frames after the cast, so hit points are read after two of
    // them.
    Frames(2);
    // Every unit of the battle, of both sides.
    for (int f = 0; f < 2; ++f)
        for (Unit* u : UnitsOf(f)) EXPECT_FLOAT_EQ(u->HP, u->GetFullHP() - 1);

    // The list holds two entries, so position 5 is out of range and is answered with a text.
    EXPECT_EQ(AbilityManagerFaction::SelectAbility(5), "error");
}

// For an ability that needs a target, selecting turns on the board's target mode and a second
// press on it cancels instead of casting. Each way of cancelling must clear the selected id.
TEST_F(FactionAbilityTest, ATargetedAbilityAimsThroughTheBoardAndTwoTouchesOrTheSecondButtonCancel) {
    FactionAbility a = Entry(0);
    a.requireTargetSelection = true;
    a.targetType = _TargetType::HostileUnit;
    a.aoeRange = 1;
    // The pool is empty here, which is enough because Entry sets the cost to 0.
    Start({a});
    EXPECT_EQ(AbilityManagerFaction::SelectAbility(0), "");
    EXPECT_TRUE(gm_->targetMode);
    EXPECT_EQ(AbilityManagerFaction::SelectAbility(0), "");
    EXPECT_FALSE(gm_->targetMode);
    EXPECT_EQ(AbilityManagerFaction::GetSelectedAbilityID(), -1);

    EXPECT_EQ(AbilityManagerFaction::SelectAbility(0), "");
    engine::InputFeed::TouchBegin(1, {10, 10});
    engine::InputFeed::TouchBegin(2, {20, 20});
    Frames(1);
    EXPECT_EQ(AbilityManagerFaction::GetSelectedAbilityID(), -1);
    EXPECT_FALSE(gm_->targetMode);
    // Both touches are lifted and a frame passes before the next selection, so the mouse button
    // alone accounts for the cancel that follows.
    engine::InputFeed::TouchEnd(1, {10, 10});
    engine::InputFeed::TouchEnd(2, {20, 20});
    Frames(1);

    EXPECT_EQ(AbilityManagerFaction::SelectAbility(0), "");
    engine::InputFeed::MouseButton(1, true);
    Frames(1);
    EXPECT_EQ(AbilityManagerFaction::GetSelectedAbilityID(), -1);
    EXPECT_FALSE(Own(0).currentCD.duration > 0);
}

// Each case casts one ability at a tile, ends the turn while the effect is still delayed, then
// checks which units lost 2 hit points and whether the tile received an effect. Friendly and
// hostile must be judged from the side that cast, though the other side is on turn when it lands.
TEST_F(FactionAbilityTest, AnAreaEffectLandsByTargetTypeForTheSideThatPaidEvenAfterTheTurnEnds) {
    struct Case {
        _TargetType type;
        std::pair<int, int> target;  // the player's unit stands on (3,2), the computer's on (3,3)
        bool player;
        bool computer;
        bool tiles;
    };
    // With an area of 1, a cast on (3,3) or (3,2) reaches both units, so those rows differ by
    // target type alone. The Tile row aims at (2,2): the player's unit at (3,2) is one step away
    // and is hit, while (3,3) is two steps away and is spared.
    const Case cases[] = {{_TargetType::HostileUnit, {3, 3}, false, true, false},
                          {_TargetType::FriendlyUnit, {3, 2}, true, false, false},
                          {_TargetType::AllUnit, {3, 3}, true, true, false},
                          {_TargetType::Tile, {2, 2}, true, false, false},
                          {_TargetType::AllTile, {3, 3}, false, false, true},
                          {_TargetType::AnyHostileUnit, {3, 3}, false, false, false}};
    std::vector<FactionAbility> db;
    for (const Case& c : cases) {
        FactionAbility a = Entry(static_cast<int>(db.size()));
        a.targetType = c.type;
        a.requireTargetSelection = true;
        a.aoeRange = 1;
        a.HPMin = a.HPMax = -2;
        a.duration = 3;
        // One second of delay keeps the effect pending across the turn end, and the 1.2 seconds
        // run below are enough for it to land.
        a.delayDuration = 1;
        db.push_back(a);
    }
    // The list is passed by copy because the loop below still needs its size.
    Start(db, true);
    Unit* p = UnitsOf(0)[0];
    Unit* c = UnitsOf(1)[0];
    for (std::size_t i = 0; i < db.size(); ++i) {
        SCOPED_TRACE(static_cast<int>(cases[i].type));
        ASSERT_TRUE(FactionManager::IsPlayerTurn());
        // Positions, hit points and tile effects are set afresh for each case. Without this, the
        // damage or the three-round tile effect of an earlier case would count in the next.
        p->SetNewTile(At(3, 2));
        c->SetNewTile(At(3, 3));
        p->HP = p->GetFullHP();
        c->HP = c->GetFullHP();
        At(3, 3)->effectList.clear();
        ASSERT_EQ(AbilityManagerFaction::SelectAbility(static_cast<int>(i)), "");
        // Pressing a tile in target mode casts there at once, which also drops the selection.
        GridManager::OnTileCursorDown(At(cases[i].target.first, cases[i].target.second));
        EXPECT_EQ(AbilityManagerFaction::GetSelectedAbilityID(), -1);
        // The turn ends while the effect waits: it still lands for the player's side.
        GameControl::EndTurn();
        RunFor(1.2);
        EXPECT_FLOAT_EQ(p->HP, p->GetFullHP() - (cases[i].player ? 2 : 0));
        EXPECT_FLOAT_EQ(c->HP, c->GetFullHP() - (cases[i].computer ? 2 : 0));
        EXPECT_EQ(At(3, 3)->effectList.size(), cases[i].tiles ? 1u : 0u);
        // This ends the computer's turn, handing play back to the player as the next case
        // requires.
        EndTurn();
        ASSERT_TRUE(RunUntil([] { return FactionManager::IsPlayerTurn() && TurnControl::ClearToProceed(); }));
    }
}

// The first ability has a template and a half-second delay, the second has no template. A
// successful summon adds one unit to the side that cast, even if the other side is on turn when it
// appears.
TEST_F(FactionAbilityTest, ASummonJoinsThePayingSideAndAHeldTileOrNoTemplateSummonsNothing) {
    FactionAbility summon = Entry(0, FactionAbility::_AbilityType::SpawnNew);
    summon.requireTargetSelection = true;
    summon.targetType = _TargetType::AllTile;
    summon.spawnUnit.path = "Units/Militiaman";
    summon.delayDuration = 0.5f;
    FactionAbility empty = Entry(1, FactionAbility::_AbilityType::SpawnNew);
    empty.requireTargetSelection = true;
    empty.targetType = _TargetType::AllTile;
    Start({summon, empty});
    const std::size_t before = UnitsOf(0).size();
    // ActivateAbility is called with the tile directly, skipping the selection presses.
    afm_->ActivateAbility(Own(0), At(4, 2));
    GameControl::EndTurn();  // lands during the computer's turn
    RunFor(0.6);
    ASSERT_EQ(UnitsOf(0).size(), before + 1);
    EXPECT_EQ(At(4, 2)->unit->factionID, 0);
    EXPECT_TRUE(UnitsOf(1).size() == 2u);

    // Tile (4,2) is now held by the first summon, so ability 0 has a template but no room, and
    // ability 1 has nothing to summon. Each cast must log exactly one line and leave the unit
    // count alone.
    for (int id : {0, 1}) {
        engine::LogCapture cap;
        afm_->ActivateAbility(Own(id), At(4, 2));
        RunFor(0.6);
        EXPECT_EQ(cap.Lines().size(), 1u) << id;
    }
    EXPECT_EQ(UnitsOf(0).size(), before + 1);
}

TEST_F(FactionAbilityTest, AScanForcesItsAreaVisibleForItsDuration) {
    FactionAbility scan = Entry(0, FactionAbility::_AbilityType::ScanFogOfWar);
    scan.aoeRange = 1;
    scan.duration = 2;
    Start({scan});
    gc_->enableFogOfWar = true;
    // With an area of 1 the tiles around (5,3) get a forced visibility that lasts, while (0,0),
    // far outside, keeps a duration of 0.
    afm_->ActivateAbility(Own(0), At(5, 3));
    Frames(2);
    for (const auto& t : GridManager::GetTilesWithinDistance(At(5, 3), 1, false, false))
        EXPECT_GT(t->forcedVisible.duration, 0);
    // The centre is checked by itself, so the result doesn't depend on whether the list above
    // includes it.
    EXPECT_GT(At(5, 3)->forcedVisible.duration, 0);
    EXPECT_EQ(At(0, 0)->forcedVisible.duration, 0);
}

TEST_F(FactionAbilityTest, BannersUnlockAbilitiesForThePlayerSidesOnly) {
    FactionAbility base = Entry(0);
    FactionAbility perkOnly = Entry(3);
    perkOnly.onlyAvailableViaPerk = true;
    FactionAbility later = Entry(4);
    later.onlyAvailableViaPerk = true;
    // The perk manager has to exist, with its unlocked ids filled in, before Start makes the
    // ability manager, which reads them when it builds the lists.
    perk_test::MakeManager();
    PerkManager::instance->factionAbilityIDList = {3};
    Start({base, perkOnly, later});
    // The player's side gets ability 0 and the unlocked 3, while 4 stays locked. The computer's
    // side gets 0 alone.
    ASSERT_EQ(afm_->abilityFactionList[0].facAbilityList.size(), 2u);
    EXPECT_EQ(Own(1).prefabID, 3);
    EXPECT_EQ(afm_->abilityFactionList[1].facAbilityList.size(), 1u);

    Perk banner = perk_test::MakePerk(9, _PerkType::NewFactionAbility);
    banner.abilityID = 4;
    PerkManager::instance->perkList = {banner};
    // The purchase takes effect in the running battle: ability 4 is appended to the player's list,
    // so it is found at position 2, already carrying its faction index.
    ASSERT_EQ(PerkManager::PurchasePerk(9, false), "");
    ASSERT_EQ(afm_->abilityFactionList[0].facAbilityList.size(), 3u);
    EXPECT_EQ(Own(2).prefabID, 4);
    EXPECT_EQ(Own(2).factionIndex, 0);
    EXPECT_EQ(afm_->abilityFactionList[1].facAbilityList.size(), 1u);
}

TEST_F(FactionAbilityTest, ABannerBoughtBeforePlayStartsJoinsThisBattle) {
    FactionAbilityDB::Load() = {Entry(0), Entry(4)};
    FactionAbilityDB::Load()[1].onlyAvailableViaPerk = true;
    BattleSpec spec;
    spec.factions = {{true, {"Units/Militiaman"}}, {false, {"Units/SkirmisherOrc"}}};
    spec.withAI = false;
    // Start isn't used here because it would also begin play, and this unlock has to arrive before
    // that.
    Build(spec);
    afm_ = engine::CreateObject("AbilityManagerFaction")->AddComponent<AbilityManagerFaction>();
    Frames(1);
    // Before play starts, side 0 is not yet reported as a player faction. The unlock must find it
    // all the same.
    ASSERT_FALSE(FactionManager::IsPlayerFaction(0));
    AbilityManagerFaction::PerkUnlockNewAbility(4);
    ASSERT_EQ(afm_->abilityFactionList[0].facAbilityList.size(), 2u);
    EXPECT_EQ(afm_->abilityFactionList[1].facAbilityList.size(), 1u);
}

TEST(FactionAbilityDBData, SevenEntriesNumberedByPositionAllOpenToThePlayer) {
    // This test has no fixture to clean up for it, so it drops any list left by an earlier test
    // and reads the real data.
    FactionAbilityDB::Reset();
    const std::vector<FactionAbility>& db = FactionAbilityDB::Load();
    ASSERT_EQ(db.size(), 7u);
    for (std::size_t i = 0; i < db.size(); ++i) {
        EXPECT_EQ(db[i].prefabID, static_cast<int>(i));
        EXPECT_FALSE(db[i].onlyAvailableViaPerk);
        EXPECT_TRUE(db[i].isFactionAbility);
    }
    // The catapult and ballista controls aim at a tile.
    EXPECT_TRUE(db[3].requireTargetSelection);
    EXPECT_TRUE(db[4].requireTargetSelection);
    const std::vector<FactionAbility> copies = FactionAbilityDB::LoadClone();
    ASSERT_EQ(copies.size(), 7u);
    EXPECT_EQ(copies[5].unitStat.damage, 1);

    // The asset folder is switched to the engine's test data, where the database can't be found.
    // Loading then answers null, logs the reason and leaves an empty list.
    testing_support::ScopedAssetDir dir(testing_support::EngineTestData());
    // Without this reset the list loaded above would still be held and the new folder would not be
    // consulted.
    FactionAbilityDB::Reset();
    engine::LogCapture cap;
    EXPECT_EQ(FactionAbilityDB::LoadDB(), nullptr);
    EXPECT_TRUE(cap.Contains("no object"));
    EXPECT_TRUE(FactionAbilityDB::Load().empty());
    // Drops the empty list so that a later test loads the real one again.
    FactionAbilityDB::Reset();
}

}  // namespace
}  // namespace battle_test
