// Army records: their store, units built from them, and the survivors recorded at game over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "battle/flow/BattleFixture.h"
#include "platform/Log.h"
#include "platform/SceneLoader.h"

namespace battle_test {
namespace {

// Returns a shared pointer because several tests check that the store hands back the very same
// list, not an equal copy.
std::shared_ptr<Data::Records> Records(std::vector<DataUnit> records) {
    return std::make_shared<Data::Records>(std::move(records));
}

DataUnit Of(const std::string& templatePath) {
    DataUnit d;
    d.unit = {templatePath};
    return d;
}

// The store is indexed by ID, so writing ID 1 into an empty store makes two slots with slot 0
// null. Reading past the end or at -1 also gives null. The store is static, hence the clearing at
// both ends.
TEST(DataTest, StoringAtAHigherIDFillsTheGapWithEmptyEntries) {
    Data::ClearLoadData();
    auto list = Records({Of("Units/Bowman")});
    Data::SetLoadData(1, list);
    EXPECT_EQ(Data::factionLoadList.size(), 2u);
    EXPECT_EQ(Data::GetLoadData(0), nullptr);
    EXPECT_EQ(Data::GetLoadData(1), list);
    EXPECT_EQ(Data::GetLoadData(2), nullptr);
    EXPECT_EQ(Data::GetLoadData(-1), nullptr);
    Data::ClearLoadData();
}

// Filtering edits the shared list in place, so later records move down: the Horseman goes from
// index 2 to index 1.
TEST(DataTest, LoadRecordsWithoutATemplateAreDroppedFromTheCallersList) {
    Data::ClearLoadData();
    auto list = Records({Of("Units/Bowman"), DataUnit{}, Of("Units/Horseman")});
    Data::SetLoadData(0, list);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[1].unit.path, "Units/Horseman");
    Data::ClearLoadData();
}

// Unlike load records, an entry with no template is kept here, so the list for ID 0 still has size
// 1.
TEST(DataTest, EndRecordsAreStoredUnfilteredAndReadBackByID) {
    Data::ClearEndData();
    EXPECT_FALSE(Data::EndDataExist());
    Data::SetEndData(0, Records({DataUnit{}}));
    Data::SetEndData(1, Records({}));
    EXPECT_TRUE(Data::EndDataExist());
    EXPECT_EQ(Data::GetEndData(0)->size(), 1u);
    EXPECT_EQ(Data::GetEndData(5), nullptr);
    Data::ClearEndData();
}

class ArmyRecordsTest : public BattleTest {};

TEST_F(ArmyRecordsTest, ARecordTakenFromATemplateRebuildsTheSameUnitAtFullHPAndAP) {
    engine::SceneObject* o = engine::Instantiate("Units/Horseman");
    Unit* original = o->GetComponent<Unit>();
    // The template path in a record comes from this field, so it is set by hand before GetData.
    original->prefab = {"Units/Horseman"};
    const DataUnit record = original->GetData();
    EXPECT_EQ(record.unit.path, "Units/Horseman");

    Unit* copy = engine::Instantiate("Units/Horseman")->GetComponent<Unit>();
    // Lowered on purpose: ModifyStatsToData must refill current HP and AP to the base values, not
    // just set the base values.
    copy->HP = 1;
    copy->AP = 1;
    copy->ModifyStatsToData(record, 4);
    EXPECT_EQ(copy->dataID, 4);
    EXPECT_FLOAT_EQ(copy->defaultHP, original->defaultHP);
    EXPECT_FLOAT_EQ(copy->HP, original->defaultHP);
    EXPECT_FLOAT_EQ(copy->AP, original->defaultAP);
    EXPECT_EQ(copy->moveRange, original->moveRange);
    EXPECT_FLOAT_EQ(copy->damageMax, original->damageMax);
    EXPECT_FLOAT_EQ(copy->critMultiplier, original->critMultiplier);
}

struct RecordCase {
    const char* name;
    float recorded;
    float expected;  // NaN: the template's value
};

class RecordValueTest : public ArmyRecordsTest, public ::testing::WithParamInterface<RecordCase> {};

// The same number is written to a health, a range and a chance field. Zero and -3 are taken
// literally, so a record can really set a stat to 0, while -1 leaves the template's value.
// Template values are read first because ModifyStatsToData overwrites them.
TEST_P(RecordValueTest, OnlyMinusOneKeepsTheTemplatesValue) {
    const RecordCase& c = GetParam();
    Unit* u = engine::Instantiate("Units/Bowman")->GetComponent<Unit>();
    const float templHP = u->defaultHP;
    const int templRange = u->attackRange;
    const float templCrit = u->critChance;
    DataUnit d;
    d.HP = c.recorded;
    d.attackRange = static_cast<int>(c.recorded);
    d.critChance = c.recorded;
    u->ModifyStatsToData(d, 0);
    // NaN marks "keep" because it cannot clash with a real expected number. It needs isnan, as NaN
    // never equals itself, and the conditional below avoids converting it to int, which is
    // undefined.
    const bool keep = std::isnan(c.expected);
    EXPECT_FLOAT_EQ(u->defaultHP, keep ? templHP : c.expected);
    EXPECT_FLOAT_EQ(u->HP, keep ? templHP : c.expected);
    EXPECT_EQ(u->attackRange, keep ? templRange : static_cast<int>(c.expected));
    EXPECT_FLOAT_EQ(u->critChance, keep ? templCrit : c.expected);
}

// The last argument names each case in the test output. GoogleTest accepts only letters, digits
// and underscores there, hence "MinusOne" and not "-1".
INSTANTIATE_TEST_SUITE_P(Values, RecordValueTest,
                         ::testing::Values(RecordCase{"MinusOne", -1, std::nanf("")}, RecordCase{"Zero", 0, 0},
                                           RecordCase{"Negative", -3, -3}, RecordCase{"Positive", 25, 25}),
                         [](const ::testing::TestParamInfo<RecordCase>& p) { return std::string(p.param.name); });

TEST_F(ArmyRecordsTest, AFactionBuiltFromRecordsAppliesThemAndKeepsThemAsEndRecords) {
    DataUnit tough = Of("Units/Militiaman");
    tough.HP = 25;
    auto load = Records({Of("Units/Militiaman"), Of("Units/Bowman"), tough});
    (*load)[1].moveRange = 0;
    Data::SetLoadData(0, load);
    Build({.factions = {{true, {}, true, 0}, {false, {"Units/SkirmisherOrc"}}}, .withAI = false});

    // The same list serves as end records from the moment the faction is built, until a game over
    // replaces it with the survivors.
    EXPECT_EQ(Data::GetEndData(0), load);
    std::vector<Unit*> units = UnitsOf(0);
    ASSERT_EQ(units.size(), 3u);
    std::vector<int> ids;
    // A unit's data ID is its index in the list. The IDs are sorted before comparing, so the order
    // in which UnitsOf returns units does not matter.
    for (Unit* u : units) ids.push_back(u->GetDataID());
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int>{0, 1, 2}));
    for (Unit* u : units) {
        if (u->GetDataID() == 1) {
            EXPECT_EQ(u->prefab.path, "Units/Bowman");
            EXPECT_EQ(u->moveRange, 0);
        }
        if (u->GetDataID() == 2) {
            EXPECT_FLOAT_EQ(u->defaultHP, 25);
        }
    }
}

