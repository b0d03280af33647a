// The hero of a small battle scene set up from the stored snapshots.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "battle/flow/BattleFixture.h"
#include "battle/flow/FactionManager.h"
#include "campaign/HeroFixture.h"
#include "foundation/Localisation.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "support/TestAssets.h"
#include "units/PerkManager.h"
#include "units/TemplateIds.h"
#include "units/Unit.h"

namespace hero_test {
namespace {

namespace fs = std::filesystem;

// The game's assets with the hero's test battle under its own name and under the tutorial's.
fs::path HeroAssets(const fs::path& dir) {
    testing_support::LinkAssetsWithoutScenes(dir);
    fs::create_directory(dir / "scenes");
    for (const char* name : {"HeroBattle", "Tutorial"})
        fs::create_symlink(testing_support::EngineTestData() / "battle" / "HeroBattle.json",
                           dir / "scenes" / (std::string(name) + ".json"));
    return dir;
}

class HeroBattleTest : public HeroTest {
  protected:
    HeroBattleTest()
        : assets_(HeroAssets(dir_.path())),
          global_(PerkManager::globalUnitModifier),
          mods_(PerkManager::unitModifierList) {
        battle_test::ResetBattleStatics();
        engine::Time::SetTimeScale(1.0f);
        SolidPlayerPrefs::SetString("Langue", "english");
        Localisation::ChargementLangue();
        engine::Random::InitState(7);
        // What the first launch writes.
        SolidPlayerPrefs::SetInt(kPref, 13);
    }
    ~HeroBattleTest() override {
        PerkManager::globalUnitModifier = global_;
        PerkManager::unitModifierList = mods_;
        battle_test::ResetBattleStatics();
    }

    // A new campaign's store, then `lvl`'s snapshot made from the level-13 defaults with a sight of its own.
    void StoreLevel(int lvl, int sight) {
        Gestion_Personnage* h = NewHero("Writer");
        if (!SolidPlayerPrefs::HasKey(Key(13, "_Personnage_NiveauPersonnage"))) h->ResetCampagne1();
        h->ChargementPrefsPersonnage(13);
        h->Set_NiveauPersonnage(lvl);
        h->Set_Personnage_sight(sight);
        h->EnregistrementPrefsPersonnage();
    }

    // Loads the battle; the hero has not started yet.
    Unit* Load(const char* scene = "HeroBattle") {
        EXPECT_TRUE(engine_.scenes().LoadNow(scene));
        for (const auto& ref : FactionManager::GetAllUnitsOfFaction(0))
            if (Unit* u = ref.get(); u && u->prefabID == TemplateIds::kHeroCendor) return u;
        ADD_FAILURE() << "no hero in " << scene;
        return nullptr;
    }
    static std::vector<int> Ids(const Unit& u) {
        std::vector<int> out;
        for (const UnitAbility& a : u.abilityList) {
            out.push_back(a.prefabID);
            EXPECT_EQ(a.unit.get(), &u) << "ability " << a.prefabID << " is bound to another unit";
        }
        return out;
    }

