/*
 * Checks what winning a story battle does to the campaign's progress and to the hero.
 * ValidationBataille writes the next battle's number and the last one played, then changes the
 * hero only if he stands at the level that battle expects, which is 14 - n for battle n. The tests
 * read the result twice, from the live hero and from the snapshot stored under his new level. The
 * store outlives the objects, so the loops destroy each hero but must set or delete the keys a
 * case depends on. The last test chains all thirteen battles with the sheet's repayments between
 * them.
 */
#include <gtest/gtest.h>

#include "campaign/Deblocage.h"
#include "campaign/HeroFixture.h"
#include "platform/Log.h"

namespace hero_test {
namespace {

class DeblocageTest : public HeroTest {
  protected:
    // The victory screen: the hero of a new campaign at `lvl`, with the unlocking step beside him.
    Deblocage* Screen(int lvl) {
        // Only the level number changes here. Each case therefore starts from the same build, with
        // balance 0, armour at step 2, movement at step 1 and the mount, whatever level it is
        // given.
        hero_ = DefaultHero();
        hero_->Set_NiveauPersonnage(lvl);
        Deblocage* d = hero_->object()->AddComponent<Deblocage>();
        d->MaGestion_Personnage = hero_;
        return d;
    }
    // The fallback -99 tells a key that was never written from a stored 0 or from a balance of -1,
    // both of which are expected values here.
    static int Stored(int lvl, const std::string& suffix) { return SolidPlayerPrefs::GetInt(Key(lvl, suffix), -99); }
    // Returns the whole captured log, so a comparison also fails on an extra line, and a row with
    // an empty list demands silence.
    static std::vector<std::string> Lines(const engine::LogCapture& log) {
        std::vector<std::string> out;
        for (const auto& l : log.Lines()) out.push_back(l.text);
        return out;
    }