TEST_F(ArmyRecordsTest, SurvivorsAreRecordedInLoadOrderWithTheirTemplatesAtGameOver) {
    DataUnit tough = Of("Units/Militiaman");
    tough.HP = 25;
    auto load = Records({Of("Units/Militiaman"), Of("Units/Bowman"), tough});
    Data::SetLoadData(0, load);
    Build({.factions = {{true, {}, true, 0}, {false, {"Units/SkirmisherOrc"}}}, .withAI = false});
    StartPlay();

    // Two units share the Militiaman template, so the one to kill is found by data ID 2, not by
    // path.
    Unit* secondMilitiaman = nullptr;
    for (Unit* u : UnitsOf(0))
        if (u->GetDataID() == 2) secondMilitiaman = u;
    ASSERT_NE(secondMilitiaman, nullptr);
    Effect lethal;
    // Equal minimum and maximum leave no spread, and 1000 is far above the unit's 25 HP.
    lethal.HPMin = lethal.HPMax = -1000;
    secondMilitiaman->ApplyEffect(lethal);
    // Wounds the survivors, so that the later check for 12 can tell base HP from current HP.
    for (Unit* u : UnitsOf(0)) u->HP = 3;

    GameControl::GameOver(0);
    // Record 2 died, leaving records 0 and 1 in their load order. The pointer is kept so that the
    // second GameOver can be shown to leave the same list in place.
    const std::shared_ptr<Data::Records> end = Data::GetEndData(0);
    ASSERT_NE(end, nullptr);
    ASSERT_EQ(end->size(), 2u);
    EXPECT_EQ((*end)[0].unit.path, "Units/Militiaman");
    EXPECT_EQ((*end)[1].unit.path, "Units/Bowman");
    // Base stats are recorded, not the wounds of the battle.
    EXPECT_FLOAT_EQ((*end)[0].HP, 12);
    EXPECT_TRUE(UnitsOf(0).empty());
    // A second end of the same battle keeps the records of the first.
    GameControl::GameOver(1);
    EXPECT_EQ(Data::GetEndData(0), end);
}

