// The battle rules find units by template number: every unit template must carry the number its kind is
// known by, no number may name two kinds, and each template must show a name of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/GameComponents.h"
#include "foundation/Localisation.h"
#include "foundation/SolidPlayerPrefs.h"
#include "platform/Engine.h"
#include "platform/Paths.h"
#include "platform/SceneLoader.h"
#include "support/ScopedUserData.h"
#include "units/Unit.h"
#include "units/UnitAbilityDB.h"

namespace norvane {
namespace {

// Loads the unit templates from disk once per test and checks that their numbers, shown names and
// first abilities agree with what the battle rules expect. The fixture's constructor reduces each
// template to a small record, and most tests then group or look up those records instead of
// handling live units. Level variants are folded into their kind, so sets of kind names are what
// gets compared. A change to a template's number, name slot or first ability has to be matched in
// the tables here.
struct Template {
    std::string file;
    int number = 0;
    int nameSlot = 0;
    std::vector<int> abilities;
};

using Names = std::set<std::string>;

class TemplateNumbersTest : public ::testing::Test {
  protected:
    // The order matters: components are registered before a template is instantiated, and the
    // language is chosen before its texts are loaded. The directory is walked in no fixed order,
    // which is why the tests collect into sets and maps.
    TemplateNumbersTest() {
        RegisterGameComponents();
        SolidPlayerPrefs::SetString("Langue", "english");
        Localisation::ChargementLangue();
        for (const auto& entry : std::filesystem::directory_iterator(engine::Paths::AssetDir() / "templates/Units")) {
            if (entry.path().extension() != ".json") continue;
            const std::string file = entry.path().stem().string();
            engine::SceneObject* o = engine::Instantiate("Units/" + file);
            const Unit* u = o ? o->GetComponent<Unit>() : nullptr;
            if (!u) {
                // Records the failure and goes on, so one broken file does not hide the state of
                // the others.
                ADD_FAILURE() << file << " does not load as a unit";
                continue;
            }
            // The hero's level templates are his own kind, set at another level.
            const std::string kind = file.substr(0, file.find("_Niveau"));
            // The values are copied, so the tests do not depend on the instantiated object.
            templates_.push_back({kind, u->prefabID, u->RefTexte, u->abilityIDList});
        }
    }

    // A set, so several level files of one kind count once. A number that no template carries
    // gives an empty set, which the check for unused numbers relies on.
    Names Carrying(int number) const {
        Names out;
        for (const Template& t : templates_)
            if (t.number == number) out.insert(t.file);
        return out;
    }

