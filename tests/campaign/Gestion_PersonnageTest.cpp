/*
 * Tests how a Gestion_Personnage hero is stored in, loaded from and wiped from SolidPlayerPrefs,
 * and how its stats and abilities are bought and given back. The kLevel13 table gives both the key
 * order and the default values, and the snapshot tests compare the store with it through
 * ExpectStored. The stepped stats share one table-driven test, in which StatAccess supplies the
 * member pointers and StepRow the cases; RankRow does the same for abilities. Within a test the
 * order of calls matters, since heroes created one after another read the preferences the earlier
 * ones left.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <variant>

#include "campaign/HeroFixture.h"
#include "platform/Log.h"

namespace hero_test {
namespace {

using G = Gestion_Personnage;

// --- the snapshot --------------------------------------------------------------------------------------

struct DefaultKey {
    // Follows the level number directly and brings its own leading underscore, so a full key is
    // kPref, the level, then this suffix.
    const char* suffix;
    // Selects the stored type to insist on. The base damage, HPPerTurn and Armure rows are floats,
    // the rest are ints, even where the number is whole.
    bool isFloat;
    // A double holds both kinds; ExpectStored casts it to float or int before comparing.
    double value;
};

// The level-13 column, in the order it is written.
const DefaultKey kLevel13[] = {
    {"_Personnage_Nbr_Pts_Perso", false, 0},
    {"_Personnage_NiveauPersonnage", false, 13},
    {"_Personnage_TypePersonnage", false, 0},
    {"_Personnage_value", false, 13},
    {"_Personnage_sight", false, 5},
    {"_Personnage_monture", false, 1},
    {"_Personnage_MaxPV", false, 10},
    {"_Personnage_MaxPV_Steps1", false, 0},
    {"_Personnage_MaxPV_Steps2", false, 0},
    {"_Personnage_MaxPV_Steps3", false, 1},
    {"_Personnage_MaxPV_Valeurs1", false, 5},
    {"_Personnage_MaxPV_Valeurs2", false, 10},
    {"_Personnage_MaxPV_Valeurs3", false, 15},
    {"_Personnage_MVT", false, 3},
    {"_Personnage_MVT_Steps1", false, 1},
    {"_Personnage_MVT_Steps2", false, 0},
    {"_Personnage_MVT_Valeurs1", false, 3},
    {"_Personnage_MVT_Valeurs2", false, 0},
    {"_Personnage_attackRange", false, 1},
    {"_Personnage_MaxPortee_Steps1", false, 0},
    {"_Personnage_MaxPortee_Steps2", false, 0},
    {"_Personnage_MaxPortee_Valeurs1", false, 0},
    {"_Personnage_MaxPortee_Valeurs2", false, 0},
    {"_Personnage_attackPerTurn", false, 1},
    {"_Personnage_AttackPerTurn_Steps1", false, 0},
    {"_Personnage_AttackPerTurn_Steps2", false, 1},
    {"_Personnage_AttackPerTurn_Valeurs1", false, 0},
    {"_Personnage_AttackPerTurn_Valeurs2", false, 1},
    {"_Personnage_counterPerTurn", false, 0},
    {"_Personnage_CounterPerTurn_Steps1", false, 0},
    {"_Personnage_CounterPerTurn_Steps2", false, 1},
    {"_Personnage_CounterPerTurn_Valeurs1", false, 1},
    {"_Personnage_CounterPerTurn_Valeurs2", false, 2},
    {"_Personnage_damage", true, 3.0},
    {"_Personnage_Force_Steps1", false, 0},
    {"_Personnage_Force_Steps2", false, 0},
    {"_Personnage_Force_Steps3", false, 0},
    {"_Personnage_Force_Steps4", false, 1},
    {"_Personnage_Force_Valeurs1", false, 1},
    {"_Personnage_Force_Valeurs2", false, 2},
    {"_Personnage_Force_Valeurs3", false, 3},
    {"_Personnage_Force_Valeurs4", false, 4},
    {"_Personnage_HPPerTurn", true, 0.0},
    {"_Personnage_Regeneration_Steps1", false, 0},
    {"_Personnage_Regeneration_Steps2", false, 1},
    {"_Personnage_Regeneration_Valeurs1", false, 1},
    {"_Personnage_Regeneration_Valeurs2", false, 2},
    {"_Personnage_Armure", true, 1.0},
    {"_Personnage_Armure_Steps1", false, 0},
    {"_Personnage_Armure_Steps2", false, 1},
    {"_Personnage_Armure_Valeurs1", false, 1},
    {"_Personnage_Armure_Valeurs2", false, 2},
    {"_Competence1_Step1_ID", false, 3},
    {"_Competence1_Step1_Valeur", false, 0},
    {"_Competence1_Step2_ID", false, 1},
    {"_Competence1_Step2_Valeur", false, 0},
    {"_Competence2_Step1_ID", false, 4},
    {"_Competence2_Step1_Valeur", false, 1},
    {"_Competence2_Step2_ID", false, 3},
    {"_Competence2_Step2_Valeur", false, 0},
    {"_Competence3_Step1_ID", false, 5},
    {"_Competence3_Step1_Valeur", false, 0},
    {"_Competence3_Step2_ID", false, 5},
    {"_Competence3_Step2_Valeur", false, 0},
};

// Takes the expected value apart from the key so that a test can check a snapshot whose values
// differ from the defaults; k.value is not read here. The ASSERT macros need a void function and
// leave just this helper, so the calling test goes on to its next key.
void ExpectStored(int lvl, const DefaultKey& k, double value) {
    // Reads the raw variant instead of calling GetInt, because the stored type is part of what is
    // checked.
    const auto v = SolidPlayerPrefs::GetValue(kPref + std::to_string(lvl) + k.suffix);
    ASSERT_TRUE(v.has_value()) << k.suffix;
    if (k.isFloat) {
        // Must come before std::get, which throws when the variant holds another type.
        ASSERT_TRUE(std::holds_alternative<float>(*v)) << k.suffix << " is not stored as a float";
        EXPECT_FLOAT_EQ(std::get<float>(*v), static_cast<float>(value)) << k.suffix;
    } else {
        ASSERT_TRUE(std::holds_alternative<int>(*v)) << k.suffix << " is not stored as an int";
        EXPECT_EQ(std::get<int>(*v), static_cast<int>(value)) << k.suffix;
    }
}

// Three stages: the suffix list against the table, the defaults as written to the store, then the
// same defaults read back into the hero. The totals at the end are base plus the value of the
// active step.
TEST_F(HeroTest, TheLevel13DefaultsAreSixtyFourTypedKeysInTheirOrderAndLoadBack) {
    const std::vector<std::string> suffixes = G::SuffixesSnapshot();
    // Has to stop the test on a mismatch, because the loop below indexes kLevel13 by the positions
    // of suffixes.
    ASSERT_EQ(suffixes.size(), std::size(kLevel13));
    for (std::size_t i = 0; i < suffixes.size(); ++i) EXPECT_EQ(suffixes[i], kLevel13[i].suffix) << i;

    Gestion_Personnage* h = NewHero();
    // Differs from the 0 that the defaults store, so the later checks can tell the hero's own
    // balance from the one written.
    h->Nbr_Pts_Perso = 4;
    h->InitialisationPrefsPersonnage1();
    EXPECT_EQ(SolidPlayerPrefs::GetInt(kPref + "_MeilleurNiveau", 0), 13);
    for (const DefaultKey& k : kLevel13) ExpectStored(13, k, k.value);
    // The trailing underscore ends the level number in the prefix. The count catches extra keys,
    // which the loop over the table would miss.
    EXPECT_EQ(StoredKeys(kPref + "13_").size(), 64u);
    // Writing the defaults leaves the hero in memory as he was.
    EXPECT_EQ(h->Nbr_Pts_Perso, 4);
    // Still 0 although level 13 has just been written: the level changes at the load below.
    EXPECT_EQ(h->Get_NiveauPersonnage(), 0);

    h->ChargementPrefsPersonnage(13);
    EXPECT_EQ(h->Get_NiveauPersonnage(), 13);
    EXPECT_EQ(h->Nbr_Pts_Perso, 0);
    EXPECT_EQ(h->Personnage_value, 13);
    EXPECT_TRUE(h->Get_Personnage_monture());
    EXPECT_EQ(h->Get_Personnage_sight(), 5);
    EXPECT_EQ(h->MaxPV_Steps, (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(h->Force_Valeurs, (std::vector<int>{1, 2, 3, 4}));
    // Base 3 plus 4, the value of step 4, whose flag is the one set among the Force steps.
    EXPECT_FLOAT_EQ(h->Get_Personnage_damage(), 7.0f);
    // Base 10 plus 15 from step 3.
    EXPECT_FLOAT_EQ(h->Get_defaultHPPersonnage(), 25.0f);
    // Base 3 plus 3 from step 1; step 2 is worth 0.
    EXPECT_EQ(h->Get_Personnage_moveRange(), 6);
    // No range step is active, so the base of 1 stands alone.
    EXPECT_EQ(h->Get_Personnage_attackRange(), 1);
    EXPECT_EQ(h->Get_Personnage_attackPerTurn(), 2);
    EXPECT_EQ(h->Get_Personnage_counterPerTurn(), 2);
    EXPECT_FLOAT_EQ(h->Get_Personnage_HPPerTurn(), 2.0f);
    EXPECT_FLOAT_EQ(h->Get_Personnage_Armure(), 3.0f);
    // Ability 2 at rank 1 is the one flag set by default, and its ID is 4.
    EXPECT_EQ(h->GetPersonnageCompetencesList(), (std::vector<int>{4}));
}

// Saves one hero under two levels, then loads one of the snapshots into a second hero. A one-digit
// and a two-digit level show how the number is joined to the prefix.
TEST_F(HeroTest, ASnapshotNamesItsLevelWithoutSeparatorAndKeepsItsFloatsAndTheTypeItNeverLoads) {
    Gestion_Personnage* h = DefaultHero();
    h->Personnage_TypePersonnage = 7;
    h->Personnage_value = 42;
    // A base with a fraction, which would come back as 2 if it passed through an int.
    h->Force_ValeurInitiale = 2.5f;
    for (int lvl : {5, 12}) {
        h->Set_NiveauPersonnage(lvl);
        h->EnregistrementPrefsPersonnage();
        EXPECT_EQ(StoredKeys(kPref + std::to_string(lvl) + "_").size(), 64u) << lvl;
    }
    // The level sits right after the prefix: Personnage_TypeJeu0 and 5 give Personnage_TypeJeu05.
    EXPECT_TRUE(SolidPlayerPrefs::HasKey("Personnage_TypeJeu05_Personnage_MaxPV"));
    EXPECT_TRUE(SolidPlayerPrefs::HasKey("Personnage_TypeJeu012_Personnage_MaxPV"));
    EXPECT_FALSE(SolidPlayerPrefs::HasKey("Personnage_TypeJeu0_5_Personnage_MaxPV"));
    // The damage key holds the base, not the total with its step bonus. The 0 inside the braces is
    // a filler, since the last argument is what gets compared.
    ExpectStored(5, {"_Personnage_damage", true, 0}, 2.5);
    ExpectStored(5, {"_Personnage_TypePersonnage", false, 0}, 7);

    Gestion_Personnage* other = NewHero("Other");
    other->ChargementPrefsPersonnage(5);
    // The save wrote 7, yet the new hero keeps 0: the type is stored but the load does not take it
    // over.
    EXPECT_EQ(other->Personnage_TypePersonnage, 0);
    EXPECT_EQ(other->Personnage_value, 42);
    EXPECT_FLOAT_EQ(other->Force_ValeurInitiale, 2.5f);
    EXPECT_EQ(other->Get_NiveauPersonnage(), 5);
}

// A load without a snapshot does not fail or keep the old hero; it overwrites him with zeros.
TEST_F(HeroTest, LoadingAMissingLevelGivesTheAllZeroHeroWithFullLists) {
    Gestion_Personnage* h = DefaultHero();
    // A list of the wrong length, to show that the load rebuilds it with four entries instead of
    // filling the one present.
    h->Force_Steps = {1};
    h->ChargementPrefsPersonnage(4);
    // The level becomes 0 and not the requested 4, which is how an absent snapshot can be
    // recognised afterwards.
    EXPECT_EQ(h->Get_NiveauPersonnage(), 0);
    EXPECT_EQ(h->Force_Steps, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(h->MaxPV_Valeurs, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(h->MVT_Steps.size(), 2u);
    EXPECT_FALSE(h->Get_Personnage_monture());
    EXPECT_TRUE(h->GetPersonnageCompetencesList().empty());
}

TEST_F(HeroTest, DeletingAndResettingLeaveOnlyLevel13) {
    Gestion_Personnage* h = DefaultHero();
    // Saving down to level 1 also brings the stored best level down to 1, so the 13 expected after
    // the reset must come from the reset.
    for (int lvl = 13; lvl >= 1; --lvl) {
        h->Set_NiveauPersonnage(lvl);
        h->EnregistrementPrefsPersonnage();
    }
    SolidPlayerPrefs::SetInt("Campagne1", 9);
    h->Nbr_Pts_Perso = -3;
    h->ResetCampagne1();
    EXPECT_EQ(SolidPlayerPrefs::GetInt("Campagne1", -1), 0);
    EXPECT_EQ(SolidPlayerPrefs::GetInt(kPref + "_MeilleurNiveau", 0), 13);
    EXPECT_EQ(h->Nbr_Pts_Perso, 0);
    const std::vector<std::string> all = StoredKeys(kPref);
    std::set<std::string> left(all.begin(), all.end());
    // The best-level key starts with the same prefix but belongs to no snapshot, so it is taken
    // out before the sets are compared.
    left.erase(kPref + "_MeilleurNiveau");
    std::set<std::string> level13;
    for (const DefaultKey& k : kLevel13) level13.insert(kPref + "13" + k.suffix);
    // Equality of sets proves both halves: levels 1 to 12 are gone and the 64 keys of level 13 are
    // all there.
    EXPECT_EQ(left, level13);

    h->SuppressionPrefsPersonnage1();
    EXPECT_TRUE(StoredKeys(kPref + "13").empty());
}

// --- loading at start and saving -----------------------------------------------------------------------

TEST_F(HeroTest, AMenuSceneLoadsTheSheetsLevelOrTheBestOne) {
    // First launch: the family key but no best level and no snapshot.
    SolidPlayerPrefs::SetInt(kPref, 13);
    // Stands for a value chosen earlier; the hero must pick it up when the scene starts.
    SolidPlayerPrefs::SetInt("ClassePersonnage", 2);
    // The three heroes of this test run in sequence over one store. Each part depends on the keys
    // that the previous part wrote or deleted.
    Gestion_Personnage* h = NewHero();
    Step();
    EXPECT_EQ(h->Pref, kPref);
    EXPECT_EQ(h->ClassePersonnage, 2);
    EXPECT_EQ(h->MeilleurNiveau, 0);
    // With no best level to copy, the start writes 0 as the sheet's level. That stored 0 decides
    // the outcome for the second hero below.
    EXPECT_EQ(SolidPlayerPrefs::GetInt("NiveauPersonnageFiche", -1), 0);
    EXPECT_EQ(h->Get_NiveauPersonnage(), 0);
    // The family key alone is enough to keep the defaults from being written.
    EXPECT_FALSE(SolidPlayerPrefs::HasKey(Key(13, "_Personnage_NiveauPersonnage")));

    // Without the family key the level-13 defaults come first; a sheet level already stored is loaded.
    SolidPlayerPrefs::DeleteKey(kPref);
    // Also removed so that the 13 read below can come from nothing but the defaults.
    SolidPlayerPrefs::DeleteKey(kPref + "_MeilleurNiveau");
    Gestion_Personnage* fresh = NewHero("Fresh");
    Step();
    EXPECT_EQ(SolidPlayerPrefs::GetInt(kPref + "_MeilleurNiveau", 0), 13);
    EXPECT_TRUE(SolidPlayerPrefs::HasKey(Key(13, "_Personnage_NiveauPersonnage")));
    EXPECT_EQ(fresh->Get_NiveauPersonnage(), 0) << "the sheet's stored level 0 wins";

    // With no sheet level stored, the start falls back on the best level, now 13, and stores it as
    // the sheet's level.
    SolidPlayerPrefs::DeleteKey("NiveauPersonnageFiche");
    Gestion_Personnage* best = NewHero("Best");
    Step();
    EXPECT_EQ(SolidPlayerPrefs::GetInt("NiveauPersonnageFiche", -1), 13);
    EXPECT_EQ(best->Get_NiveauPersonnage(), 13);
    EXPECT_FLOAT_EQ(best->Get_Personnage_damage(), 7.0f);
}

// The stored best becomes the smaller of itself and the saved level: 13 and 12 give 12, while 5
// and 8 leave 5.
TEST_F(HeroTest, ASaveLowersTheStoredBestLevelAndNeverRaisesIt) {
    struct Row {
        int storedBest;
        int level;
        int bestAfter;
    } rows[] = {{13, 12, 12}, {5, 8, 5}, {5, 5, 5}, {1, 13, 1}};
    for (const Row& r : rows) {
        Gestion_Personnage* h = DefaultHero();
        SolidPlayerPrefs::SetInt(kPref + "_MeilleurNiveau", r.storedBest);
        h->Set_NiveauPersonnage(r.level);
        h->EnregistrementPrefsPersonnage();
        EXPECT_EQ(SolidPlayerPrefs::GetInt(kPref + "_MeilleurNiveau", 0), r.bestAfter) << r.storedBest << " " << r.level;
        // The snapshot is written under its own level in each row, including those where the best
        // level stays put.
        EXPECT_EQ(SolidPlayerPrefs::GetInt(Key(r.level, "_Personnage_NiveauPersonnage"), 0), r.level);
    }
}

// Level 0 marks a hero without a snapshot. Saving him would lower the best level from 13 to 0, so
// the save has to stop before it writes.
TEST_F(HeroTest, TheAllZeroHeroIsNeverSaved) {
    Gestion_Personnage* h = DefaultHero();
    h->ChargementPrefsPersonnage(0);
    // Opened after the load, so that the single warning counted is the one from the save.
    engine::LogCapture log;
    h->EnregistrementPrefsPersonnage();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(StoredKeys(kPref + "0").empty());
    EXPECT_EQ(SolidPlayerPrefs::GetInt(kPref + "_MeilleurNiveau", 0), 13);
}

// Damages a good snapshot key by key, loads it, saves it again and loads it once more. The repair
// happens in memory at the load and reaches the store with the next save.
TEST_F(HeroTest, BadStepFlagsAreReadAsSetKeepOnlyTheHighestAndAreSavedClean) {
    Gestion_Personnage* h = DefaultHero();
    h->Set_NiveauPersonnage(7);
    h->EnregistrementPrefsPersonnage();
    // Any value other than 0 or 1 would be a bad flag; 2 counts as set. With step 4 cleared on the
    // next line, step 2 becomes the active one.
    SolidPlayerPrefs::SetInt(Key(7, "_Personnage_Force_Steps2"), 2);
    SolidPlayerPrefs::SetInt(Key(7, "_Personnage_Force_Steps4"), 0);
    // Joins step 3, which is set already, so two flags of one list are on and the highest wins.
    SolidPlayerPrefs::SetInt(Key(7, "_Personnage_MaxPV_Steps1"), 1);
    SolidPlayerPrefs::SetInt(Key(7, "_Personnage_MaxPV_Valeurs3"), -4);

    Gestion_Personnage* other = NewHero("Other");
    engine::LogCapture log;
    other->ChargementPrefsPersonnage(7);
    // One warning covers the whole load, although both the Force and the MaxPV flags were bad.
    ASSERT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_NE(log.Lines()[0].text.find("level 7"), std::string::npos) << log.Lines()[0].text;
    EXPECT_EQ(other->Force_Steps, (std::vector<int>{0, 1, 0, 0}));
    // Base 3 plus 2 from step 2.
    EXPECT_FLOAT_EQ(other->Get_Personnage_damage(), 5.0f);
    EXPECT_EQ(other->MaxPV_Steps, (std::vector<int>{0, 0, 1}));
    // Other numbers are used as read.
    EXPECT_FLOAT_EQ(other->Get_defaultHPPersonnage(), 6.0f);
    // Writes the repaired flags back: the 2 becomes 1, and the extra MaxPV flag becomes 0.
    other->EnregistrementPrefsPersonnage();
    EXPECT_EQ(SolidPlayerPrefs::GetInt(Key(7, "_Personnage_Force_Steps2"), 0), 1);
    // The fallback of -1 separates a stored 0 from a missing key.
    EXPECT_EQ(SolidPlayerPrefs::GetInt(Key(7, "_Personnage_MaxPV_Steps1"), -1), 0);

    // Drops the warning of the first load, so the count below belongs to the second one.
    log.Clear();
    NewHero("Clean")->ChargementPrefsPersonnage(7);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

// --- stepped stats -------------------------------------------------------------------------------------

struct StatAccess {
    // Used in failure messages to tell the table rows apart.
    const char* name;
    // A pointer to the member list, so that the test can both set the starting step and see the
    // result.
    std::vector<int> G::*steps;
    void (G::*change)(int);
    // Returns float for all stats; the whole-number ones are cast, which lets one comparison serve
    // the table.
    std::function<float(const G&)> total;
    std::function<int(const G&)> bound;  // empty for the stats without one
};

// The bound getter gives 1 at the top, -1 at the bottom and 0 in between.
const StatAccess kForce{"Force", &G::Force_Steps, &G::Changement_Personnage_damage,
                        [](const G& g) { return g.Get_Personnage_damage(); }, [](const G& g) { return g.Get_Force_Borne(); }};
const StatAccess kMaxPV{"MaxPV", &G::MaxPV_Steps, &G::Changement_defaultHPPersonnage,
                        [](const G& g) { return g.Get_defaultHPPersonnage(); },
                        [](const G& g) { return g.Get_HPPersonnage_Borne(); }};
const StatAccess kMVT{"MVT", &G::MVT_Steps, &G::Changement_Personnage_moveRange,
                      [](const G& g) { return static_cast<float>(g.Get_Personnage_moveRange()); },
                      [](const G& g) { return g.Get_MVT_Borne(); }};
// The closing empty braces leave bound without a target, and the test then skips that check.
const StatAccess kMaxPortee{"MaxPortee", &G::MaxPortee_Steps, &G::Changement_Personnage_attackRange,
                            [](const G& g) { return static_cast<float>(g.Get_Personnage_attackRange()); }, {}};
const StatAccess kAttack{"AttackPerTurn", &G::AttackPerTurn_Steps, &G::Changement_Personnage_attackPerTurn,
                         [](const G& g) { return static_cast<float>(g.Get_Personnage_attackPerTurn()); },
                         [](const G& g) { return g.Get_AttackPerTurn_Borne(); }};
const StatAccess kCounter{"CounterPerTurn", &G::CounterPerTurn_Steps, &G::Changement_Personnage_counterPerTurn,
                          [](const G& g) { return static_cast<float>(g.Get_Personnage_counterPerTurn()); },
                          [](const G& g) { return g.Get_CounterPerTurn_Borne(); }};
const StatAccess kRegen{"Regeneration", &G::Regeneration_Steps, &G::Changement_Personnage_HPPerTurn,
                        [](const G& g) { return g.Get_Personnage_HPPerTurn(); },
                        [](const G& g) { return g.Get_Regeneration_Borne(); }};
const StatAccess kArmure{"Armure", &G::Armure_Steps, &G::Changement_Personnage_Armure,
                         [](const G& g) { return g.Get_Personnage_Armure(); }, {}};

struct StepRow {
    // Points at one of the namespace-level constants above, which outlive the rows.
    const StatAccess* stat;
    int fromStep;  // 0: no active step
    int change;
    // Points before the change. A paid step up takes one and a step down returns one; movement,
    // range and armour leave the balance alone.
    int balance;
    int toStep;
    // Base plus the bonus of the step reached. Movement from step 1 to 2 therefore drops from 6 to
    // 3, as step 2 adds 0.
    float total;
    int balanceAfter;
    int bound;  // ignored for range and armour
};

// Each row starts from a fresh default hero, sets one step and a balance, makes one change and
// checks four results. Example: Force at step 4 with balance -1, changed by -1, ends at step 3
// with total 3 + 3 = 6 and balance 0.
TEST_F(HeroTest, OneStepAlgorithmServesTheEightStats) {
    const StepRow rows[] = {
        // Top and bottom: nothing happens, nothing is charged or refunded.
        {&kForce, 4, 1, 0, 4, 7, 0, 1},
        {&kForce, 0, -1, 3, 0, 3, 3, -1},
        {&kForce, 4, -1, -1, 3, 6, 0, 0},
        {&kForce, 1, -1, 0, 0, 3, 1, -1},
        // The balance goes below 0 unclamped.
        {&kForce, 0, 1, 0, 1, 4, -1, 0},
        {&kForce, 2, 0, 0, 2, 5, 0, 0},
        {&kMaxPV, 3, 1, 0, 3, 25, 0, 1},
        {&kMaxPV, 2, -1, -2, 1, 15, -1, 0},
        // Free stats.
        {&kMVT, 1, 1, 0, 2, 3, 0, 1},
        {&kMVT, 1, -1, 0, 0, 3, 0, -1},
        {&kMVT, 0, 1, -1, 1, 6, -1, 0},
        {&kMaxPortee, 0, 1, 0, 1, 1, 0, 0},
        {&kMaxPortee, 2, 1, 0, 2, 1, 0, 0},
        {&kArmure, 2, -1, 0, 1, 2, 0, 0},
        {&kArmure, 1, -1, 0, 0, 1, 0, 0},
        // Attacks at step 1 have a bonus of 0: the bottom, with a step active.
        {&kAttack, 2, -1, -1, 1, 1, 0, -1},
        {&kAttack, 1, 1, 0, 2, 2, -1, 1},
        {&kAttack, 1, -1, 0, 0, 1, 1, -1},
        {&kCounter, 2, -1, 0, 1, 1, 1, 0},
        {&kCounter, 0, 1, 0, 1, 1, -1, 0},
        {&kRegen, 0, -1, -2, 0, 0, -2, -1},
        {&kRegen, 1, 1, 0, 2, 2, -1, 1},
    };
    for (const StepRow& r : rows) {
        Gestion_Personnage* h = DefaultHero();
        // A reference into the hero, not a copy, so it shows the flags as they are after the
        // change.
        std::vector<int>& steps = h->*(r.stat->steps);
        std::fill(steps.begin(), steps.end(), 0);
        // Steps count from 1 and the list from 0; step 0 leaves all flags clear.
        if (r.fromStep > 0) steps[r.fromStep - 1] = 1;
        h->Nbr_Pts_Perso = r.balance;
        (h->*(r.stat->change))(r.change);
        std::vector<int> want(steps.size(), 0);
        if (r.toStep > 0) want[r.toStep - 1] = 1;
        const std::string at = std::string(r.stat->name) + " from " + std::to_string(r.fromStep) + " by " +
                               std::to_string(r.change);
        EXPECT_EQ(steps, want) << at;
        EXPECT_FLOAT_EQ(r.stat->total(*h), r.total) << at;
        EXPECT_EQ(h->Nbr_Pts_Perso, r.balanceAfter) << at;
        // An empty std::function throws when called, so range and armour must not get past this
        // test.
        if (r.stat->bound) {
            EXPECT_EQ(r.stat->bound(*h), r.bound) << at;
        }
    }
}

// --- ability ranks -------------------------------------------------------------------------------------

struct RankRow {
    // Rank 1 then rank 2 of ability 1, followed by the same pair for abilities 2 and 3.
    std::vector<int> flags;
    // Here value is 1 to take the rank and 0 to give it up.
    int num, rank, value;
    std::vector<int> flagsAfter;
    // The IDs granted by the flags after the call, taken from the default step IDs, such as 3 and
    // 1 for the ranks of ability 1.
    std::vector<int> ids;
    int balanceAfter;
};

// Rank 1 is taken just when neither rank is owned, and given up just when it is owned itself. Rank
// 2 can be taken straight from nothing for the same single point, and giving it up leaves rank 1
// set. The row with rank 3 shows that it acts as rank 2.
TEST_F(HeroTest, RanksFollowTheirLadderAndRankTwoChecksNothing) {
    const RankRow rows[] = {
        {{0, 0, 0, 0, 0, 0}, 1, 1, 1, {1, 0, 0, 0, 0, 0}, {3}, -1},
        {{1, 0, 0, 0, 0, 0}, 1, 1, 0, {0, 0, 0, 0, 0, 0}, {}, 1},
        // Refused: already owned, not owned, rank 2 owned, a value other than 0 or 1.
        {{1, 0, 0, 0, 0, 0}, 1, 1, 1, {1, 0, 0, 0, 0, 0}, {3}, 0},
        {{0, 0, 0, 0, 0, 0}, 1, 1, 0, {0, 0, 0, 0, 0, 0}, {}, 0},
        {{0, 1, 0, 0, 0, 0}, 1, 1, 1, {0, 1, 0, 0, 0, 0}, {1}, 0},
        {{0, 0, 0, 0, 0, 0}, 1, 1, 2, {0, 0, 0, 0, 0, 0}, {}, 0},
        // Rank 2 replaces rank 1 and gives it back.
        {{1, 0, 0, 0, 0, 0}, 1, 2, 1, {0, 1, 0, 0, 0, 0}, {1}, -1},
        {{0, 1, 0, 0, 0, 0}, 1, 2, 0, {1, 0, 0, 0, 0, 0}, {3}, 1},
        {{0, 0, 0, 0, 0, 0}, 1, 2, 1, {0, 1, 0, 0, 0, 0}, {1}, -1},
        {{0, 0, 1, 0, 0, 0}, 2, 3, 1, {0, 0, 0, 1, 0, 0}, {3}, -1},
        // Ability 3 grants the same id at either rank.
        {{0, 0, 0, 0, 0, 0}, 3, 1, 1, {0, 0, 0, 0, 1, 0}, {5}, -1},
        {{0, 0, 0, 0, 1, 0}, 3, 2, 1, {0, 0, 0, 0, 0, 1}, {5}, -1},
    };
    for (const RankRow& r : rows) {
        Gestion_Personnage* h = DefaultHero();
        // Pointers to the six separate members, in the order of RankRow's flags, so that a loop
        // can set them.
        int* flags[] = {&h->Competence1_Step1_Valeur, &h->Competence1_Step2_Valeur, &h->Competence2_Step1_Valeur,
                        &h->Competence2_Step2_Valeur, &h->Competence3_Step1_Valeur, &h->Competence3_Step2_Valeur};
        for (std::size_t i = 0; i < 6; ++i) *flags[i] = r.flags[i];
        h->Set_Personnage_Competences(r.num, r.rank, r.value);
        const std::string at = std::to_string(r.num) + "/" + std::to_string(r.rank) + "=" + std::to_string(r.value);
        // Compared at once, because the next query refills the same list with IDs.
        EXPECT_EQ(h->Get_Personnage_Competences(), r.flagsAfter) << at;
        EXPECT_EQ(h->GetPersonnageCompetencesList(), r.ids) << at;
        EXPECT_EQ(h->Nbr_Pts_Perso, r.balanceAfter) << at;
    }
}

TEST_F(HeroTest, AnUnknownAbilityIsLoggedAndChangesNothingAndBothQueriesShareOneList) {
    Gestion_Personnage* h = DefaultHero();
    // The numbers just outside the valid range of 1 to 3.
    for (int num : {0, 4}) {
        engine::LogCapture log;
        h->Set_Personnage_Competences(num, 1, 1);
        EXPECT_TRUE(log.Contains("Default case. Il y a eu un problème")) << num;
    }
    EXPECT_EQ(h->Nbr_Pts_Perso, 0);
    const std::vector<int>& flags = h->Get_Personnage_Competences();
    // The default hero's flags, with ability 2 at rank 1 still in place after the two refused
    // calls.
    EXPECT_EQ(flags, (std::vector<int>{0, 0, 1, 0, 0, 0}));
    const std::vector<int>& ids = h->GetPersonnageCompetencesList();
    // Both getters return a reference to one shared list. The second call has replaced the
    // contents, so flags now reads as {4}; a caller that needs both results must copy the first.
    EXPECT_EQ(&flags, &ids);
    EXPECT_EQ(flags, (std::vector<int>{4}));
    EXPECT_EQ(h->InverseValueComp(0), 1);
    // A nonzero input such as 3 gives 0, not a negative or a difference.
    EXPECT_EQ(h->InverseValueComp(3), 0);
}

}  // namespace
}  // namespace hero_test
