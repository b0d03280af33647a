// The skirmish settings screen on its scene, clicked as a player clicks it: the mode, the choices and the
// budget amount, the game's draws, the series keys on the way to the shop, resuming a stored series, the
// one settings object across scenes, the loading scene and the cancel button.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/GameComponents.h"
#include "foundation/Localisation.h"
#include "foundation/SolidPlayerPrefs.h"
#include "modes/Script_ParametresModeFree.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTest.h"
#include "support/LogLines.h"
#include "support/ScopedUserData.h"

namespace {

using namespace norvane;
using Prefs = SolidPlayerPrefs;
using engine::UiTest;

// The shop-button test walks this list to show that a single battle writes no series. A key added
// to the stored series belongs here too, or a stray write of it would go unnoticed.
const char* const kSeriesKeys[] = {"BattleMode_Classic_Nbr",        "BattleMode_Classic_Difficulte",
                                   "BattleMode_Classic_Numero",     "BattleMode_Classic_biome",
                                   "BattleMode_Classic_visibilite", "BattleMode_Classic_race",
                                   "BattleMode_Classic_ennemi",     "BattleMode_Classic_niveau",
                                   "BattleMode_Classic_budget"};

// Members are destroyed in reverse order of declaration and after the destructor's body, so the
// settings object goes first, then engine_, and user_ last.
class SkirmishSettingsTest : public ::testing::Test {
  protected:
    SkirmishSettingsTest() {
        RegisterGameComponents();
        Prefs::SetString("Langue", "english");
        Localisation::ChargementLangue();
    }
    // The settings object outlives scene loads, so unloading a scene does not remove it and it has
    // to be destroyed by name. It may already be gone, for instance after a visit to the main
    // menu, hence the null check.
    ~SkirmishSettingsTest() override {
        if (auto* o = engine::SceneObject::Find("ParametresModeFree")) engine::DestroyImmediate(o);
    }

    // Returns null when the scene does not load, which is why each caller asserts on the result
    // first. A settings object that is already alive is not replaced: opening again returns the
    // old one with its choices, so a test that wants a fresh screen destroys it beforehand.
    Script_ParametresModeFree* Open() {
        if (!engine_.scenes().LoadNow("Mode_Free_Parametres")) return nullptr;
        UiTest::Frames(engine_, 2);
        return Script_ParametresModeFree::Find();
    }
    // Paths given here are relative to the canvas, while Text, Usable and Active take the full
    // path including "Canvas/".
    bool Click(const std::string& path) { return UiTest::ClickPath(engine_, "Canvas/" + path); }
    static std::string Text(const std::string& path) {
        auto* o = engine::SceneObject::Find(path);
        return o ? o->GetComponent<engine::Text>()->text : "<none>";
    }
    // False can also mean that nothing was found at the path, so a refusal says most when the same
    // path is expected to be usable elsewhere.
    static bool Usable(const std::string& path) {
        auto* o = engine::SceneObject::Find(path);
        return o && o->GetComponent<engine::Button>()->interactable();
    }
    // Asks for activity in the hierarchy, so an object under a hidden parent counts as inactive
    // even if its own flag is set.
    static bool Active(const std::string& path) {
        auto* o = engine::SceneObject::Find(path);
        return o && o->activeInHierarchy();
    }
    // The indices of a row's buttons that cannot be pressed, as digits.
    static std::string Chosen(const Script_ParametresModeFree::Boutons& row) {
        // A row marks its choice by making that button unpressable. With button 2 chosen the
        // result is "2", with nothing chosen it is empty, and two marked buttons would show up as
        // two digits.
        std::string out;
        for (std::size_t i = 0; i < row.size(); ++i)
            if (!row[i]->interactable()) out += std::to_string(i);
        return out;
    }

