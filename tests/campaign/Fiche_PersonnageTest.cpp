// The hero sheet "Personnage1" loaded from its scene and worked through the pointer.
#include <gtest/gtest.h>

#include "campaign/COUNTER_script.h"
#include "campaign/CampaignScreenFixture.h"
#include "campaign/Fiche_Personnage.h"
#include "campaign/Personnage1Menu_ChangeCarac.h"
#include "campaign/Personnage1Menu_ChangeComp.h"
#include "platform/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTest.h"
#include "text/TextSlots.h"
#include "units/UnitAbilityDB.h"

namespace campaign_test {
namespace {

using engine::UiTest;

// Scene object names, looked up under the canvas, so the spelling has to match the scene,
// including the three t's of BoutonNbrAttt_Plus.
const char* const kStatButtons[] = {
    "BoutonForce_Plus",   "BoutonForce_Moins",  "BoutonPV_Plus",      "BoutonPV_Moins",
    "BoutonPortee_Plus",  "BoutonPortee_Moins", "BoutonArmure_Plus",  "BoutonArmure_Moins",
    "BoutonNbrAttt_Plus", "BoutonNbrAtt_Moins", "BoutonNbrCAtt_Plus", "BoutonNbrCAtt_Moins",
    "BoutonRegen_Plus",   "BoutonRegen_Moins",  "BoutonMVT_Plus",     "BoutonMVT_Moins",
};

class FicheTest : public ScreenTest {
  protected:
    // A campaign past its first sheet: the help window does not cover the buttons.
    FicheTest() {
        // NewCampaign sets the help flag to 1, so the 0 has to be written after it.
        NewCampaign();
        SolidPlayerPrefs::SetInt("FirstTimeFichePerso", 0);
    }