TEST_F(ArmyRecordsTest, ASideBuiltFromMissingRecordsLosesWhenPlayStarts) {
    // Capturing has to begin before Build, since the two messages are checked before StartPlay is
    // called.
    engine::LogCapture cap;
    Record();
    Build({.factions = {{true, {"Units/Militiaman"}}, {false, {}, true, 1}}, .withAI = false});
    EXPECT_TRUE(cap.Contains("Vyrn faction's data not setup properly"));
    EXPECT_TRUE(cap.ContainsPart("loads from army records 1 but none are stored"));
    StartPlay();
    // The side without units has lost as soon as play starts: "fin:0" comes before "debut:0".
    EXPECT_EQ(events_, (std::vector<std::string>{"intro", "start", "fin:0", "debut:0"}));
}

// Opened directly, a records scene may play the army in its own data; a record the shop stored wins over it,
// even an empty one.
class DefaultArmyTest : public ArmyRecordsTest {
  protected:
    // Record comes before Build so that the events of the whole battle are collected. The blank
    // path in the middle of faction 1's army is skipped, so three entries make two units.
    void Open() {
        Record();
        Build({.factions = {{true, {"Units/Militiaman"}}, {false, {"Units/Bowman", "", "Units/Horseman"}, true, 1}},
               .withAI = false});
        StartPlay();
    }
};

TEST_F(DefaultArmyTest, WithoutARecordTheSceneArmyPlaysWithOneLogLine) {
    engine::LogCapture cap;
    Open();
    EXPECT_TRUE(cap.ContainsPart("faction 1 plays its default army of 2 units"));
    EXPECT_FALSE(cap.ContainsPart("but none are stored"));
    EXPECT_EQ(UnitsOf(1).size(), 2u);
    EXPECT_EQ(events_, (std::vector<std::string>{"intro", "start", "debut:0"}));
}

TEST_F(DefaultArmyTest, AStoredEmptyRecordStillLoses) {
    // Stored before Open because Build reads the records. An empty list is not the same as no
    // list: it counts as an army of nobody, so the scene's default army is not used.
    Data::SetLoadData(1, Records({}));
    engine::LogCapture cap;
    Open();
    EXPECT_FALSE(cap.ContainsPart("default army"));
    EXPECT_TRUE(UnitsOf(1).empty());
    EXPECT_EQ(events_, (std::vector<std::string>{"intro", "start", "fin:0", "debut:0"}));
}

}  // namespace
}  // namespace battle_test