    testing_support::ScopedUserData user_;
    engine::Engine engine_;
};

TEST_F(SkirmishSettingsTest, AFreshObjectShowsNoModeUntilAModeButton) {
    Script_ParametresModeFree* p = Open();
    ASSERT_NE(p, nullptr);
    // Mode 1 is the state before any choice; Classic is 2 and Defence is 3.
    EXPECT_EQ(p->mode, 1);
    // The mode's colour sits at index mode - 1: entry 0 here, entry 1 after the Classic button and
    // entry 2 after the Defence button.
    EXPECT_EQ(p->ListeColorisables[0]->color, p->ListeCouleurModes[0]);
    EXPECT_EQ(Chosen(p->ListeBiomes), "");
    EXPECT_EQ(Chosen(p->Listebudgets), "");
    EXPECT_FALSE(p->SpriteObject->activeSelf());
    EXPECT_EQ(Text("Canvas/Montant/Valeur"), "?");
    EXPECT_FALSE(Active("Canvas/DialogueSuite"));
    // No mode, no shop: the button cannot be pressed, and the call does nothing.
    EXPECT_FALSE(Usable("Canvas/Bouton_Boutique"));
    EXPECT_FALSE(Usable("Canvas/Bouton_Stats"));
    // Calling the method directly goes round the disabled button, so this exercises the method's
    // own check on the mode.
    p->ClickMoiBoutique();
    EXPECT_FALSE(Prefs::HasKey("BattleMode_Classic_Nbr"));

    ASSERT_TRUE(Click("Bouton_Classic"));
    EXPECT_EQ(p->mode, 2);
    EXPECT_EQ(p->ListeColorisables[1]->color, p->ListeCouleurModes[1]);
    EXPECT_TRUE(Usable("Canvas/Bouton_Boutique"));
    // The defaults: the game's battlefield, one battle, medium, clear, human against orc, lower, low.
    EXPECT_EQ(Chosen(p->ListeBiomes), "0");
    EXPECT_EQ(Chosen(p->Listenbrs), "1");
    EXPECT_EQ(Chosen(p->ListeDifficultes), "2");
    EXPECT_EQ(Chosen(p->Listeennemis), "2");
    // The budget row shows its choice by a marker laid over the button, so the position is
    // compared instead of using Chosen.
    EXPECT_EQ(p->Selectronbudget->anchoredPosition,
              p->Listebudgets[1]->object()->GetComponent<engine::RectTransform>()->anchoredPosition);
    // Classic, lower level and low budget give the first entry of the amount table in the next
    // test.
    EXPECT_EQ(Text("Canvas/Montant/Valeur"), "15");
    EXPECT_TRUE(Active("Canvas/Reglages/ZoneNbr"));

    // Three battles are chosen first because the default is already one. Without this click, the
    // count of one expected under Defence would not show that changing mode resets it.
    ASSERT_TRUE(Click("Reglages/ZoneNbr/Ligne_Listenbrs/Listenbrs_3"));
    ASSERT_TRUE(Click("Bouton_Defence"));
    EXPECT_EQ(p->nbr, 1);
    EXPECT_FALSE(Active("Canvas/Reglages/ZoneNbr"));
    EXPECT_EQ(p->ListeColorisables[0]->color, p->ListeCouleurModes[2]);
}

TEST_F(SkirmishSettingsTest, TheAmountFollowsTheTableForEveryLevelAndBudget) {
    // Indexed by mode - 2, level - 1 and budget - 1. Defence at the upper level with the high
    // budget is table[1][1][2], which is 60.
    const int table[2][2][3] = {{{15, 24, 44}, {26, 42, 72}}, {{24, 32, 38}, {36, 48, 60}}};
    Script_ParametresModeFree* p = Open();
    ASSERT_NE(p, nullptr);
    for (int mode : {2, 3}) {
        ASSERT_TRUE(Click(mode == 2 ? "Bouton_Classic" : "Bouton_Defence"));
        for (int niveau = 1; niveau <= 2; ++niveau)
            for (int budget = 1; budget <= 3; ++budget) {
                // Button 0 of each row leaves the choice to the game, so the button number equals
                // the setting's value and the loops start at 1.
                ASSERT_TRUE(Click("Reglages/Ligne_Listeniveaus/Listeniveaus_" + std::to_string(niveau)));
                ASSERT_TRUE(Click("Reglages/Ligne_Listebudgets/Listebudgets_" + std::to_string(budget)));
                const int expected = table[mode - 2][niveau - 1][budget - 1];
                EXPECT_EQ(p->GetBudget(), expected) << mode << niveau << budget;
                EXPECT_EQ(Text("Canvas/Montant/Valeur"), std::to_string(expected));
            }
        // Left to the game: no amount yet, and no budget outside the table.
        ASSERT_TRUE(Click("Reglages/Ligne_Listebudgets/Listebudgets_0"));
        EXPECT_EQ(Text("Canvas/Montant/Valeur"), "?");
        EXPECT_EQ(p->GetBudget(), 0);
        // The budget is made definite again before the level is left open, so each of the two is
        // shown to hide the amount on its own.
        ASSERT_TRUE(Click("Reglages/Ligne_Listebudgets/Listebudgets_2"));
        ASSERT_TRUE(Click("Reglages/Ligne_Listeniveaus/Listeniveaus_0"));
        EXPECT_EQ(Text("Canvas/Montant/Valeur"), "?");
        EXPECT_EQ(p->GetBudget(), 0);
    }
}

TEST_F(SkirmishSettingsTest, TheShopButtonDrawsWhatIsLeftAndWritesTheSeries) {
    struct Case {
        const char* name;
        const char* mode;
        const char* nbr;  // a button of the row, or null to leave the default
        bool storedSeries;
        // A value of -1 means that the count is drawn by the game, so the expectation has to be
        // worked out after the click.
        int expectNbr;
        bool expectSeriesKeys;
    };
    const Case cases[] = {
        {"Classic, one battle", "Bouton_Classic", "Listenbrs_1", false, 0, false},
        {"Classic, three battles", "Bouton_Classic", "Listenbrs_3", false, 3, true},
        {"Classic, the game's count", "Bouton_Classic", "Listenbrs_0", false, -1, false},
        {"Defence over a stored series", "Bouton_Defence", nullptr, true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Keys written by the previous case would make the HasKey checks below meaningless.
        Prefs::DeleteAll();
        Script_ParametresModeFree* p = Open();
        ASSERT_NE(p, nullptr);
        if (c.storedSeries) {
            // Stored after the screen opened, so the Defence player never saw the dialogue.
            Prefs::SetInt("BattleMode_Classic_Nbr", 3);
            Prefs::SetInt("BattleMode_Classic_biome", 2);
        }
        ASSERT_TRUE(Click(c.mode));
        if (c.nbr) {
            ASSERT_TRUE(Click(std::string("Reglages/ZoneNbr/Ligne_Listenbrs/") + c.nbr));
        }
        // Battlefield and difficulty are both handed to the game, so the shop button has something
        // left to draw in each case.
        ASSERT_TRUE(Click("Reglages/Ligne_ListeBiomes/ListeBiomes_0"));
        ASSERT_TRUE(Click("Reglages/Ligne_ListeDifficultes/ListeDifficultes_0"));
        testing_support::LogLines log;
        ASSERT_TRUE(Click("Bouton_Boutique"));
        EXPECT_EQ(log.Count("Scene 'Mode_Free_Boutique'"), 1);
        // Drawn battlefields start at 1 and drawn difficulties at -1, so these bounds show that
        // neither setting is still undecided when the shop opens.
        EXPECT_GE(p->biome, 1);
        EXPECT_GE(p->difficulte, -1);
        // For a drawn count the object's own value decides: a draw of 3 must be stored as 3, while
        // a draw of 1 is no series and must be stored as 0.
        const int nbr = c.expectNbr >= 0 ? c.expectNbr : (p->nbr >= 2 ? p->nbr : 0);
        // The fallback -9 is no legal value, so a key that was not written fails the comparison
        // instead of passing as 0.
        EXPECT_EQ(Prefs::GetInt("BattleMode_Classic_Nbr", -9), nbr);
        if (c.expectSeriesKeys || nbr >= 2) {
            // A new series starts at battle 1, and the remaining keys must hold the values after
            // the draw, not the undecided ones that were clicked.
            EXPECT_EQ(Prefs::GetInt("BattleMode_Classic_Numero", -9), 1);
            EXPECT_EQ(Prefs::GetInt("BattleMode_Classic_biome", -9), p->biome);
            EXPECT_EQ(Prefs::GetInt("BattleMode_Classic_Difficulte", -9), p->difficulte);
            EXPECT_EQ(Prefs::GetInt("BattleMode_Classic_budget", -9), p->budget);
        } else {
            for (const char* key : kSeriesKeys) {
                const std::string k = key;
                // Two keys are exempt. The count is written in each case, with 0 standing for no
                // series, and the battlefield key was planted by the Defence case itself.
                if (k != "BattleMode_Classic_Nbr" && !(c.storedSeries && k == "BattleMode_Classic_biome")) {
                    EXPECT_FALSE(Prefs::HasKey(key)) << key;
                }
            }
        }
        // The object would otherwise survive into the next case, and Open would hand back its old
        // mode and choices.
        engine::DestroyImmediate(p->object());
    }
}

TEST_F(SkirmishSettingsTest, AStoredSeriesIsOfferedWhileBattlesRemain) {
    // A series at its second battle of three, with the enemy and the level missing.
    Prefs::SetInt("BattleMode_Classic_Nbr", 3);
    // Battle 2 of 3 is still to be played, which is what makes the screen offer the series.
    Prefs::SetInt("BattleMode_Classic_Numero", 2);
    Prefs::SetInt("BattleMode_Classic_Difficulte", 1);
    Prefs::SetInt("BattleMode_Classic_biome", 3);
    Prefs::SetInt("BattleMode_Classic_visibilite", 2);
    Prefs::SetInt("BattleMode_Classic_race", 2);
    Prefs::SetInt("BattleMode_Classic_budget", 9);  // out of range
    Script_ParametresModeFree* p = Open();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(Active("Canvas/DialogueSuite"));
    // Capturing starts once the screen is up, so the counts below belong to the OK button: that is
    // when the bad budget is reported and the shop is loaded.
    testing_support::LogLines log;
    ASSERT_TRUE(Click("DialogueSuite/Bouton_DialogueSuite_Ok"));
    EXPECT_EQ(p->mode, 2);
    EXPECT_EQ(p->nbr, 3);
    EXPECT_EQ(p->numero, 2);
    EXPECT_EQ(p->difficulte, 1);
    EXPECT_EQ(p->biome, 3);
    EXPECT_EQ(p->visibilite, 2);
    EXPECT_EQ(p->race, 2);
    // Drawn: a shop needs every setting.
    EXPECT_GE(p->ennemi, 1);
    EXPECT_LE(p->ennemi, 2);
    EXPECT_GE(p->niveau, 1);
    EXPECT_LE(p->niveau, 2);
    EXPECT_GE(p->budget, 1);
    EXPECT_LE(p->budget, 3);
    EXPECT_EQ(log.Count("stored budget 9"), 1);
    EXPECT_EQ(log.Count("Scene 'Mode_Free_Boutique'"), 1);
}

TEST_F(SkirmishSettingsTest, CancelKeepsTheSeriesAndAFinishedSeriesIsNotOffered) {
    Prefs::SetInt("BattleMode_Classic_Nbr", 2);
    // The number equals the count, the last value at which a battle remains, so the dialogue must
    // still appear.
    Prefs::SetInt("BattleMode_Classic_Numero", 2);
    Script_ParametresModeFree* p = Open();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(Active("Canvas/DialogueSuite"));
    ASSERT_TRUE(Click("DialogueSuite/Bouton_DialogueSuite_Cancel"));
    EXPECT_FALSE(Active("Canvas/DialogueSuite"));
    EXPECT_EQ(Prefs::GetInt("BattleMode_Classic_Nbr", 0), 2);
    EXPECT_EQ(Prefs::GetInt("BattleMode_Classic_Numero", 0), 2);
    engine::DestroyImmediate(p->object());

    // The last battle's statistics left the keys one past the series.
    Prefs::SetInt("BattleMode_Classic_Numero", 3);
    p = Open();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(Active("Canvas/DialogueSuite"));
    // Opening the screen is enough to clear a finished series: 3 is past 2, so both keys are put
    // back to 0 without a click.
    EXPECT_EQ(Prefs::GetInt("BattleMode_Classic_Nbr", -9), 0);
    EXPECT_EQ(Prefs::GetInt("BattleMode_Classic_Numero", -9), 0);
}

TEST_F(SkirmishSettingsTest, TheGameDrawsEveryValueInOrder) {
    Script_ParametresModeFree* p = Open();
    ASSERT_NE(p, nullptr);
    // The count of battles is drawn in Classic only, so the mode is set first. It is also set
    // before the seed, so that nothing it does can shift the sequence.
    p->Affiche_Mode(2);
    // One draw per setting, in order, with exclusive upper bounds.
    engine::Random::InitState(1234);
    // The same seed is used twice, once for these reference draws and once for RandomParam. An
    // added, dropped or reordered draw inside RandomParam shifts the sequence for the settings
    // after it.
    int expected[8];
    expected[0] = engine::Random::Range(1, 4);
    expected[1] = engine::Random::Range(1, 4);
    expected[2] = engine::Random::Range(-1, 2);
    // Entries 3 to 6 are visibility, race, enemy and level, each drawn as 1 or 2.
    for (int i = 3; i < 7; ++i) expected[i] = engine::Random::Range(1, 3);
    expected[7] = engine::Random::Range(1, 4);
    engine::Random::InitState(1234);
    p->RandomParam();
    // The order of this array must match the order of the draws above, since the two are compared
    // index by index.
    const int got[8] = {p->biome, p->nbr, p->difficulte, p->visibilite, p->race, p->ennemi, p->niveau, p->budget};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(got[i], expected[i]) << i;

    std::set<int> seen[8];
    // Each round must redraw settings that already have a value. The sequence continues from the
    // fixed seed, so the outcome is repeatable, and 300 rounds leave ample room for three values
    // to turn up.
    for (int n = 0; n < 300; ++n) {
        p->RandomParam();
        const int v[8] = {p->biome, p->nbr, p->difficulte, p->visibilite, p->race, p->ennemi, p->niveau, p->budget};
        for (int i = 0; i < 8; ++i) seen[i].insert(v[i]);
    }
    // Comparing whole sets checks both sides at once: no value outside the range appears, and each
    // value inside it can be reached.
    const std::set<int> all[8] = {{1, 2, 3}, {1, 2, 3}, {-1, 0, 1}, {1, 2}, {1, 2}, {1, 2}, {1, 2}, {1, 2, 3}};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(seen[i], all[i]) << i;

    // Defence draws no count of battles.
    p->Affiche_Mode(3);
    p->RandomParam();
    EXPECT_EQ(p->nbr, 1);
}

TEST_F(SkirmishSettingsTest, AnIndexOutsideAListChangesNothing) {
    Script_ParametresModeFree* p = Open();
    ASSERT_NE(p, nullptr);
    p->Affiche_Mode(2);
    testing_support::LogLines log(engine::LogLevel::Warning);
    p->Suivi_visibilite(5);
    // Difficulties run from -1 to 1, so the value 2 is one past the top, although the row does
    // have a button 2 and that one is the default.
    p->Suivi_Difficulte(2);
    EXPECT_EQ(Chosen(p->Listevisibilites), "1");
    EXPECT_EQ(Chosen(p->ListeDifficultes), "2");
    EXPECT_EQ(log.Count("outside its list"), 2);
    p->Affiche_Mode(7);
    EXPECT_EQ(log.Count("no colour for mode 7"), 1);
}

TEST_F(SkirmishSettingsTest, TheBestBadgeOfTheMode) {
    // A stored 0 counts as not earned, the same as a missing key.
    Prefs::SetInt("StatMode_2_Badge1", 0);
    Prefs::SetInt("StatMode_2_Badge2", 1);
    Prefs::SetInt("StatMode_2_Badge3", 1);
    Script_ParametresModeFree* p = Open();
    ASSERT_NE(p, nullptr);
    // The Classic badges are already stored, but with no mode chosen there is none to show.
    EXPECT_EQ(p->MeilleurBadge(), "");
    ASSERT_TRUE(Click("Bouton_Classic"));
    // Badges 2 and 3 are both held and rank 2 is returned, so the lower number is the better
    // badge.
    EXPECT_EQ(p->MeilleurBadge(), p->BadgeRank2Classic);
    EXPECT_EQ(p->SpriteBadge->sprite, p->BadgeRank2Classic);
    EXPECT_TRUE(p->SpriteObject->activeSelf());
    // Defence has no badges stored, so the picture shown for Classic must be hidden again when the
    // mode changes.
    ASSERT_TRUE(Click("Bouton_Defence"));
    EXPECT_EQ(p->MeilleurBadge(), "");
    EXPECT_FALSE(p->SpriteObject->activeSelf());
}

TEST_F(SkirmishSettingsTest, OneSettingsObjectLivesAcrossScenes) {
    Script_ParametresModeFree* p = Open();
    ASSERT_NE(p, nullptr);
    // Mode 3 serves as a mark: a newly made object would show mode 1, so the last check can tell
    // the old object from a replacement.
    p->Affiche_Mode(3);
    ASSERT_TRUE(engine_.scenes().LoadNow("Mode_Free_Parametres"));
    UiTest::Frames(engine_, 2);
    EXPECT_EQ(engine::FindObjectsOfType<Script_ParametresModeFree>().size(), 1u);
    EXPECT_EQ(Script_ParametresModeFree::Find(), p);
    EXPECT_EQ(p->mode, 3);
}

TEST_F(SkirmishSettingsTest, TheLoadingSceneGoesOnToTheBattleOrBackToTheMenu) {
    struct Case {
        const char* name;
        bool settings;
        const char* scene;
        const char* expected;
        // Several cases end in the main menu, and the number of logged errors tells them apart.
        // Having no settings is a quiet return, while a scene name that cannot be used is reported
        // once.
        int errors;
    };
    const Case cases[] = {
        {"a scene", true, "Mode_Free_Parametres", "Mode_Free_Parametres", 0},
        {"no settings", false, "", "MainMenu", 0},
        {"no such scene", true, "BatailleMode_199", "MainMenu", 1},
        {"no scene named", true, "", "MainMenu", 1},
        {"a path", true, "../scenes/MainMenu", "MainMenu", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.settings) {
            Script_ParametresModeFree* p = Open();
            ASSERT_NE(p, nullptr);
            // This is the field the shop fills in before loading starts. Any existing scene will
            // do for the good case, so the settings screen is used as the destination.
            p->SceneBataille = c.scene;
        }
        testing_support::LogLines log(engine::LogLevel::Error);
        ASSERT_TRUE(engine_.scenes().LoadNow("Mode_Free_Chargement"));
        UiTest::Frames(engine_, 2);
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), c.expected);
        EXPECT_EQ(log.Count("Skirmish loading"), c.errors);
        // The main menu discards the settings itself, so the object may be gone already. Where it
        // remains, removing it keeps the case without settings free of the previous one.
        if (auto* o = engine::SceneObject::Find("ParametresModeFree")) engine::DestroyImmediate(o);
    }
}

