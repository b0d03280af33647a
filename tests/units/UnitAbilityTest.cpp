// Unit ability records: availability, cooldowns in rounds, copies with perk values, building and extending a
// unit's list, and the ability database asset.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "AbilityFixture.h"
#include "foundation/Localisation.h"
#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/Paths.h"

namespace battle_test {
namespace {

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class UnitAbilityTest : public AbilityTest {};

// A row changes a ready unit and its ability through set, then names the text IsAvailable must
// return. An empty text means the ability can be used.
struct AvailabilityRow {
    const char* name;
    std::function<void(Unit&, UnitAbility&)> set;
    const char* expected;
};

// Rows with two obstacles fix the order of the tests: silence comes before stun, stun before AP,
// and AP before cooldown. The first obstacle found decides the text.
TEST_F(UnitAbilityTest, AvailabilityTestsRunInOrder) {
    const std::vector<AvailabilityRow> rows = {
        {"ready", [](Unit&, UnitAbility&) {}, ""},
        {"silenced and stunned", [](Unit& u, UnitAbility&) { u.silenced = 1, u.stunned = 1; }, "Unit is silenced"},
        {"stunned without AP", [](Unit& u, UnitAbility&) { u.stunned = 1, u.AP = 0; }, "Unit is stunned"},
        {"abilities disabled", [](Unit& u, UnitAbility&) { u.disableAbilities = 1; }, "Cannot use abilities"},
        {"AP equal to the cost", [](Unit& u, UnitAbility& a) { a.cost = 5, u.AP = 5; }, ""},
        {"AP just short", [](Unit& u, UnitAbility& a) { a.cost = 5, u.AP = 4.9f; }, "Insufficient AP"},
        {"cost raised by a perk", [](Unit& u, UnitAbility& a) {
             // The perk adds to the cost, so 5 + 0.5 = 5.5 is more than the 5 AP that just
             // sufficed in the row without a perk.
             a.cost = 5, u.AP = 5, PerkManager::UnitAbilityModifierFor(a.prefabID).cost = 0.5f;
         }, "Insufficient AP"},
        {"no AP and on cooldown", [](Unit& u, UnitAbility& a) { u.AP = 0, a.currentCD.duration = 1; }, "Insufficient AP"},
        {"on cooldown", [](Unit&, UnitAbility& a) { a.currentCD.duration = 1; }, "Ability on cooldown"},
        {"limit 2 used twice", [](Unit&, UnitAbility& a) { a.useLimit = 2, a.useCount = 2; }, "Ability is used up"},
        {"limit 2 used once", [](Unit&, UnitAbility& a) { a.useLimit = 2, a.useCount = 1; }, ""},
        {"limit -1", [](Unit&, UnitAbility& a) { a.useLimit = -1, a.useCount = 50; }, ""},
        {"limit 0", [](Unit&, UnitAbility& a) { a.useLimit = 0, a.useCount = 50; }, ""},
        {"limit 1 raised by a perk", [](Unit&, UnitAbility& a) {
             // The perk raises the limit to 1 + 1 = 2, so one use leaves another.
             a.useLimit = 1, a.useCount = 1, PerkManager::UnitAbilityModifierFor(a.prefabID).useLimit = 1;
         }, ""},
    };
    Duel();
    for (const AvailabilityRow& row : rows) {
        // The rows share one unit and one static perk table. Without this reset a perk or a stun
        // from one row would decide the next.
        PerkManager::unitAbilityModifierList.clear();
        Give(p_, {Rec(7)}, {7});
        p_->silenced = p_->stunned = p_->disableAbilities = 0;
        p_->AP = 10;
        // The row works on the unit's own copy in its list, because that is the record IsAvailable
        // is asked on; changing the record passed to Give would have no effect here.
        row.set(*p_, p_->abilityList[0]);
        EXPECT_EQ(p_->abilityList[0].IsAvailable(), row.expected) << row.name;
    }
}

// Casts in the owner's turn, then counts the turn ends until the ability is available again.
int TurnEndsUntilAvailable(Unit* u) {
    // Use is called directly, with no target and no animation, which is enough to start the
    // cooldown and count the use.
    u->abilityList[0].Use();
    int ends = 0;
    // A cooldown that never runs out stops the loop at 20, and the caller then reports a wrong
    // number instead of hanging.
    while (u->abilityList[0].IsAvailable() != "" && ends < 20) {
        GameControl::EndTurn();
        ++ends;
    }
    return ends;
}

// With two factions a round is two turn ends, so a cooldown of 1 takes 2 ends and a cooldown of 2
// takes 4.
TEST_F(UnitAbilityTest, CooldownsCountInRoundsOfFactionTurns) {
    Duel();
    for (int cd : {1, 2}) {
        UnitAbility a = Rec(7);
        a.cooldown = cd;
        // The list is replaced on each pass, so the use count starts again at 0 and must be 1
        // afterwards.
        Give(p_, {a}, {7});
        // The count has to begin in the owner's own turn, or the check that the ability returns at
        // the start of that side's turn would prove nothing.
        ASSERT_EQ(FactionManager::GetSelectedFactionID(), 0);
        EXPECT_EQ(TurnEndsUntilAvailable(p_), 2 * cd) << "cooldown " << cd;
        // Available again exactly at the start of the owner's side's turn.
        EXPECT_EQ(FactionManager::GetSelectedFactionID(), 0);
        EXPECT_EQ(p_->abilityList[0].useCount, 1);
    }
}

TEST_F(UnitAbilityTest, CooldownsCountInRoundsOfUnitTurns) {
    BattleSpec spec;
    // In this mode each unit has a turn to itself, so the length of a round follows the number of
    // units: two of the player's and one of the computer's.
    spec.mode = _TurnMode::UnitPerTurn;
    spec.factions = {{true, {"Units/Militiaman", "Units/Bowman"}}, {false, {"Units/SkirmisherOrc"}}};
    spec.withAI = false;
    Build(spec);
    StartPlay();
    Unit* u = UnitsOf(0).at(0);
    UnitAbility a = Rec(7);
    a.cooldown = 1;
    Give(u, {a}, {7});
    // A round is the three units' turns.
    EXPECT_EQ(TurnEndsUntilAvailable(u), 3);
}

TEST_F(UnitAbilityTest, CooldownsStopWhileTheUnitIsDisabled) {
    Duel();
    UnitAbility a = Rec(7);
    a.cooldown = 1;
    Give(p_, {a}, {7});
    p_->abilityList[0].Use();
    // An inactive object does not count its cooldowns down. Four turn ends are two full rounds,
    // twice what a cooldown of 1 needs on an active unit.
    p_->object()->SetActive(false);
    for (int i = 0; i < 4; ++i) GameControl::EndTurn();
    EXPECT_EQ(p_->abilityList[0].IsAvailable(), "Ability on cooldown");
}

// A record with clearly set values in most fields, including running ones such as the use count
// and the counters, so that a clone shows which it copies, changes or resets.
UnitAbility Source() {
    UnitAbility a = Rec(7);
    a.type = UnitAbility::_AbilityType::Teleport;
    a.TriggerAnimation = "Cast";
    a.RefLocalisation = 451;
    a.duration = 2;
    a.cost = 3;
    a.cooldown = 4;
    a.useLimit = 2;
    a.useCount = 1;
    a.range = 5;
    a.aoeRange = 1;
    a.HPMin = -2;
    a.HPMax = -4;
    a.APMin = 1;
    a.APMax = 2;
    a.stun = 1;
    a.unitStat.damage = 1.5f;
    a.unitStat.moveRange = 1;
    a.unitStat.silentChance = 0.5f;
    a.unitStat.silentAvoidance = 0.25f;
    a.unitStat.silentDuration = 2;
    a.currentCD.duration = 3;
    a.durationCounter.duration = 2;
    a.shootObject = {"Shots/Beam"};
    a.spawnUnit = {"Units/Elemental"};
    a.enableAttackAfterCast = false;
    return a;
}

// Holds for both kinds of clone. Identity, asset paths and the use count are copied, while the
// owner, the text slot and both running counters start empty.
void ExpectSharedFields(const UnitAbility& c, const UnitAbility& a) {
    EXPECT_EQ(c.prefabID, a.prefabID);
    EXPECT_EQ(c.name, a.name);
    EXPECT_EQ(c.type, a.type);
    EXPECT_EQ(c.TriggerAnimation, a.TriggerAnimation);
    EXPECT_EQ(c.useCount, a.useCount);
    EXPECT_EQ(c.shootObject.path, a.shootObject.path);
    EXPECT_EQ(c.spawnUnit.path, a.spawnUnit.path);
    EXPECT_EQ(c.enableAttackAfterCast, a.enableAttackAfterCast);
    EXPECT_EQ(c.RefLocalisation, 0);
    EXPECT_FALSE(c.unit);
    EXPECT_EQ(c.currentCD.duration, 0);
    EXPECT_EQ(c.durationCounter.duration, 0);
}

TEST_F(UnitAbilityTest, ClonesKeepStoredValuesOrTakePerkValues) {
    Duel();
    // The global perk and the perk for ID 7 touch different fields here, so the cost shows that
    // the global part is included and the other fields show the part for this ID.
    PerkManager::globalUnitAbilityModifier.cost = 1;
    PerkAbilityModifier& m = PerkManager::UnitAbilityModifierFor(7);
    m.range = 2;
    m.HP = -1;
    m.cooldown = 1;
    m.duration = 1;
    m.stats.damage = 0.5f;
    m.stats.silentChance = 0.25f;
    UnitAbility a = Source();
    // The source gets an owner so that the empty owner in the clones is a real reset and not just
    // the default.
    a.SetUnit(p_);

    // With true the figures are copied as stored, before any perk.
    const UnitAbility stored = a.Clone(true);
    ExpectSharedFields(stored, a);
    EXPECT_EQ(stored.cost, 3);
    EXPECT_EQ(stored.range, 5);
    EXPECT_EQ(stored.HPMin, -2);
    EXPECT_EQ(stored.cooldown, 4);
    EXPECT_EQ(stored.unitStat.damage, 1.5f);
    EXPECT_EQ(stored.unitStat.silentChance, 0.5f);
    EXPECT_EQ(stored.unitStat.silentDuration, 2);
    // Still perk-read through the copy's own getters.
    EXPECT_EQ(stored.GetCost(), 4);

    // With false the perks are written into the copy: cost 3 + 1, range 5 + 2, HP -2 - 1 and -4 -
    // 1, cooldown 4 + 1, duration 2 + 1 and damage 1.5 + 0.5. Fields without a perk, such as
    // APMax, keep their value.
    const UnitAbility applied = a.Clone(false);
    ExpectSharedFields(applied, a);
    EXPECT_EQ(applied.cost, 4);
    EXPECT_EQ(applied.range, 7);
    EXPECT_EQ(applied.HPMin, -3);
    EXPECT_EQ(applied.HPMax, -5);
    EXPECT_EQ(applied.APMax, 2);
    EXPECT_EQ(applied.cooldown, 5);
    EXPECT_EQ(applied.duration, 3);
    EXPECT_EQ(applied.unitStat.damage, 2.0f);
    EXPECT_EQ(applied.unitStat.moveRange, 1);
    // The silence figures are not carried into this kind of copy: a base of 0.5 and a perk of 0.25
    // still give 0.
    EXPECT_EQ(applied.unitStat.silentChance, 0);
    EXPECT_EQ(applied.unitStat.silentAvoidance, 0);
    EXPECT_EQ(applied.unitStat.silentDuration, 0);
}

TEST_F(UnitAbilityTest, UnitListsTakeAuthoredThenPerkIDsAsSeparateOwnedCopies) {
    Duel();
    PerkManager::globalUnitModifier.abilityIDList = {8};
    PerkManager::UnitModifierFor(p_->prefabID).abilityIDList = {7};
    // The authored IDs include a duplicate 8 and an ID 99 that the database list does not hold.
    Give(p_, {Rec(7), Rec(8)}, {8, 7, 8, 99});
    // The authored IDs come first, then those of the global perk, then those of the template's
    // perk. ID 99 stays in this list although no record is built for it.
    EXPECT_EQ(p_->abilityIDList, (std::vector<int>{8, 7, 8, 99, 8, 7}));
    std::vector<int> built;
    for (const UnitAbility& a : p_->abilityList) {
        built.push_back(a.prefabID);
        EXPECT_EQ(a.unit.get(), p_);
    }
    EXPECT_EQ(built, (std::vector<int>{8, 7, 8, 8, 7}));
    // Entries 0 and 2 are both ability 8. Using one must not start the cooldown of the other, so
    // each entry is a copy of its own.
    p_->abilityList[0].Use();
    EXPECT_EQ(p_->abilityList[2].currentCD.duration, 0);
    EXPECT_EQ(p_->abilityList[2].useCount, 0);
    // The argument is a place in the unit's list, not an ability ID: place 1 holds ability 7.
    EXPECT_EQ(p_->GetUnitAbility(1).prefabID, 7);
}

TEST_F(UnitAbilityTest, PerkUnlockGivesTheAbilityToPlayerUnitsOfThatTemplate) {
    BattleSpec spec;
    spec.factions = {{true, {"Units/Militiaman", "Units/Bowman"}}, {false, {"Units/Militiaman"}}};
    spec.withAI = false;
    Build(spec);
    StartPlay();
    AbilityManagerUnit::unitAbilityDBList = {Rec(7), Rec(21)};
    // The units are told apart by template ID 1, so the test does not depend on the order in which
    // the faction lists them.
    Unit* militia = UnitsOf(0).at(0)->prefabID == 1 ? UnitsOf(0).at(0) : UnitsOf(0).at(1);
    Unit* bowman = militia == UnitsOf(0).at(0) ? UnitsOf(0).at(1) : UnitsOf(0).at(0);
    Unit* foe = UnitsOf(1).at(0);
    // Another unit than the one that gains the ability is selected, which shows that the event
    // below concerns the selection and not the receiver.
    GameControl::SelectUnit(bowman);
    std::vector<Unit*> selected;
    Unit::onUnitSelectedE.Add(Probe(), [&](Unit* u) { selected.push_back(u); });

    // An ability ID that the list does not hold changes nothing and raises no selection event.
    AbilityManagerUnit::PerkUnlockNewAbility(1, 99);
    EXPECT_TRUE(selected.empty());
    AbilityManagerUnit::PerkUnlockNewAbility(1, 21);
    ASSERT_EQ(militia->abilityList.size(), 1u);
    EXPECT_EQ(militia->abilityList[0].prefabID, 21);
    EXPECT_EQ(militia->abilityList[0].unit.get(), militia);
    EXPECT_EQ(militia->abilityIDList.back(), 21);
    EXPECT_TRUE(bowman->abilityList.empty());
    // The foe has the same template as the militia unit, so only its side keeps the ability from
    // it.
    EXPECT_TRUE(foe->abilityList.empty());
    // The selected unit is announced once more after the unlock, even though its own list did not
    // change.
    EXPECT_EQ(selected, std::vector<Unit*>{bowman});
}

TEST_F(UnitAbilityTest, WithoutAManagerAListIsEmptyAndSaysSo) {
    // Removed at once rather than at the end of the frame, so the manager is already gone when the
    // list is asked for.
    engine::DestroyImmediate(manager_->object());
    // The record for ID 7 is present, so the empty result comes from the manager being gone and
    // not from an unknown ID.
    AbilityManagerUnit::unitAbilityDBList = {Rec(7)};
    engine::LogCapture log;
    EXPECT_TRUE(AbilityManagerUnit::GetAbilityListBasedOnIDList({7}).empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
}

TEST_F(UnitAbilityTest, AMissingDatabaseLeavesTheBattleWithoutAbilities) {
    const std::filesystem::path empty = std::filesystem::temp_directory_path() / "norvane_no_assets";
    std::filesystem::create_directories(empty);
    const char* before = std::getenv("NORVANE_ASSETS");
    // The text is copied because setenv may invalidate the pointer from getenv. From here on,
    // before is only tested for null.
    const std::string saved = before ? before : "";
    setenv("NORVANE_ASSETS", empty.c_str(), 1);
    // Both caches are dropped before Init; records loaded by an earlier test would otherwise be
    // served again and the empty folder never read.
    UnitAbilityDB::Reset();
    engine::Assets::ClearCache();
    {
        engine::LogCapture log;
        manager_->Init();
        EXPECT_TRUE(log.Contains("no object"));
        EXPECT_TRUE(AbilityManagerUnit::unitAbilityDBList.empty());
    }
    if (before)
        setenv("NORVANE_ASSETS", saved.c_str(), 1);
    else
        unsetenv("NORVANE_ASSETS");
    // Dropped again after the path is restored, so the next test loads the real assets and not the
    // empty result.
    UnitAbilityDB::Reset();
    engine::Assets::ClearCache();
}

// The authored database: the abilities the texts name, with their text slots and figures.
TEST_F(UnitAbilityTest, TheDatabaseHoldsTheNamedAbilities) {
    // Maps an ability ID to the text index of its name; the description is the next index. Ability
    // 7 takes its name from 451 and its description from 452. Two abilities may share a slot, as 5
    // and 18 do.
    const std::map<int, int> slots = {{0, 463}, {1, 465}, {2, 467},  {3, 403},  {4, 469},  {5, 419},
                                      {6, 401}, {7, 451}, {8, 461},  {10, 415}, {12, 453}, {15, 459},
                                      {18, 419}, {19, 417}, {20, 457}, {21, 471}, {22, 455}};
    manager_->Init();
    const std::vector<UnitAbility>& db = AbilityManagerUnit::unitAbilityDBList;
    ASSERT_EQ(db.size(), slots.size());
    std::map<int, const UnitAbility*> byID;
    for (const UnitAbility& a : db) {
        // The pointers lead into the static list and stay valid only because nothing adds to it or
        // reloads it during the test.
        byID[a.prefabID] = &a;
        ASSERT_TRUE(slots.count(a.prefabID)) << a.prefabID;
        EXPECT_EQ(a.name, Localisation::Ltxt[slots.at(a.prefabID)]);
        EXPECT_EQ(a.desp, Localisation::Ltxt[slots.at(a.prefabID) + 1]);
        // The comparison works both ways: ability 21 must have a limit of exactly 1, and no other
        // ability may have it.
        EXPECT_EQ(a.GetUseLimit() == 1, a.prefabID == 21) << a.prefabID;
    }
    using T = UnitAbility::_AbilityType;
    EXPECT_EQ(byID[4]->type, T::Rewind);
    EXPECT_EQ(byID[19]->type, T::Teleport);
    EXPECT_TRUE(byID[15]->shoot);
    EXPECT_EQ(byID[15]->HPMin, -6);
    EXPECT_EQ(byID[3]->HPMin, -2);
    EXPECT_EQ(byID[3]->aoeRange, 2);
    EXPECT_EQ(byID[6]->HPMax, 8);
    // Each pair is an ability ID and the template ID of the unit it must spawn, which is read from
    // the template its path leads to.
    for (auto [id, unitTemplate] : {std::pair{10, 38}, std::pair{22, 47}}) {
        EXPECT_EQ(byID[id]->type, T::SpawnNew);
        const nlohmann::json* t = engine::Assets::Template(byID[id]->spawnUnit.path);
        ASSERT_NE(t, nullptr) << byID[id]->spawnUnit.path;
        EXPECT_EQ(t->at("components").at(1).at("fields").at("prefabID").get<int>(), unitTemplate);
    }
}

TEST_F(UnitAbilityTest, EveryUnitTemplateNamesKnownAbilities) {
    manager_->Init();
    std::set<int> known;
    for (const UnitAbility& a : AbilityManagerUnit::unitAbilityDBList) known.insert(a.prefabID);
    // Collects the unit templates with at least one ability, so that the check after the loop can
    // tell a working scan from one that found no lists.
    std::set<int> rules;
    // Scenes keep tuned copies of the kinds in folders of their own (the tutorial's).
    const std::filesystem::path units = engine::Paths::AssetDir() / "templates/Units";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(units)) {
        if (entry.path().extension() != ".json") continue;
        // The template name is the path below the folder with forward slashes and no extension, so
        // a file in a subfolder becomes Units/Sub/Name.
        const std::string name = "Units/" + entry.path().lexically_relative(units).replace_extension().generic_string();
        const nlohmann::json* t = engine::Assets::Template(name);
        ASSERT_NE(t, nullptr) << name;
        for (const auto& c : t->at("components")) {
            // The type is tested first, so the fields of other components are not touched, and a
            // unit without the list is passed over.
            if (c.at("type") != "Unit" || !c.at("fields").contains("abilityIDList")) continue;
            for (int id : c.at("fields").at("abilityIDList").get<std::vector<int>>()) EXPECT_TRUE(known.count(id)) << name;
            if (!c.at("fields").at("abilityIDList").empty()) rules.insert(c.at("fields").at("prefabID").get<int>());
        }
    }
    // These templates must have abilities. If the lists were empty or the key renamed, the checks
    // inside the loop would pass without testing anything.
    for (int templ : {18, 21, 22, 26, 35, 36}) EXPECT_TRUE(rules.count(templ)) << templ;
}

}  // namespace
}  // namespace battle_test