    // Belongs to the scene object that Screen builds on, not to the fixture. It dangles once that
    // object is destroyed, until the next Screen call replaces it.
    Gestion_Personnage* hero_ = nullptr;
};

struct Row {
    const char* name;
    int levelBefore;
    int mvtBefore;  // movement step before, for the battles that give the mount back
    int campagne;   // -1: not written
    int derniere;
    int levelAfter;
    // The snapshot of levelAfter: balance, movement step, mount, armour step, ability 1 rank 1.
    int balance, mvt, monture, armure, competence1;
    std::vector<std::string> log;
};

TEST_F(DeblocageTest, EachStoryBattleOpensTheNextAndTakesTheHeroDownOnceWithItsChanges) {
    // For battles 1 to 12, battle n at level 14 - n writes progress n + 1, returns 13 - n and
    // leaves the hero owing one point. Battle 5 at level 9, for example, gives 6, 5 and 8 with a
    // balance of -1.
    const Row rows[] = {
        {"Campagne1_Bataille_1", 13, 1, 2, 1, 12, -1, 1, 1, 2, 0, {"b1 validée"}},
        {"Campagne1_Bataille_2", 12, 1, 3, 2, 11, -1, 1, 1, 2, 0, {"b2 validée"}},
        {"Campagne1_Bataille_3", 11, 1, 4, 3, 10, -1, 0, 0, 2, 0, {}},
        {"Campagne1_Bataille_4", 10, 1, 5, 4, 9, -1, 1, 1, 2, 0, {"Fin du Campagne1_Bataille_4"}},
        {"Campagne1_Bataille_5", 9, 1, 6, 5, 8, -1, 1, 1, 1, 1, {"Fin du Campagne1_Bataille_5"}},
        {"Campagne1_Bataille_6", 8, 1, 7, 6, 7, -1, 1, 1, 2, 0, {"Fin du Campagne1_Bataille_6"}},
        {"Campagne1_Bataille_7", 7, 1, 8, 7, 6, -1, 1, 1, 2, 0, {"Fin du Campagne1_Bataille_7"}},
        {"Campagne1_Bataille_8", 6, 1, 9, 8, 5, -1, 1, 1, 2, 0, {"Fin du Campagne1_Bataille_8"}},
        {"Campagne1_Bataille_9", 5, 1, 10, 9, 4, -1, 1, 1, 1, 0, {"Fin du Campagne1_Bataille_9"}},
        {"Campagne1_Bataille_10", 4, 1, 11, 10, 3, -1, 1, 1, 2, 0, {"Fin du Campagne1_Bataille_10"}},
        {"Campagne1_Bataille_11", 3, 0, 12, 11, 2, -1, 1, 1, 2, 0, {"Fin du Campagne1_Bataille_11"}},
        {"Campagne1_Bataille_12", 2, 1, 13, 12, 1, -1, 1, 1, 2, 0, {"Fin du Campagne1_Bataille_12"}},
        // The last battle changes nothing in the hero.
        {"Campagne1_Bataille_13", 1, 1, 14, 13, 1, 0, 1, 1, 2, 0, {"Fin du Campagne1_Bataille_13"}},
        // Names that match no story battle write no key.
        {"Campagne1_Bataille_101", 13, 1, -1, -1, 13, 0, 1, 1, 2, 0, {}},
        {"Campagne1_Bataille_14", 13, 1, -1, -1, 13, 0, 1, 1, 2, 0, {}},
        {"Campagne1_Bataille_0", 13, 1, -1, -1, 13, 0, 1, 1, 2, 0, {}},
        {"Campagne1_Bataille_113", 1, 1, -1, -1, 1, 0, 1, 1, 2, 0, {}},
        {"Campagne2_Bataille_1", 13, 1, -1, -1, 13, 0, 1, 1, 2, 0, {}},
        // Exact names: battle 1 is not battle 10, and a hero at another level only moves the progress.
        {"Campagne1_Bataille_1", 4, 1, 2, 1, 4, 0, 1, 1, 2, 0, {}},
        {"Campagne1_Bataille_10", 13, 1, 11, 10, 13, 0, 1, 1, 2, 0, {"Fin du Campagne1_Bataille_10"}},
    };
    for (const Row& r : rows) {
        Deblocage* d = Screen(r.levelBefore);
        // Battle 11 gives back the mount that battle 3 took.
        if (r.mvtBefore == 0) {
            // The default hero arrives mounted at movement step 1, so both the step flags and the
            // mount must be cleared for battle 11 to have something to give back.
            hero_->MVT_Steps = {0, 0};
            hero_->Set_Personnage_monture(false);
        }
        // A value left by the previous row would pass for a write. With the key gone, -1 proves
        // that the name matched no battle.
        SolidPlayerPrefs::DeleteKey("DerniereBatailleJoueeCampagne1");
        // Opened after Screen so that only the lines of the call under test are compared.
        engine::LogCapture log;
        const int returned = d->ValidationBataille(r.name);
        const std::string at = std::string(r.name) + " at " + std::to_string(r.levelBefore);
        EXPECT_EQ(returned, r.levelAfter) << at;
        EXPECT_EQ(hero_->Get_NiveauPersonnage(), r.levelAfter) << at;
        // An unmatched name leaves the progress at the 0 it had before the call. The key exists by
        // then, so the -1 fallback is not what such a row reads.
        EXPECT_EQ(SolidPlayerPrefs::GetInt("Campagne1", -1), r.campagne == -1 ? 0 : r.campagne) << at;
        EXPECT_EQ(SolidPlayerPrefs::GetInt("DerniereBatailleJoueeCampagne1", -1), r.derniere) << at;
        // A new campaign's best level 13, lowered by the save to the hero's level.
        EXPECT_EQ(SolidPlayerPrefs::GetInt(kPref + "_MeilleurNiveau", 0), r.levelAfter) << at;
        EXPECT_EQ(Stored(r.levelAfter, "_Personnage_NiveauPersonnage"), r.levelAfter) << at;
        EXPECT_EQ(Stored(r.levelAfter, "_Personnage_Nbr_Pts_Perso"), r.balance) << at;
        // The snapshot keeps one flag per step. This folds them into the number of the step that
        // is set, or 0 when none is.
        const int mvt = Stored(r.levelAfter, "_Personnage_MVT_Steps1") == 1   ? 1
                        : Stored(r.levelAfter, "_Personnage_MVT_Steps2") == 1 ? 2
                                                                              : 0;
        EXPECT_EQ(mvt, r.mvt) << at;
        EXPECT_EQ(Stored(r.levelAfter, "_Personnage_monture"), r.monture) << at;
        const int armure = Stored(r.levelAfter, "_Personnage_Armure_Steps2") == 1   ? 2
                           : Stored(r.levelAfter, "_Personnage_Armure_Steps1") == 1 ? 1
                                                                                    : 0;
        EXPECT_EQ(armure, r.armure) << at;
        EXPECT_EQ(Stored(r.levelAfter, "_Competence1_Step1_Valeur"), r.competence1) << at;
        EXPECT_EQ(Lines(log), r.log) << at;
        engine::DestroyImmediate(hero_->object());
    }
}

TEST_F(DeblocageTest, ASecondCallForTheSameBattleOnlyWritesTheProgressAgain) {
    Deblocage* d = Screen(13);
    EXPECT_EQ(d->ValidationBataille("Campagne1_Bataille_1"), 12);
    // A value battle 1 would not write makes the second write visible: 5 goes back to 2. The hero
    // is now at level 12, not the 13 that battle 1 expects, so his balance stays at -1 instead of
    // falling to -2.
    SolidPlayerPrefs::SetInt("Campagne1", 5);
    engine::LogCapture log;
    EXPECT_EQ(d->ValidationBataille("Campagne1_Bataille_1"), 12);
    EXPECT_EQ(SolidPlayerPrefs::GetInt("Campagne1", 0), 2);
    EXPECT_EQ(hero_->Get_Pts_Dev(), -1);
    EXPECT_FALSE(log.Contains("b1 validée"));
    EXPECT_EQ(Stored(12, "_Personnage_Nbr_Pts_Perso"), -1);
}

TEST_F(DeblocageTest, Battle5GivesAbilityOneOnlyToAHeroWithoutIt) {
    // Receiving the ability costs the point, so the balance is -1 only in the first case. The ids
    // show which rank is held: rank 1 of ability 1 gives 3, rank 2 gives 1, and the 4 comes from
    // the default build.
    struct Case {
        int rank1, rank2;
        int balance;
        std::vector<int> ids;
    } cases[] = {{0, 0, -1, {3, 4}}, {1, 0, 0, {3, 4}}, {0, 1, 0, {1, 4}}};
    for (const Case& c : cases) {
        Deblocage* d = Screen(9);
        hero_->Competence1_Step1_Valeur = c.rank1;
        hero_->Competence1_Step2_Valeur = c.rank2;
        EXPECT_EQ(d->ValidationBataille("Campagne1_Bataille_5"), 8);
        EXPECT_EQ(hero_->Get_Pts_Dev(), c.balance) << c.rank1 << c.rank2;
        EXPECT_EQ(hero_->GetPersonnageCompetencesList(), c.ids) << c.rank1 << c.rank2;
        // The armour drops from 3 to 2 in all three cases, whether or not the ability was given,
        // and this loss pays nothing back.
        EXPECT_FLOAT_EQ(hero_->Get_Personnage_Armure(), 2.0f);
        engine::DestroyImmediate(hero_->object());
    }
}

TEST_F(DeblocageTest, WithoutAHeroTheProgressIsStillWrittenAndTheFaultLogged) {
    // MaGestion_Personnage is left unset. The progress must not depend on it: battle 4 still
    // writes 5, while the returned level is 0.
    Deblocage* d = engine::CreateObject("Victoire")->AddComponent<Deblocage>();
    engine::LogCapture log;
    EXPECT_EQ(d->ValidationBataille("Campagne1_Bataille_4"), 0);
    EXPECT_EQ(SolidPlayerPrefs::GetInt("Campagne1", 0), 5);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

// A new campaign played from battle 1 to 13: the victory screen's hero and unlocking step, then the sheet
// that pays each point back by giving up the first paid step it may.
TEST_F(DeblocageTest, TheWholeCampaignLeavesTheHeroAtLevelOneWithTheStorysChanges) {
    NewHero("NewCampaign")->ResetCampagne1();
    using Change = void (Gestion_Personnage::*)(int);
    using Bound = int (Gestion_Personnage::*)() const;
    // Pairs each paid stat with its bound, where -1 means nothing is left to give up. The order
    // decides which stat pays first: strength covers battles 1 to 4, life 5 to 7, regeneration 8
    // and 9, counters 10 and 11, attacks 12.
    const std::pair<Change, Bound> sheet[] = {
        {&Gestion_Personnage::Changement_Personnage_damage, &Gestion_Personnage::Get_Force_Borne},
        {&Gestion_Personnage::Changement_defaultHPPersonnage, &Gestion_Personnage::Get_HPPersonnage_Borne},
        {&Gestion_Personnage::Changement_Personnage_HPPerTurn, &Gestion_Personnage::Get_Regeneration_Borne},
        {&Gestion_Personnage::Changement_Personnage_counterPerTurn, &Gestion_Personnage::Get_CounterPerTurn_Borne},
        {&Gestion_Personnage::Changement_Personnage_attackPerTurn, &Gestion_Personnage::Get_AttackPerTurn_Borne},
    };
    for (int n = 1; n <= 13; ++n) {
        // Must be written before the hero's first frame, which loads the level this key names. The
        // returned level is stored the same way below, so the sheet's hero opens the snapshot just
        // saved.
        SolidPlayerPrefs::SetInt("NiveauPersonnageFiche", 14 - n);
        Gestion_Personnage* victoire = NewHero("Victoire");
        Deblocage* d = victoire->object()->AddComponent<Deblocage>();
        d->MaGestion_Personnage = victoire;
        Step();
        ASSERT_EQ(victoire->Get_NiveauPersonnage(), 14 - n) << n;
        SolidPlayerPrefs::SetInt("NiveauPersonnageFiche", d->ValidationBataille("Campagne1_Bataille_" + std::to_string(n)));
        engine::DestroyImmediate(victoire->object());

        Gestion_Personnage* fiche = NewHero("Fiche");
        Step();
        while (fiche->Get_Pts_Dev() < 0) {
            const auto it = std::find_if(std::begin(sheet), std::end(sheet),
                                         [&](const auto& s) { return (fiche->*s.second)() != -1; });
            // Has to stop the test here, because the next line dereferences the iterator.
            ASSERT_NE(it, std::end(sheet)) << "nothing left to give up at battle " << n;
            (fiche->*it->first)(-1);
        }
        // Overwrites the snapshot with the repaid balance. The next battle starts from this same
        // level, so without the save the debt would be carried into it.
        fiche->EnregistrementPrefsPersonnage();
        engine::DestroyImmediate(fiche->object());
    }

    EXPECT_EQ(SolidPlayerPrefs::GetInt("Campagne1", 0), 14);
    EXPECT_EQ(SolidPlayerPrefs::GetInt("DerniereBatailleJoueeCampagne1", 0), 13);
    EXPECT_EQ(SolidPlayerPrefs::GetInt(kPref + "_MeilleurNiveau", 0), 1);
    for (int lvl = 13; lvl >= 1; --lvl) EXPECT_EQ(Stored(lvl, "_Personnage_NiveauPersonnage"), lvl);
    Gestion_Personnage* h = NewHero("Final");
    h->ChargementPrefsPersonnage(1);
    // Twelve points were owed and twelve steps paid them: 4 of strength, 3 of life, 2 of
    // regeneration, 2 of counters and 1 of attacks.
    EXPECT_EQ(h->Get_Pts_Dev(), 0);
    EXPECT_EQ(h->MVT_Steps, (std::vector<int>{1, 0}));
    EXPECT_TRUE(h->Get_Personnage_monture());
    EXPECT_EQ(h->Get_Personnage_moveRange(), 6);
    // Battles 5 and 9 each took one armour step, from step 2 to step 1 to none, which leaves the
    // base armour of 1.
    EXPECT_EQ(h->Armure_Steps, (std::vector<int>{0, 0}));
    EXPECT_FLOAT_EQ(h->Get_Personnage_Armure(), 1.0f);
    EXPECT_EQ(h->Get_Personnage_Competences(), (std::vector<int>{1, 0, 1, 0, 0, 0}));
    EXPECT_FLOAT_EQ(h->Get_Personnage_damage(), 3.0f);
    EXPECT_FLOAT_EQ(h->Get_defaultHPPersonnage(), 10.0f);
    EXPECT_FLOAT_EQ(h->Get_Personnage_HPPerTurn(), 0.0f);
    EXPECT_EQ(h->Get_Personnage_counterPerTurn(), 0);
    EXPECT_EQ(h->AttackPerTurn_Steps, (std::vector<int>{1, 0}));
    EXPECT_EQ(h->Get_Personnage_attackPerTurn(), 1);
    // Battle 3's snapshot: on foot.
    h->ChargementPrefsPersonnage(10);
    // Later battles write only lower levels, so level 10 still shows the hero without his mount,
    // at range 3 instead of 6.
    EXPECT_EQ(h->Get_Personnage_moveRange(), 3);
    EXPECT_FALSE(h->Get_Personnage_monture());
}

}  // namespace
}  // namespace hero_test