    testing_support::TempDir dir_;
    testing_support::ScopedAssetDir assets_;
    PerkUnitModifier global_;
    std::vector<PerkUnitModifier> mods_;
};

TEST_F(HeroBattleTest, TheHeroOfANewCampaignFightsWithTheLevel13Defaults) {
    StoreLevel(13, 5);
    Unit* u = Load();
    ASSERT_NE(u, nullptr);
    Step(2);
    EXPECT_EQ(u->NiveauPersonnage, 13);
    EXPECT_EQ(u->value, 13);
    EXPECT_FLOAT_EQ(u->damageMin, 7.0f);
    EXPECT_FLOAT_EQ(u->damageMax, 7.0f);
    EXPECT_FLOAT_EQ(u->defaultHP, 25.0f);
    EXPECT_FLOAT_EQ(u->HP, 25.0f);
    EXPECT_TRUE(u->monture);
    EXPECT_EQ(u->moveRange, 6);
    EXPECT_EQ(u->attackRange, 1);
    EXPECT_EQ(u->sight, 5);
    EXPECT_EQ(u->attackPerTurn, 2);
    EXPECT_EQ(u->attackRemain, 2);
    EXPECT_EQ(u->counterPerTurn, 2);
    EXPECT_EQ(u->counterRemain, 2);
    EXPECT_FLOAT_EQ(u->HPPerTurn, 2.0f);
    EXPECT_FLOAT_EQ(u->Armure, 3.0f);
    EXPECT_EQ(Ids(*u), (std::vector<int>{4, TemplateIds::kRageAbility}));
}

TEST_F(HeroBattleTest, TheBattleLoadsTheHigherOfTheBestAndTheScenesLevel) {
    struct Row {
        int best;
        int scene;
        int loaded;
    } rows[] = {{5, 3, 5}, {3, 5, 5}, {4, 4, 4}};
    for (const Row& r : rows) {
        for (int lvl = 13; lvl >= 1; --lvl) StoreLevel(lvl, 20 + lvl);
        SolidPlayerPrefs::SetInt(kPref + "_MeilleurNiveau", r.best);
        Unit* u = Load();
        ASSERT_NE(u, nullptr);
        u->NiveauPersonnage = r.scene;
        Step(2);
        EXPECT_EQ(u->NiveauPersonnage, r.loaded) << r.best << " " << r.scene;
        EXPECT_EQ(u->sight, 20 + r.loaded) << r.best << " " << r.scene;
    }
}

TEST_F(HeroBattleTest, TheTutorialsHeroHasNoRageAndPerkGrantsFollowTheOwnedRanks) {
    StoreLevel(13, 5);
    Unit* u = Load("Tutorial");
    ASSERT_NE(u, nullptr);
    Step(2);
    EXPECT_EQ(Ids(*u), (std::vector<int>{4}));

    // The grants come after the ranks and the rage; an id the database lacks is left out.
    PerkManager::globalUnitModifier.abilityIDList = {5};
    PerkManager::UnitModifierFor(TemplateIds::kHeroCendor).abilityIDList = {9999, 1};
    u = Load();
    ASSERT_NE(u, nullptr);
    Step(2);
    EXPECT_EQ(Ids(*u), (std::vector<int>{4, TemplateIds::kRageAbility, 5, 1}));
    Gestion_Personnage* hero = u->GetComponent<Gestion_Personnage>();
    EXPECT_EQ(hero->Personnage_ComptencesID, (std::vector<int>{4, TemplateIds::kRageAbility, 5, 9999, 1}));
}

TEST_F(HeroBattleTest, TheUnitStartsFromTheStoredHeroSoItsFullHPAndFirstRewindAreHis) {
    StoreLevel(13, 5);
    PerkManager::UnitModifierFor(TemplateIds::kHeroCendor).stats.HPBuff = 4;
    Unit* u = Load();
    ASSERT_NE(u, nullptr);
    Step(2);
    EXPECT_FLOAT_EQ(u->defaultHP, 25.0f);
    EXPECT_FLOAT_EQ(u->HP, 29.0f);
    EXPECT_FLOAT_EQ(u->LastHP, 29.0f);
    u->HP = 3;
    u->attackRemain = 0;
    u->UnitRewindTime(true);
    Step(600);
    EXPECT_FLOAT_EQ(u->HP, 29.0f);
    EXPECT_EQ(u->attackRemain, 2);
}

TEST_F(HeroBattleTest, WithoutAStoredSnapshotTheHeroKeepsTheStatsOfItsScene) {
    engine::LogCapture log;
    Unit* u = Load();
    ASSERT_NE(u, nullptr);
    const std::vector<int> sceneIds = Ids(*u);
    Step(2);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    // Before any campaign no best level is stored: the scene's level is the one looked for.
    EXPECT_TRUE(log.ContainsPart("No stored hero of level 1:"));
    EXPECT_FLOAT_EQ(u->defaultHP, 20.0f);
    EXPECT_FLOAT_EQ(u->HP, 20.0f);
    EXPECT_EQ(u->moveRange, 4);
    EXPECT_FLOAT_EQ(u->damageMin, 4.0f);
    EXPECT_FLOAT_EQ(u->damageMax, 7.0f);
    EXPECT_EQ(u->NiveauPersonnage, 1);
    EXPECT_EQ(Ids(*u), sceneIds);
    EXPECT_TRUE(StoredKeys(kPref + "13").empty());
}

}  // namespace
}  // namespace hero_test