TEST_F(SkirmishSettingsTest, TheCancelButtonClosesTheSeriesAndTheMenuLeadsHere) {
    Prefs::SetInt("BattleMode_Classic_Nbr", 3);
    Prefs::SetInt("BattleMode_Classic_Numero", 2);
    ASSERT_NE(Open(), nullptr);
    // Cancelling the dialogue leaves the stored series as it was, so the count of 0 checked below
    // comes from the menu button.
    ASSERT_TRUE(Click("DialogueSuite/Bouton_DialogueSuite_Cancel"));
    ASSERT_TRUE(Click("Bouton_Menu"));
    UiTest::Frames(engine_, 2);
    EXPECT_EQ(Prefs::GetInt("BattleMode_Classic_Nbr", -9), 0);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "MainMenu");
    // The main menu threw the settings away, and its "Game Modes" button opens a fresh screen.
    EXPECT_EQ(Script_ParametresModeFree::Find(), nullptr);
    EXPECT_EQ(Text("Canvas/Button_ModeFree/Text"), Localisation::Ltxt[1106]);
    ASSERT_TRUE(UiTest::ClickPath(engine_, "Canvas/Button_ModeFree"));
    UiTest::Frames(engine_, 2);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Mode_Free_Parametres");
    ASSERT_NE(Script_ParametresModeFree::Find(), nullptr);
    // Mode 1 confirms that the screen made a new object instead of reviving the discarded one.
    EXPECT_EQ(Script_ParametresModeFree::Find()->mode, 1);
}

}  // namespace