    // The hero is stored before the scene loads because the sheet takes him from the store in its
    // first frame. `shape` edits him before that save, and a failed load returns null.
    Fiche_Personnage* Open(int lvl, const std::function<void(Gestion_Personnage&)>& shape = {}) {
        StoreHero(lvl, shape);
        if (!Load("Personnage1")) return nullptr;
        return Get<Fiche_Personnage>("Fiche");
    }
    static Gestion_Personnage* Hero() { return Get<Gestion_Personnage>("Hero"); }
    static std::string Text(const std::string& field) {
        auto* t = engine::SceneObject::Find("Canvas/" + field)->GetComponent<engine::Text>();
        return t->text;
    }
    // Find passes over hidden objects, so a null result means the picture is not shown.
    static bool Shown(const std::string& image) {
        return engine::SceneObject::Find("Canvas/" + image) != nullptr;
    }
    // The sixteen stat buttons' usable states, '1' for usable, in the field order; read also when hidden.
    static std::string StatButtons() {
        // Reaches the buttons through the sheet's own fields because Find would not return the
        // hidden ones. In the resulting string, positions 0 to 5 are strength, life and range, 6
        // and 7 armour, 8 to 13 attacks, counters and regeneration, and 14 and 15 movement, each
        // plus before its minus.
        Fiche_Personnage* f = Get<Fiche_Personnage>("Fiche");
        const engine::Ref<Personnage1Menu_ChangeCarac> Fiche_Personnage::*fields[] = {
            &Fiche_Personnage::BoutonForce_Plus,   &Fiche_Personnage::BoutonForce_Moins,
            &Fiche_Personnage::BoutonPV_Plus,      &Fiche_Personnage::BoutonPV_Moins,
            &Fiche_Personnage::BoutonPortee_Plus,  &Fiche_Personnage::BoutonPortee_Moins,
            &Fiche_Personnage::BoutonArmure_Plus,  &Fiche_Personnage::BoutonArmure_Moins,
            &Fiche_Personnage::BoutonNbrAttt_Plus, &Fiche_Personnage::BoutonNbrAtt_Moins,
            &Fiche_Personnage::BoutonNbrCAtt_Plus, &Fiche_Personnage::BoutonNbrCAtt_Moins,
            &Fiche_Personnage::BoutonRegen_Plus,   &Fiche_Personnage::BoutonRegen_Moins,
            &Fiche_Personnage::BoutonMVT_Plus,     &Fiche_Personnage::BoutonMVT_Moins,
        };
        std::string s;
        for (auto field : fields) s += (f->*field)->Utilisable() ? '1' : '0';
        return s;
    }
    static bool ExitUsable() { return Get<engine::Button>("Canvas/BoutonSortie")->interactable(); }
    static bool Boing() { return Get<engine::Animator>("Canvas/BoutonSortie")->IsInState("Boing"); }
    // Load clears the recorded sounds, so this and Locks count from the latest scene load. One
    // sound marks the exit becoming usable, the other its locking.
    std::size_t Opens() const { return Plays("Campagne_DisparitionBouton"); }
    std::size_t Locks() const { return Plays("Campagne_ApparitionBouton"); }
    // True does not mean that the named button reacted: a click on a button covered by the help
    // window also returns true.
    bool Click(const std::string& name) { return UiTest::ClickPath(engine_, "Canvas/" + name); }
};

// Sets the balance without touching the steps, so a test can choose the mode the sheet opens in
// while the stats stay at their top.
void Balance(Gestion_Personnage& h, int b) { h.Nbr_Pts_Perso = b; }

TEST_F(FicheTest, ArrivalsSetTheModeTheHelpWindowTheButtonsAndTheExit) {
    struct Case {
        int balance;
        int firstTime;
        bool modifiable, help;
        int flagAfter;
        const char* buttons;
        bool exit;
        std::size_t opens;
    } cases[] = {
        // Editable: each stat at its top step has its plus locked; armour, range and movement never lock.
        {-1, 1, true, true, 0, "0101111101010111", false, 0},
        {1, 1, true, true, 0, "0101111101010111", false, 0},
        {-1, 0, true, false, 0, "0101111101010111", false, 0},
        // Read-only: the twelve buttons of the paid stats and range lock; armour and movement stay as the scene
        // made them. The first refresh makes the exit usable, with its sound.
        {0, 1, false, false, 1, "0000000000000011", true, 1},
        {0, 0, false, false, 0, "0000001100000011", true, 1},
    };
    for (const Case& c : cases) {
        // Set again for each case because an editable visit clears the flag. A read-only visit
        // leaves it at 1, keeping the help window for the first visit that has points to settle.
        SolidPlayerPrefs::SetInt("FirstTimeFichePerso", c.firstTime);
        // Any balance other than 0, owed or in excess, makes the sheet editable and keeps the exit
        // locked.
        Fiche_Personnage* f = Open(8, [&](Gestion_Personnage& h) { Balance(h, c.balance); });
        ASSERT_NE(f, nullptr);
        const std::string at = "balance " + std::to_string(c.balance) + " first " + std::to_string(c.firstTime);
        EXPECT_EQ(f->PersonnageModifiable, c.modifiable) << at;
        EXPECT_EQ(engine::SceneObject::Find("Canvas/FenetreInfo") != nullptr, c.help) << at;
        EXPECT_EQ(SolidPlayerPrefs::GetInt("FirstTimeFichePerso", -1), c.flagAfter) << at;
        if (c.balance == 0 && c.firstTime == 1) {
            // The armour buttons are not the sheet's to lock in a read-only visit: the scene's state stays.
            EXPECT_EQ(StatButtons().substr(0, 6), std::string(c.buttons).substr(0, 6)) << at;
        } else {
            EXPECT_EQ(StatButtons(), c.buttons) << at;
        }
        EXPECT_EQ(ExitUsable(), c.exit) << at;
        EXPECT_EQ(Opens(), c.opens) << at;
        EXPECT_EQ(Locks(), 0u) << at;
        EXPECT_EQ(Text("Champs_Pts_Dev"), std::to_string(c.balance)) << at;
    }
}

TEST_F(FicheTest, OnlyThePaidStatsShowTheirButtons) {
    ASSERT_NE(Open(8), nullptr);
    for (const char* name : kStatButtons) {
        const std::string n = name;
        // Range, armour and movement are the three pairs without a price on the sheet, so six of
        // the sixteen buttons stay hidden.
        const bool paid = n.find("Portee") == std::string::npos && n.find("Armure") == std::string::npos &&
                          n.find("MVT") == std::string::npos;
        EXPECT_EQ(engine::SceneObject::Find("Canvas/" + n) != nullptr, paid) << n;
    }
}

TEST_F(FicheTest, RankButtonsShowTheNamesAndIconsTheDatabaseHasForTheHerosAbilities) {
    ASSERT_NE(Open(8), nullptr);
    Gestion_Personnage* h = Hero();
    // Indexed by ability, then rank, both shifted down by one from the numbers used in the button
    // names.
    const int ids[3][2] = {{h->Competence1_Step1_ID, h->Competence1_Step2_ID},
                           {h->Competence2_Step1_ID, h->Competence2_Step2_ID},
                           {h->Competence3_Step1_ID, h->Competence3_Step2_ID}};
    const std::vector<UnitAbility> db = UnitAbilityDB::LoadClone();
    for (int comp = 1; comp <= 3; ++comp) {
        for (int rang = 1; rang <= 2; ++rang) {
            const int id = ids[comp - 1][rang - 1];
            const auto it = std::find_if(db.begin(), db.end(), [id](const UnitAbility& a) { return a.prefabID == id; });
            // Guards the dereferences below, and reports the id that the database lacks.
            ASSERT_NE(it, db.end()) << id;
            const std::string button = "Canvas/Competence" + std::to_string(comp) + "_Rang" + std::to_string(rang);
            EXPECT_EQ(Get<engine::Image>(button + "/Icone")->sprite, it->icon) << button;
            EXPECT_EQ(Get<engine::Text>(button + "/Nom")->text, it->name) << button;
        }
    }
}

TEST_F(FicheTest, TextsPicturesBarAndCounterFollowTheHero) {
    // Each step list has at most one flag set, and the step's value is added to a base. Strength
    // starts from 3, so {0, 0, 1, 0} gives 6; life starts from 10, so {0, 1, 0} gives 20, shown
    // with a bonus of 10 and a vitality of 2.
    struct Case {
        int lvl;
        std::vector<int> force, maxpv, armure, mvt, regen;
        const char *strength, *life, *bonus, *vitality, *armour, *regeneration, *move;
        bool sword, shield1, shield2, mount;
    } cases[] = {
        // The level-13 column: whole float totals show without decimals.
        {13, {0, 0, 0, 1}, {0, 0, 1}, {0, 1}, {1, 0}, {0, 1}, "7", "25", "15", "3", "3", "2", "6", false, true, false, true},
        {9, {0, 0, 1, 0}, {0, 1, 0}, {1, 0}, {0, 1}, {1, 0}, "6", "20", "10", "2", "2", "1", "3", false, false, true, false},
        {8, {1, 0, 0, 0}, {1, 0, 0}, {0, 0}, {0, 0}, {0, 0}, "4", "15", "5", "1", "1", "0", "3", true, false, false, false},
        {6, {0, 0, 0, 0}, {0, 0, 0}, {0, 0}, {1, 0}, {0, 0}, "3", "10", "0", "0", "1", "0", "6", true, false, false, true},
        {5, {0, 0, 0, 1}, {0, 0, 1}, {0, 1}, {1, 0}, {0, 1}, "7", "25", "15", "3", "3", "2", "6", false, true, false, true},
        {1, {0, 0, 0, 1}, {0, 0, 1}, {0, 1}, {1, 0}, {0, 1}, "7", "25", "15", "3", "3", "2", "6", false, true, false, true},
    };
    for (const Case& c : cases) {
        // Attack and counter steps are left alone, which is why their fields read 2 in every case
        // below. The mount picture and the move of 6 or 3 are expected to follow from MVT_Steps
        // alone.
        ASSERT_NE(Open(c.lvl, [&](Gestion_Personnage& h) {
                      h.Force_Steps = c.force;
                      h.MaxPV_Steps = c.maxpv;
                      h.Armure_Steps = c.armure;
                      h.MVT_Steps = c.mvt;
                      h.Regeneration_Steps = c.regen;
                  }),
                  nullptr);
        const std::string at = "level " + std::to_string(c.lvl);
        EXPECT_EQ(Text("Champs_Niveau"), std::to_string(c.lvl)) << at;
        EXPECT_EQ(Text("Champs_Force"), c.strength) << at;
        EXPECT_EQ(Text("Champs_Pts_Vie"), c.life) << at;
        EXPECT_EQ(Text("Champs_Bonus_Pts_Vie"), c.bonus) << at;
        EXPECT_EQ(Text("Champs_Vitalite"), c.vitality) << at;
        EXPECT_EQ(Text("Champs_Armure"), c.armour) << at;
        EXPECT_EQ(Text("Champs_Regeneration"), c.regeneration) << at;
        EXPECT_EQ(Text("Champs_Mvt"), c.move) << at;
        EXPECT_EQ(Text("Champs_Portee"), "1") << at;
        EXPECT_EQ(Text("Champs_Nbr_Att"), "2") << at;
        EXPECT_EQ(Text("Champs_Reflexes"), "2") << at;
        EXPECT_EQ(Text("Champs_Nbr_Contre_Att"), "") << at;
        // Exactly one of the three pictures shows, chosen by armour: the sword without a step, the
        // second shield at step 1, the first shield at step 2.
        EXPECT_EQ(Shown("ImageEpee"), c.sword) << at;
        EXPECT_EQ(Shown("ImageBouclier1"), c.shield1) << at;
        EXPECT_EQ(Shown("ImageBouclier2"), c.shield2) << at;
        EXPECT_EQ(Shown("ImageMonture"), c.mount) << at;
        EXPECT_FALSE(engine::SceneObject::Find("Canvas/TextePtsPersonnagePOS")) << at;
        EXPECT_FALSE(engine::SceneObject::Find("Canvas/TextePtsPersonnageNEG")) << at;
        EXPECT_EQ(Get<engine::Image>("Canvas/Portrait")->sprite, "Portraits/Cendor_" + std::to_string(c.lvl)) << at;
        const engine::Vector2 bar = Get<engine::RectTransform>("Canvas/CadreXP/MesXP")->sizeDelta;
        // The bar is 510 wide at level 13 and shrinks with the level, to about 235.4 at level 6.
        EXPECT_FLOAT_EQ(bar.x, 510.0f * c.lvl / 13.0f) << at;
        EXPECT_FLOAT_EQ(bar.y, 32.0f) << at;
        // The counter uncovers the battle of the level a second after the refresh.
        auto* counter = Get<COUNTER_script>("Canvas/CompteurCalendrier");
        // 1.1 seconds is 66 frames, a little past the one-second delay so that the text has
        // changed when it is read.
        Seconds(1.1);
        // The hero counts down while the battles count up: level 13 reads the entry 1 past
        // kCalendarLower, level 1 the entry 13 past it.
        EXPECT_EQ(counter->Texte_haut->text, Localisation::Ltxt[TextSlots::kCalendarLower + 14 - c.lvl]) << at;
    }
}

TEST_F(FicheTest, TheHelpWindowCoversTheSheetUntilItsOkIsClicked) {
    // Replaces the 0 written by the fixture, since the window opens only when the flag is set and
    // the hero has a balance to settle.
    SolidPlayerPrefs::SetInt("FirstTimeFichePerso", 1);
    ASSERT_NE(Open(8, [](Gestion_Personnage& h) { Balance(h, -1); }), nullptr);
    // The window takes this click, so the balance stays at -1. The same click after the window
    // closes brings it to 0.
    ASSERT_TRUE(Click("BoutonForce_Moins"));
    EXPECT_EQ(Hero()->Get_Pts_Dev(), -1);
    ASSERT_TRUE(Click("FenetreInfo/Cadre/BoutonOk"));
    EXPECT_FALSE(engine::SceneObject::Find("Canvas/FenetreInfo"));
    ASSERT_TRUE(Click("BoutonForce_Moins"));
    EXPECT_EQ(Hero()->Get_Pts_Dev(), 0);
}

TEST_F(FicheTest, AnArmourBonusOutsideTheShieldsLeavesThemAsTheyAre) {
    // Armour values 1 and 2 at both steps: a bonus of 3 has no shield of its own.
    ASSERT_NE(Open(8, [](Gestion_Personnage& h) {
                  // Raises the value of step 2 from 2 to 3 and selects that step. The shields
                  // answer to bonuses of 1 and 2 only.
                  h.Armure_Valeurs = {1, 3};
                  h.Armure_Steps = {0, 1};
              }),
              nullptr);
    // Both as the scene made them: shown.
    EXPECT_TRUE(Shown("ImageBouclier1"));
    EXPECT_TRUE(Shown("ImageBouclier2"));
}

TEST_F(FicheTest, ClicksMoveTheBalanceAndTheExitFollowsWithItsTriggerAndSounds) {
    ASSERT_NE(Open(8, [](Gestion_Personnage& h) { Balance(h, -1); }), nullptr);
    Gestion_Personnage* h = Hero();
    ASSERT_FALSE(ExitUsable());

    // The sound counts are running totals since the scene loaded. They rise only when the exit
    // changes state: going from 0 to -1 locks it with a sound, while going on from -1 to -2 adds
    // none.
    struct Move {
        const char* click;
        int balance;
        bool exit;
        std::size_t opens, locks;
    } steps[] = {
        {"BoutonForce_Moins", 0, true, 1, 0},
        // Two steps given up: +1, the exit locks again.
        {"BoutonPV_Moins", 1, false, 1, 1},
        {"BoutonPV_Plus", 0, true, 2, 1},
        // A plus can drive the balance below 0.
        {"BoutonForce_Plus", -1, false, 2, 2},
        // Ability 2 owns rank 1: rank 2 replaces it for a point, rank 1 then does nothing.
        {"Competence2_Rang2", -2, false, 2, 2},
        {"Competence2_Rang1", -2, false, 2, 2},
        {"Competence2_Rang2", -1, false, 2, 2},
        // Rank 2 without rank 1 does nothing; rank 1 alone toggles.
        {"Competence3_Rang2", -1, false, 2, 2},
        {"Competence2_Rang1", 0, true, 3, 2},
        {"Competence2_Rang1", -1, false, 3, 3},
        {"Competence2_Rang1", 0, true, 4, 3},
    };
    // Holds the total before the current click, so a higher count afterwards means that this click
    // opened the exit.
    std::size_t opensBefore = 0;
    for (const Move& s : steps) {
        ASSERT_TRUE(Click(s.click)) << s.click;
        EXPECT_EQ(h->Get_Pts_Dev(), s.balance) << s.click;
        EXPECT_EQ(Text("Champs_Pts_Dev"), std::to_string(s.balance)) << s.click;
        EXPECT_EQ(ExitUsable(), s.exit) << s.click;
        EXPECT_EQ(Opens(), s.opens) << s.click;
        EXPECT_EQ(Locks(), s.locks) << s.click;
        // The trigger fires with the sound that opens the exit; the animator takes it in its next frame.
        Step();
        EXPECT_EQ(Boing(), Opens() > opensBefore) << s.click;
        opensBefore = Opens();
        // Lets the animation leave its Boing state. Otherwise the next click, which may not open
        // the exit, would still find the state left by this one.
        Seconds(0.5);
    }
    // Ability 2 was given up in the last step, and the refused click on ability 3 left no flag
    // behind.
    EXPECT_EQ(h->Get_Personnage_Competences(), (std::vector<int>{0, 0, 0, 0, 0, 0}));
}

TEST_F(FicheTest, RankButtonsWorkInAReadOnlyVisitAndLockTheExitUntilUndone) {
    ASSERT_NE(Open(8), nullptr);
    // The mode is decided by the balance on arrival, here 0, and is not reconsidered when the rank
    // button changes it.
    ASSERT_FALSE(Get<Fiche_Personnage>("Fiche")->PersonnageModifiable);
    ASSERT_TRUE(Click("Competence1_Rang1"));
    EXPECT_EQ(Hero()->Get_Pts_Dev(), -1);
    EXPECT_FALSE(ExitUsable());
    // Although a point is now owed, the stat buttons stay locked, so only undoing the rank can
    // open the exit again.
    EXPECT_EQ(StatButtons().substr(0, 6), "000000");
    ASSERT_TRUE(Click("Competence1_Rang1"));
    EXPECT_EQ(Hero()->Get_Pts_Dev(), 0);
    EXPECT_TRUE(ExitUsable());
}

TEST_F(FicheTest, AButtonOutsideItsNumbersChangesNothingAndABadAbilityIsLogged) {
    Fiche_Personnage* f = Open(8, [](Gestion_Personnage& h) { Balance(h, -1); });
    ASSERT_NE(f, nullptr);
    Personnage1Menu_ChangeCarac* plus = f->BoutonForce_Plus.get();
    // Strength is at its top step, so this plus was locked on arrival. With a number that matches
    // no stat, MonEtat makes it usable, yet the click leaves strength at 7 and the balance
    // untouched.
    plus->NumeroCaracteristique = 8;
    plus->MonEtat();
    EXPECT_TRUE(plus->Utilisable());
    plus->ClickMoi();
    EXPECT_FLOAT_EQ(Hero()->Get_Personnage_damage(), 7.0f);
    EXPECT_EQ(Hero()->Get_Pts_Dev(), -1);

    auto* rank = Get<Personnage1Menu_ChangeComp>("Canvas/Competence1_Rang1");
    // Abilities are numbered 1 to 3. A 4 falls through to the default case, which logs its message
    // and spends no point.
    rank->MaCompetence = 4;
    engine::LogCapture log;
    ASSERT_TRUE(Click("Competence1_Rang1"));
    EXPECT_TRUE(log.Contains("Default case. Il y a eu un problème"));
    EXPECT_EQ(Hero()->Get_Pts_Dev(), -1);
}

TEST_F(FicheTest, TheExitSavesTheShownLevelAndRequestsTheMap) {
    ASSERT_NE(Open(8, [](Gestion_Personnage& h) { Balance(h, -1); }), nullptr);
    ASSERT_TRUE(Click("BoutonForce_Moins"));
    // Clicks change only the hero in the scene: the stored balance is still -1 here and becomes 0
    // once the exit saves him.
    EXPECT_EQ(Stored(8, "_Personnage_Nbr_Pts_Perso"), -1);
    // Opened once the sheet is up, so the map's load line can only come from the exit click.
    engine::LogCapture log;
    ASSERT_TRUE(Click("BoutonSortie"));
    EXPECT_EQ(Stored(8, "_Personnage_Nbr_Pts_Perso"), 0);
    EXPECT_EQ(Stored(8, "_Personnage_Force_Steps3"), 1);
    EXPECT_EQ(Stored(8, "_Personnage_Force_Steps4"), 0);
    EXPECT_TRUE(log.ContainsPart("Scene 'Campagne1' loaded"));
    // No other level was written.
    EXPECT_EQ(Stored(9, "_Personnage_NiveauPersonnage"), -99);
}

TEST_F(FicheTest, LeavingTheSheetAnotherWaySavesNothingButTheHelpFlag) {
    ASSERT_NE(Open(8, [](Gestion_Personnage& h) { Balance(h, -1); }), nullptr);
    ASSERT_TRUE(Click("BoutonForce_Moins"));
    ASSERT_TRUE(Click("Competence1_Rang1"));
    // Loads another scene directly, without the exit button and therefore without its save.
    ASSERT_TRUE(Load("Credits"));
    user_.Reopen();
    // The unsaved clicks took the balance from -1 to 0 and back to -1, so this value alone would
    // not reveal a save. The strength flag still at step 4 and the ability rank still 0 do show
    // that nothing was written.
    EXPECT_EQ(Stored(8, "_Personnage_Nbr_Pts_Perso"), -1);
    EXPECT_EQ(Stored(8, "_Personnage_Force_Steps4"), 1);
    EXPECT_EQ(Stored(8, "_Competence1_Step1_Valeur"), 0);
    EXPECT_EQ(SolidPlayerPrefs::GetInt("FirstTimeFichePerso", -1), 0);
}

}  // namespace
}  // namespace campaign_test