    // Declared before engine_, so it is in place before the engine starts and before the
    // constructor writes the language preference, and it is destroyed last.
    testing_support::ScopedUserData user_;
    engine::Engine engine_;
    std::vector<Template> templates_;
};

TEST_F(TemplateNumbersTest, NoTwoKindsShareANumberButTheTwoHealers) {
    // With no templates the loops below would check nothing and the test would pass.
    ASSERT_FALSE(templates_.empty());
    std::map<int, Names> byNumber;
    for (const Template& t : templates_) byNumber[t.number].insert(t.file);
    for (const auto& [number, files] : byNumber) {
        // Both are the healer of allies, and only the computer's side raises the dead.
        if (number == 36) {
            // The exact pair is required, so a third kind with this number fails, and so does the
            // loss of either healer.
            EXPECT_EQ(files, (Names{"OrcShaman", "Priestess"}));
        } else {
            EXPECT_EQ(files.size(), 1u) << "number " << number << " is carried by " << files.size() << " templates";
        }
    }
}

TEST_F(TemplateNumbersTest, EachTemplateShowsANameOfItsOwn) {
    // Grouped by slot and not by text: kinds that share a slot show the same name, which is
    // allowed only for the pairs listed below.
    std::map<int, Names> bySlot;
    for (const Template& t : templates_) {
        const std::string& name = Localisation::Ltxt[t.nameSlot];
        EXPECT_FALSE(name.empty()) << t.file << " names slot " << t.nameSlot;
        EXPECT_NE(name, "...") << t.file << " names slot " << t.nameSlot;
        bySlot[t.nameSlot].insert(t.file);
    }
    for (const auto& [slot, files] : bySlot) {
        // The hero's two forms: the defeat rule knows him by this name.
        if (slot == 309) {
            EXPECT_EQ(files, (Names{"Cendor", "HeroCendor"}));
        } else if (slot == 363) {
            // Azuk: battle 1's boss, and the daily challenge's leader.
            EXPECT_EQ(files, (Names{"ChefOrcElite", "OrcBoss"}));
        } else if (slot == 379) {
            // The challenge pick's mage hero is a mage.
            EXPECT_EQ(files, (Names{"Mage", "Mage1"}));
        } else {
            EXPECT_EQ(files.size(), 1u) << "slot " << slot << " names " << files.size() << " templates";
        }
    }
    // A death whose name reads as the hero's loses the battle.
    for (const Template& t : templates_) {
        if (t.nameSlot != 309) {
            // Compares the texts, because a different slot could still hold the same words as the
            // hero's.
            EXPECT_NE(Localisation::Ltxt[t.nameSlot], Localisation::Ltxt[309]) << t.file;
        }
    }
}

TEST_F(TemplateNumbersTest, EachNumberTheRulesNameIsCarriedByItsKind) {
    struct Row {
        int number;
        Names files;
    };
    // The rows are in no special order. When a kind's number changes, its row here changes with
    // it, and a number shared by two kinds lists both.
    const Row rows[] = {
        {1, {"Militiaman"}},         {2, {"Horseman"}},        {3, {"Bowman"}},
        {4, {"GoblinFootsoldier"}},  {10, {"SkirmisherOrc"}},  {11, {"GoblinSniper"}},
        {12, {"LancerOrc"}},         {18, {"GoblinShaman"}},   {21, {"Troll"}},
        {22, {"Invocateur"}},        {23, {"Mage"}},           {24, {"SkullThrower"}},
        {26, {"Scout"}},             {28, {"EspritCC"}},       {29, {"EspritDist"}},
        {34, {"ExplosiveGoblin"}},   {35, {"HighPriestess"}},  {36, {"OrcShaman", "Priestess"}},
        {38, {"Elemental"}},         {39, {"Engineer"}},       {42, {"HeroCendor"}},
        {43, {"Imp"}},               {44, {"SmallImp"}},       {45, {"Cendor"}},
        {47, {"GiantSkeleton"}},     {8, {"OrcBoss"}},         {15, {"TrollPorteBaliste"}},
        {6, {"Guerrier1"}},          {7, {"Mage1"}},           {9, {"Pretresse1"}},
        {13, {"BallisticGoblin"}},   {16, {"ChefOrcElite"}},   {19, {"OrcEclaireur"}},
        {20, {"MountedGoblin"}},     {30, {"EspritBoss"}},     {31, {"NorvaneGuard"}},
        {33, {"ChefOrc"}},           {37, {"Orak"}},           {40, {"OrcLanceur"}},
        {46, {"OrcNecro"}},          {48, {"OrcSquelette"}},   {53, {"Borne"}},
        {27, {"Patroller"}},         {56, {"MountedTroll"}},
    };
    // The whole set is compared, so a row fails when its kind loses the number and also when
    // another kind takes it.
    for (const Row& r : rows) EXPECT_EQ(Carrying(r.number), r.files) << "number " << r.number;
    // Heroes' and rule rows' numbers, a troll's, and the kinds other battles bring with them.
    for (int number : {0, 5, 25, 41, 49, 50, 51, 52})
        EXPECT_EQ(Carrying(number), Names{}) << "number " << number;
}

TEST_F(TemplateNumbersTest, TheRisingSpiritsComeAwake) {
    for (const char* file : {"Units/EspritCC", "Units/EspritDist"}) {
        engine::SceneObject* o = engine::Instantiate(file);
        ASSERT_NE(o, nullptr) << file;
        EXPECT_TRUE(o->GetComponent<Unit>()->trigger) << file;
    }
    // One fights at close quarters, the other from afar.
    EXPECT_EQ(engine::Instantiate("Units/EspritCC")->GetComponent<Unit>()->attackRange, 1);
    EXPECT_GT(engine::Instantiate("Units/EspritDist")->GetComponent<Unit>()->attackRange, 1);
}

TEST_F(TemplateNumbersTest, EachCastingRuleFitsAbilityZeroOfTheTemplateThatCarriesItsNumber) {
    using TT = _TargetType;
    using Kind = UnitAbility::_AbilityType;
    // AllUnit is accepted here and in atAlly, since such an ability can be aimed at either side.
    const auto atHostile = [](const UnitAbility& a) {
        return a.requireTargetSelection && a.range > 0 &&
               (a.targetType == TT::AllUnit || a.targetType == TT::HostileUnit || a.targetType == TT::AnyHostileUnit);
    };
    const auto atAlly = [](const UnitAbility& a) {
        return a.requireTargetSelection && a.range > 0 &&
               (a.targetType == TT::AllUnit || a.targetType == TT::FriendlyUnit || a.targetType == TT::AnyFriendlyUnit);
    };
    const auto onItself = [](const UnitAbility& a) { return !a.requireTargetSelection; };
    // Captures onItself by value, so the copy stored in the rules map does not depend on the local
    // variable.
    const auto healsAround = [onItself](const UnitAbility& a) { return onItself(a) && a.HPMin > 0; };
    // Maps a template number to the condition its first ability has to meet. Some numbers, such as
    // 0, 5 and 50, are carried by no template and are passed over.
    const std::map<int, std::function<bool(const UnitAbility&)>> rules = {
        {0, healsAround},
        {25, healsAround},
        {35, healsAround},
        {5, atHostile},
        // A sleep: its effect lasts.
        {18, [atHostile](const UnitAbility& a) { return atHostile(a) && a.duration > 0; }},
        {21, atHostile},
        {22, [](const UnitAbility& a) { return a.type == Kind::SpawnNew && a.range > 0; }},
        {26, [](const UnitAbility& a) { return a.type == Kind::Teleport; }},
        {30, onItself},
        {36, [atAlly](const UnitAbility& a) { return atAlly(a) && a.HPMin > 0; }},
        {37, onItself},
        {46, [](const UnitAbility& a) { return a.range > 0 && (a.targetType == TT::Tile || a.targetType == TT::AllTile); }},
        {50, onItself},
        {52, onItself},
    };
    // Held in a local for the whole test, because the search below keeps an iterator into it.
    const std::vector<UnitAbility> db = UnitAbilityDB::LoadClone();
    // Collects the numbers whose rule was really applied, for the last check.
    std::set<int> cast;
    for (const Template& t : templates_) {
        const auto rule = rules.find(t.number);
        // Templates without a casting rule are skipped, whatever abilities they have.
        if (rule == rules.end()) continue;
        cast.insert(t.number);
        // Stops the test here, as the next step reads element 0.
        ASSERT_FALSE(t.abilities.empty()) << t.file << " has no ability for the rule of " << t.number;
        // A template lists abilities by prefabID, so the entry is searched for by that number and
        // not by its position in the list.
        const auto a = std::find_if(db.begin(), db.end(), [&](const UnitAbility& x) { return x.prefabID == t.abilities[0]; });
        ASSERT_NE(a, db.end()) << t.file;
        EXPECT_TRUE(rule->second(*a)) << t.file << ": ability " << t.abilities[0] << " does not fit the rule of " << t.number;
    }
    // The battles that have casters still see them cast.
    EXPECT_EQ(cast, (std::set<int>{18, 21, 22, 26, 30, 35, 36, 37, 46}));
}

}  // namespace
}  // namespace norvane
