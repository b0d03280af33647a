/*
 * Buys perks through the manager's static calls and checks what each purchase leaves behind:
 * currency, points, events, modifier tables and saved values. The modifier tables are process-wide
 * while a manager lives in a scene, so the fixture saves and restores the tables and drops the
 * current manager after each test. Most tests fill a manager by hand through With; those on
 * loading and single levels let it build its own list as it wakes. The last test checks the
 * shipped perk data itself.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "battle/flow/GameControl.h"
#include "foundation/Localisation.h"
#include "foundation/SolidPlayerPrefs.h"
#include "platform/Assets.h"
#include "platform/Log.h"
#include "units/Campaign_WinningReward.h"
#include "units/PerkDB.h"
#include "support/EventProbe.h"
#include "units/PerkFixture.h"

namespace perk_test {
namespace {

// Members are destroyed in reverse order: the probes go before the engine, the subscription check
// after both, then the tables are restored, and the user-data folder goes last.
class PerkManagerTest : public ::testing::Test {
  protected:
    // Runs before the members are destroyed, so the static handle is let go while the engine still
    // exists.
    ~PerkManagerTest() override { PerkManager::instance.reset(); }

    // A manager holding exactly these perks.
    PerkManager* With(std::vector<Perk> perks, int currency, bool save = false) {
        PerkManager* pm = MakeManager([&](PerkManager& m) { m.saveProgress = save; });
        // Assigned after the manager has woken, so it replaces whatever list and currency waking
        // or loading gave it.
        pm->perkList = std::move(perks);
        pm->perkCurrency = currency;
        return pm;
    }

    // Writes the three events into one list as text, so that a single comparison covers their
    // values and their order.
    void RecordEvents() {
        PerkManager::onPerkCurrencyE.Add(probe_.Get(), [this](int v) { events_.push_back("currency:" + std::to_string(v)); });
        PerkManager::onPerkPurchasedE.Add(probe_.Get(), [this](Perk* p) { events_.push_back("purchased:" + p->name); });
        PerkManager::onPerkPointE.Add(probe_.Get(), [this](int v) { events_.push_back("point:" + std::to_string(v)); });
    }
    void StopRecording() {
        PerkManager::onPerkCurrencyE.Remove(probe_.Get());
        PerkManager::onPerkPurchasedE.Remove(probe_.Get());
        PerkManager::onPerkPointE.Remove(probe_.Get());
    }

    testing_support::ScopedUserData data_;
    PerkTables tables_;
    testing_support::SubscriptionCheck subscriptions_;
    engine::Engine engine_;
    testing_support::EventProbes probe_;
    std::vector<std::string> events_;
};

struct PurchaseCase {
    int currency;
    int cost;
    bool useCurrency;
    std::string result;
    int currencyAfter;
    std::vector<std::string> events;
};

// Each row is one purchase with its expected text, remaining currency and events. Currency equal
// to the cost is enough (3 for 3 leaves 0), and a free purchase leaves the currency alone and
// raises no currency event.
TEST_F(PerkManagerTest, PurchaseTakesTheCurrencyWhenAskedAndRaisesItsEventsInOrder) {
    const std::vector<PurchaseCase> cases = {
        {2, 3, true, "Insufficient perk currency", 2, {}},
        {3, 3, true, "", 0, {"currency:0", "purchased:Perk0", "point:1"}},
        {0, 3, false, "", 0, {"purchased:Perk0", "point:1"}},
        {7, 3, false, "", 7, {"purchased:Perk0", "point:1"}},
    };
    for (const PurchaseCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.currency) + "/" + std::to_string(c.cost) + (c.useCurrency ? " paid" : " free"));
        // The 9 is planted so that the 0 read at the end can come from nothing but the call
        // replacing this modifier.
        PerkManager::globalUnitModifier.stats.HPBuff = 9;
        PerkManager* pm = With({MakePerk(0, _PerkType::Unit, c.cost)}, c.currency);
        events_.clear();
        // Recording starts after the manager is made, so the list holds just what the purchase
        // raises.
        RecordEvents();
        EXPECT_EQ(PerkManager::PurchasePerk(0, c.useCurrency), c.result);
        EXPECT_EQ(pm->perkList[0].purchased, c.result.empty());
        EXPECT_EQ(PerkManager::GetPerkCurrency(), c.currencyAfter);
        EXPECT_EQ(PerkManager::GetPerkPoint(), c.result.empty() ? 1 : 0);
        EXPECT_EQ(events_, c.events);
        // Replaced on every call, refused or not.
        EXPECT_EQ(PerkManager::GetUnitHPBuff(3), 0);
        // Handlers are removed for each row, since the next row registers its own set.
        StopRecording();
        // The manager is destroyed at once because a second one made while it lives would not
        // become the current instance.
        engine::DestroyImmediate(pm->object());
    }
}

// One perk of each kind is bought, with the same id 12 used for a unit ability and a faction
// ability, to show that the tables don't mix.
TEST_F(PerkManagerTest, EachKindGoesIntoItsOwnTableAndRepeatedPurchasesStack) {
    Perk unit = MakePerk(0, _PerkType::Unit);
    unit.itemIDList = {7};
    unit.stats.HPBuff = 2;
    unit.stats.silentChance = 0.5f;  // never carried by perks
    Perk all = MakePerk(1, _PerkType::AllUnit);
    all.stats.damage = 1;
    Perk unitAb = MakePerk(2, _PerkType::UnitAbility);
    unitAb.itemIDList = {12};
    unitAb.abCostMod = 2;
    unitAb.abHPMod = 3;
    unitAb.stats.sight = 1;
    Perk allUnitAb = MakePerk(3, _PerkType::AllUnitAbility);
    allUnitAb.abCooldownMod = -1;
    Perk facAb = MakePerk(4, _PerkType::FactionAbility);
    facAb.itemIDList = {12};
    facAb.abCostMod = -4;
    Perk allFacAb = MakePerk(5, _PerkType::AllFactionAbility);
    allFacAb.abRangeMod = 2;
    allFacAb.abStunMod = 1;
    Perk newFac = MakePerk(6, _PerkType::NewFactionAbility);
    newFac.abilityID = 3;
    With({unit, all, unitAb, allUnitAb, facAb, allFacAb, newFac}, 0);

    for (int id = 0; id <= 6; ++id) ASSERT_EQ(PerkManager::PurchasePerk(id, false), "") << id;
    // A perk already bought can be bought again and its modifiers add up: 2 + 2 gives the health
    // bonus of 4 for unit 7. Unit 8 isn't in its list and gets nothing.
    ASSERT_EQ(PerkManager::PurchasePerk(0, false), "");

    EXPECT_EQ(PerkManager::GetUnitHPBuff(7), 4);
    EXPECT_EQ(PerkManager::GetUnitSilentChance(7), 0);
    EXPECT_EQ(PerkManager::GetUnitHPBuff(8), 0);
    // The all-units perk was replaced by the later purchases.
    EXPECT_EQ(PerkManager::GetUnitDamage(7), 0);
    // Same id, different table: the flag picks the unit ability's +2 or the faction ability's -4.
    EXPECT_EQ(PerkManager::GetAbilityCost(12, false), 2);
    EXPECT_EQ(PerkManager::GetAbilityCost(12, true), -4);
    EXPECT_EQ(PerkManager::GetAbilityHP(12, false), 3);
    EXPECT_EQ(PerkManager::GetAbilitySight(12, false), 1);
    // The modifier for all unit abilities is still there after the later purchases, unlike the one
    // for all units. It applies to the listed id 12 and to the unlisted 99 alike.
    EXPECT_EQ(PerkManager::GetAbilityCD(12, false), -1);
    EXPECT_EQ(PerkManager::GetAbilityCD(99, false), -1);
    EXPECT_EQ(PerkManager::GetAbilityCD(99, true), 0);
    EXPECT_EQ(PerkManager::GetAbilityRange(99, true), 2);
    EXPECT_EQ(PerkManager::GetAbilityStun(12, true), 1);
    EXPECT_EQ(PerkManager::GetFactionAbilityIDList(), std::vector<int>{3});
    // Seven perks plus the repeat make eight points, so each successful purchase counts, even of
    // the same perk.
    EXPECT_EQ(PerkManager::GetPerkPoint(), 8);
}

TEST_F(PerkManagerTest, TheAllUnitsPerkCountsUntilTheNextPurchaseCall) {
    Perk all = MakePerk(0, _PerkType::AllUnit);
    all.stats.HPBuff = 2;
    // The second perk costs 50 with nothing in the purse, so trying to pay for it is sure to be
    // refused.
    With({all, MakePerk(1, _PerkType::Unit, 50)}, 0);
    ASSERT_EQ(PerkManager::PurchasePerk(0, true), "Insufficient perk currency");
    ASSERT_EQ(PerkManager::PurchasePerk(0, false), "");
    EXPECT_EQ(PerkManager::GetUnitHPBuff(1), 2);
    EXPECT_EQ(PerkManager::GetUnitHPBuff(30), 2);
    EXPECT_EQ(PerkManager::PurchasePerk(1, true), "Insufficient perk currency");
    // Even the refused call replaced the all-units modifier, so the bonus of 2 is gone. Code that
    // reads it must do so before another purchase is tried.
    EXPECT_EQ(PerkManager::GetUnitHPBuff(1), 0);
}

TEST_F(PerkManagerTest, PurchasesTrimThePrerequisitesOfUnboughtPerksOnce) {
    Perk a = MakePerk(0, _PerkType::Unit);
    Perk b = MakePerk(1, _PerkType::Unit);
    // The duplicate is deliberate: buying perk 0 removes the first 0 only, turning {0, 2, 0} into
    // {2, 0}.
    b.prereq = {0, 2, 0};
    Perk c = MakePerk(2, _PerkType::Unit);
    c.prereq = {0};
    // A perk already bought is passed over, so its prerequisites stay as they were.
    c.purchased = true;
    PerkManager* pm = With({a, b, c}, 0);
    ASSERT_EQ(PerkManager::PurchasePerk(0, false), "");
    EXPECT_EQ(pm->perkList[1].prereq, (std::vector<int>{2, 0}));
    EXPECT_EQ(pm->perkList[2].prereq, std::vector<int>{0});
}

TEST_F(PerkManagerTest, NewUnitAbilityRecordsTheUnlockForTheTemplateOrForEveryUnit) {
    Perk one = MakePerk(0, _PerkType::NewUnitAbility);
    one.itemIDList = {12};
    one.abilityID = 21;
    Perk every = MakePerk(1, _PerkType::NewUnitAbility);
    every.itemIDList = {5};
    every.abilityID = 8;
    every.addAbilityToAllUnit = true;
    With({one, every}, 0);
    ASSERT_EQ(PerkManager::PurchasePerk(0, false), "");
    EXPECT_EQ(PerkManager::GetUnitAbilityIDList(12), std::vector<int>{21});
    ASSERT_EQ(PerkManager::PurchasePerk(1, false), "");
    // Unlocks for every unit come first in the answer, followed by those recorded for the
    // template.
    EXPECT_EQ(PerkManager::GetUnitAbilityIDList(12), (std::vector<int>{8, 21}));
    // Template 5 is named by the perk and also covered by the unlock for every unit, yet ability 8
    // is listed once.
    EXPECT_EQ(PerkManager::GetUnitAbilityIDList(5), std::vector<int>{8});
}

// Neither perk names a template. Both purchases succeed and log one line each, and no template
// record is added.
TEST_F(PerkManagerTest, NewUnitAbilityNamingNoTemplateLogsAndStillCountsForEveryUnit) {
    Perk every = MakePerk(0, _PerkType::NewUnitAbility);
    every.abilityID = 8;
    every.addAbilityToAllUnit = true;
    Perk one = MakePerk(1, _PerkType::NewUnitAbility);
    one.abilityID = 9;
    With({every, one}, 0);
    const std::size_t modifiers = PerkManager::unitModifierList.size();
    {
        engine::LogCapture cap;
        ASSERT_EQ(PerkManager::PurchasePerk(0, false), "");
        EXPECT_EQ(cap.Lines().size(), 1u);
    }
    EXPECT_EQ(PerkManager::GetUnitAbilityIDList(3), std::vector<int>{8});
    {
        engine::LogCapture cap;
        ASSERT_EQ(PerkManager::PurchasePerk(1, false), "");
        EXPECT_EQ(cap.Lines().size(), 1u);
    }
    // The second purchase replaced the unlock for every unit, and its own ability 9 had no
    // template to go to, so nothing is left.
    EXPECT_TRUE(PerkManager::GetUnitAbilityIDList(3).empty());
    EXPECT_EQ(PerkManager::unitModifierList.size(), modifiers);
}

TEST_F(PerkManagerTest, LookUpsOfMissingPerksAnswerTheirTexts) {
    Perk p = MakePerk(0, _PerkType::Unit);
    With({p}, 0);
    EXPECT_EQ(PerkManager::PurchasePerk(99, true), "PerkID doesnt correspond to any perk in the list");
    // The two calls word the same miss differently: this one adds the id to the text.
    EXPECT_EQ(PerkManager::IsPerkAvailable(99), "PerkID doesnt correspond to any perk in the list   99");
    EXPECT_EQ(PerkManager::IsPerkAvailable(0), "Bannière non disponible");
    // GetPerk hands back the perk in the manager's list, so setting its flag here changes the next
    // answer.
    PerkManager::GetPerk(0)->disponible = true;
    EXPECT_EQ(PerkManager::IsPerkAvailable(0), "");
    EXPECT_FALSE(PerkManager::IsPerkPurchased(99));
    EXPECT_EQ(PerkManager::GetPerkPoint(), 0);
}

TEST_F(PerkManagerTest, SavedPurchasesStoreTheCurrencyAndEveryPerkFlag) {
    With({MakePerk(0, _PerkType::Unit, 2), MakePerk(1, _PerkType::Unit)}, 5, true);
    ASSERT_EQ(PerkManager::PurchasePerk(0, true), "");
    // 5 - 2 = 3 is stored. The default of -1 tells a missing key apart from a stored 0, which
    // matters for the perk that was not bought.
    EXPECT_EQ(SolidPlayerPrefs::GetInt("Vyrn_PerkCurrency", -1), 3);
    EXPECT_EQ(SolidPlayerPrefs::GetInt("Vyrn_Perk_Perk0", -1), 1);
    // A save writes a flag for each perk in the list, not just the one bought.
    EXPECT_EQ(SolidPlayerPrefs::GetInt("Vyrn_Perk_Perk1", -1), 0);
    PerkManager::ClearPerkProgress();
    EXPECT_FALSE(SolidPlayerPrefs::HasKey("Vyrn_PerkCurrency"));
    EXPECT_FALSE(SolidPlayerPrefs::HasKey("Vyrn_Perk_Perk0"));
}

TEST_F(PerkManagerTest, EveryGainIsStoredSoALaterManagerAndTheNextRunKeepIt) {
    PerkManager* pm = With({}, 4, true);
    pm->currencyGainOnWin = 3;
    engine::CreateObject("Reward")->AddComponent<Campaign_WinningReward>();
    PerkManager::GainPerkCurrencyOnVictory();
    GameControl::onGameOverE.Raise(1);
    // The starting 4, the gain for winning and the reward on game over add up to 37, and the
    // stored value must follow without a separate save.
    EXPECT_EQ(PerkManager::GetPerkCurrency(), 37);
    EXPECT_EQ(SolidPlayerPrefs::GetInt("Vyrn_PerkCurrency", -1), 37);

    // A later scene's own manager re-reads the stored value into the kept one and goes.
    PerkManager* later = MakeManager([](PerkManager& m) {
        m.saveProgress = true;
        // The later manager's own value of 0 must lose to the stored 37.
        m.perkCurrency = 0;
    });
    EXPECT_EQ(PerkManager::instance.get(), pm);
    EXPECT_TRUE(later->init);
    EXPECT_EQ(PerkManager::GetPerkCurrency(), 37);
    // The surplus manager is removed during a frame, so one has to pass before counting.
    engine_.Step(1.0 / 60.0);
    EXPECT_EQ(engine::FindObjectsOfType<PerkManager>().size(), 1u);

    // Reopening the user data and destroying the kept manager imitates a new run: the next manager
    // has nothing but the stored value to start from.
    data_.Reopen();
    engine::DestroyImmediate(pm->object());
    MakeManager([](PerkManager& m) { m.saveProgress = true; });
    EXPECT_EQ(PerkManager::GetPerkCurrency(), 37);
}

TEST_F(PerkManagerTest, LoadedProgressMarksStoredPerksWithoutModifiers) {
    // The banners' names, and so their keys, are French texts.
    SolidPlayerPrefs::SetString("Langue", "francais");
    // The language has to be loaded before the perk names are read, because each name forms part
    // of its storage key.
    Localisation::ChargementLangue();
    ASSERT_FALSE(PerkDB::Load().empty());
    const std::string name = PerkDB::LoadClone()[1].name;
    SolidPlayerPrefs::SetInt("Vyrn_Perk_" + name, 1);
    PerkManager* pm = MakeManager([](PerkManager& m) { m.saveProgress = true; });
    ASSERT_EQ(pm->perkList.size(), PerkDB::Load().size());
    EXPECT_TRUE(pm->perkList[1].purchased);
    EXPECT_FALSE(pm->perkList[0].purchased);
    // Loading marks the perk as bought but doesn't count a point for it. ResetPerkPoint recounts
    // from the flags and arrives at 1.
    EXPECT_EQ(PerkManager::GetPerkPoint(), 0);
    PerkManager::ResetPerkPoint();
    EXPECT_EQ(PerkManager::GetPerkPoint(), 1);
    PerkManager::ClearPerks();
    EXPECT_FALSE(PerkManager::IsPerkPurchased(1));
    // The texts are shared by the whole process, so a language is loaded again before leaving.
    SolidPlayerPrefs::SetString("Langue", "english");
    Localisation::ChargementLangue();
}

// Of the eight perks, 2 and 5 are left out, giving 0, 1, 3, 4, 6, 7. Perk 3 starts as bought
// without earning a point.
TEST_F(PerkManagerTest, ASingleLevelManagerBuildsItsListFromItsSceneValuesAndEndsWithTheScene) {
    PerkManager* pm = MakeManager([](PerkManager& m) {
        m.singleLevelOnly = true;
        m.unavailableIDList = {2, 5};
        m.purchasedIDList = {3};
    });
    std::vector<int> ids;
    for (const Perk& p : pm->perkList) ids.push_back(p.prefabID);
    EXPECT_EQ(ids, (std::vector<int>{0, 1, 3, 4, 6, 7}));
    EXPECT_TRUE(PerkManager::IsPerkPurchased(3));
    EXPECT_EQ(PerkManager::GetPerkPoint(), 0);
    engine::Scene::Current()->UnloadAll();
    EXPECT_FALSE(PerkManager::IsOn());

    // A manager with default settings outlives the unloading of its scene, in contrast to the
    // single-level one above.
    PerkManager* kept = MakeManager();
    engine::Scene::Current()->UnloadAll();
    EXPECT_EQ(PerkManager::instance.get(), kept);
}

TEST(PerkDBData, BannersOfEveryKindNumberedByPositionEachWithItsOwnTexts) {
    const std::vector<Perk>& db = PerkDB::Load();
    ASSERT_EQ(db.size(), 8u);
    std::set<int> kinds;
    std::set<int> slots;
    for (std::size_t i = 0; i < db.size(); ++i) {
        EXPECT_EQ(db[i].prefabID, static_cast<int>(i));
        kinds.insert(static_cast<int>(db[i].type));
        EXPECT_GE(db[i].RefLocalisation, 401);
        EXPECT_LE(db[i].RefLocalisation + 1, 504);
        // Each perk uses two neighbouring text slots, so eight perks must fill 16 different ones;
        // a smaller set would mean that two perks share a text.
        slots.insert({db[i].RefLocalisation, db[i].RefLocalisation + 1});
        EXPECT_GT(db[i].cost, 0);
    }
    // Eight records with eight different kinds: each kind appears exactly once.
    EXPECT_EQ(kinds.size(), 8u);
    EXPECT_EQ(slots.size(), 16u);
    // Every record sets its nine ability modifiers: the class defaults would add to cost, cooldown and range.
    const nlohmann::json* doc = engine::Assets::Json("DB_Vyrn/PerkDB");
    // Stops the test here if the document is absent, since the loop below dereferences the
    // pointer.
    ASSERT_NE(doc, nullptr);
    for (const auto& rec : (*doc)["perkList"])
        for (const char* key : {"abDurationMod", "abCostMod", "abCooldownMod", "abUseLimitMod", "abRangeMod",
                                "abAOERangeMod", "abHPMod", "abAPMod", "abStunMod"})
            EXPECT_TRUE(rec.contains(key)) << key;
}

}  // namespace
}  // namespace perk_test
