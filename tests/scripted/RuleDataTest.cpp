// The data the battle rules rely on: the faction-ability entries the toolbox applies, the effect numbers
// the rules remove, and the traits and numbers of the rule templates.
#include <gtest/gtest.h>

#include <string>

#include "app/GameComponents.h"
#include "foundation/Localisation.h"
#include "foundation/SolidPlayerPrefs.h"
#include "platform/Engine.h"
#include "platform/SceneLoader.h"
#include "support/ScopedUserData.h"
#include "units/FactionAbilityDB.h"
#include "units/Unit.h"
#include "units/UnitAbilityDB.h"

namespace norvane {
namespace {

class RuleDataTest : public ::testing::Test {
  protected:
    // Components are registered before any template is instantiated, and the language is chosen
    // before its texts are loaded, as the tests compare names with Localisation::Ltxt. The members
    // are built before this body runs, so user data and engine are already in place.
    RuleDataTest() {
        RegisterGameComponents();
        SolidPlayerPrefs::SetString("Langue", "english");
        Localisation::ChargementLangue();
    }
    testing_support::ScopedUserData user_;
    engine::Engine engine_;
};

TEST_F(RuleDataTest, TheToolboxsFactionAbilityEntriesGiveWhatTheirTextsSay) {
    const std::vector<FactionAbility> db = FactionAbilityDB::LoadClone();
    // The cases index up to entry 6, so a shorter list must stop the test here.
    ASSERT_GE(db.size(), 7u);
    struct Case {
        std::size_t entry;
        float damage;
        int counters;
    };
    // Charge: strength +3; shoulder to shoulder: counter-attack +1; two and three allies: damage +1 and +3.
    for (const Case& c : {Case{1, 3, 0}, Case{2, 0, 1}, Case{5, 1, 0}, Case{6, 3, 0}}) {
        const FactionAbility& a = db[c.entry];
        EXPECT_EQ(a.prefabID, static_cast<int>(c.entry));
        EXPECT_EQ(a.duration, 1) << c.entry;
        EXPECT_EQ(a.unitStat.damage, c.damage) << c.entry;
        EXPECT_EQ(a.unitStat.counterPerTurn, c.counters) << c.entry;
        // Entry 5 shares its number with the sleep effect, which is told apart by the name
        // Ltxt[419]; an entry of that name would pass for sleep.
        EXPECT_NE(a.name, Localisation::Ltxt[419]) << c.entry;
        EXPECT_FALSE(a.name.empty()) << c.entry;
    }
}

TEST_F(RuleDataTest, OnlyTheSleepEffectAndTheFormationEntriesLastWithTheNumbersFiveOrSix) {
    for (const UnitAbility& a : UnitAbilityDB::LoadClone()) {
        // Effects are removed by number, so 5 and 6 must stay reserved. Among unit abilities that
        // last, 5 may be sleep alone and 6 may not occur; entries with a negative duration are
        // passed over.
        if (a.duration < 0 || (a.prefabID != 5 && a.prefabID != 6)) continue;
        EXPECT_EQ(a.prefabID, 5) << a.name;
        EXPECT_EQ(a.name, Localisation::Ltxt[419]);
    }
    const std::vector<FactionAbility> db = FactionAbilityDB::LoadClone();
    // Lasting faction entries with these numbers must sit at positions 5 or 6, the places of the
    // two formation marks.
    for (std::size_t i = 0; i < db.size(); ++i) {
        if (db[i].duration >= 0 && (db[i].prefabID == 5 || db[i].prefabID == 6)) {
            EXPECT_TRUE(i == 5 || i == 6) << i;
        }
    }
}

TEST_F(RuleDataTest, RuleTemplatesCarryTheirNumbersAndTraits) {
    struct Case {
        const char* path;
        int prefabID, text;
        bool soothing, shoulder, mounted;
    };
    const Case cases[] = {
        {"Units/HeroCendor", 42, 309, false, false, false},
        {"Units/HighPriestess", 35, 327, true, false, false},
        {"Units/Militiaman", 1, 301, false, true, false},
        {"Units/Horseman", 2, 303, false, false, true},
        {"Units/Invocateur", 22, 325, false, false, false},
        {"Units/SmallImp", 44, 394, false, false, false},
    };
    for (const Case& c : cases) {
        engine::SceneObject* o = engine::Instantiate(c.path);
        // Fatal checks, as the lines after them dereference the pointers; the path names the
        // template that failed.
        ASSERT_NE(o, nullptr) << c.path;
        const Unit* u = o->GetComponent<Unit>();
        ASSERT_NE(u, nullptr) << c.path;
        EXPECT_EQ(u->prefabID, c.prefabID) << c.path;
        EXPECT_EQ(u->RefTexte, c.text) << c.path;
        EXPECT_EQ(u->FeuApaisant, c.soothing) << c.path;
        EXPECT_EQ(u->SerrezCoudes, c.shoulder) << c.path;
        EXPECT_EQ(u->monture, c.mounted) << c.path;
    }
    // The priestess heals and turns back time; the summoner summons elementals.
    const auto* priestess = engine::Instantiate("Units/HighPriestess")->GetComponent<Unit>();
    const std::vector<UnitAbility> db = UnitAbilityDB::LoadClone();
    bool heal = false, rewind = false;
    // The list holds ability numbers, so each is looked up in the database by prefabID. The two
    // flags gather over the whole list, since healing and rewinding may come from different
    // abilities.
    for (const int id : priestess->abilityIDList)
        for (const UnitAbility& a : db)
            if (a.prefabID == id) {
                heal = heal || a.HPMin > 0;
                rewind = rewind || a.type == UnitAbility::_AbilityType::Rewind;
            }
    EXPECT_TRUE(heal);
    EXPECT_TRUE(rewind);
    // An exact match: 10 is the summoning whose use count the rules give back when an elemental
    // dies.
    EXPECT_EQ(engine::Instantiate("Units/Invocateur")->GetComponent<Unit>()->abilityIDList,
              std::vector<int>{10});
}

}  // namespace
}  // namespace norvane
