// The main menu's campaign entries and the map's reset, clicked through the pointer in the real scenes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign/CampagneMenu_ResetCampagne.h"
#include "campaign/CampaignScreenFixture.h"
#include "campaign/Gestion_Personnage.h"
#include "campaign/MainMenu_NouvelleCampagne.h"
#include "campaign/MainMenu_PoursuivreCampagne.h"
#include "platform/PrefStore.h"
#include "platform/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTest.h"
#include "support/SceneFolder.h"
#include "text/TextSlots.h"
#include "ui/ModalPanel.h"
#include "ui/widgets/BoutonSceneAttendue.h"

namespace campaign_test {
namespace {

// Clicks the campaign buttons of the main menu and the reset button of the map, then checks the
// store, the question shown and the scene that is open. A campaign in progress is stored first and
// the scene loaded afterwards, because the buttons set their lock and badge as the scene starts.
// Starting a new campaign and resetting one both go through the same dialog, but they clear
// different keys, and the tests hold the two apart. Scenes can be taken out of the game for one
// test to see how the buttons react.
const std::string kNouvelle = "Canvas/Button_NouvelleCampagne";
const std::string kPoursuivre = "Canvas/Button_PoursuivreCampagne";

// Keeps the helpers that click, look and read the store. It creates no campaign by itself; tests
// that need one call CampaignAt or store the progress key.
class CampaignEntriesTest : public ScreenTest {
  protected:
    bool Click(const std::string& path) {
        const bool hit = engine::UiTest::ClickPath(engine_, path);
        // The result of the hit is kept first; two frames then give the dialog or the scene change
        // that the click started time to take effect.
        Step(2);
        return hit;
    }
    static bool Shown(const std::string& path) {
        const engine::SceneObject* o = engine::SceneObject::Find(path);
        return o && o->activeInHierarchy();
    }
    static engine::Button* ButtonOf(const std::string& path) { return Get<engine::Button>(path); }
    // Gives an empty text when there is no dialog, so a comparison with the expected question
    // fails instead of crashing.
    static std::string Question() {
        const auto* panel = engine::FindObjectOfType<ModalPanel>();
        return panel && panel->question ? panel->question->text : std::string();
    }
    // What a campaign in progress leaves: stars, records, objectives, attempts and the sheet's level.
    static void CampaignAt(int c) {
        // Starting from a new campaign removes what an earlier pass left, so this can be called
        // again within one test.
        NewCampaign();
        SolidPlayerPrefs::SetInt("Campagne1", c);
        // The numbers cover both ends and the middle of the story battles and of the bonus
        // battles, so a reset that misses an end of either range is noticed.
        for (int n : {1, 2, 7, 13, 101, 107, 113}) {
            const std::string b = "Campagne1_Bataille_" + std::to_string(n);
            SolidPlayerPrefs::SetInt(b + "_Etoile", 1);
            SolidPlayerPrefs::SetInt(b + "_unitesTuees", 9);
            SolidPlayerPrefs::SetInt(b + "_unitesPerdues", 2);
            SolidPlayerPrefs::SetInt(b + "_tours", 8);
            SolidPlayerPrefs::SetInt(b + "_Nbr_Tentatives", 4);
        }
        SolidPlayerPrefs::SetInt("NiveauPersonnageFiche", 6);
        SolidPlayerPrefs::SetInt("DerniereBatailleJoueeCampagne1", 2);
    }
    static int Saved(const std::string& key) {
        // A second store opened on the same file sees what was written to disk, not what the game
        // merely holds in memory. -999 means the file could not be opened, -1 that the key is
        // missing.
        engine::PrefStore disk;
        if (!disk.Open(engine::PrefStore::Default().FilePath())) return -999;
        return disk.GetInt(key, -1);
    }
};

TEST_F(CampaignEntriesTest, NewCampaignAsksOnlyOverACampaignAndNoChangesNothing) {
    for (const int campagne : {0, 3}) {
        CampaignAt(campagne);
        // The mark is 1 in the first pass and 4 in the second, so a value saved by the first
        // cannot satisfy the second.
        SolidPlayerPrefs::SetInt("Marque", campagne + 1);
        ASSERT_TRUE(Load("MainMenu"));
        engine::LogCapture log;
        ASSERT_TRUE(Click(kNouvelle)) << campagne;
        // The store is saved even while the question is only being asked.
        EXPECT_EQ(Saved("Marque"), campagne + 1) << campagne;
        if (campagne == 0) {
            EXPECT_FALSE(Shown("Canvas/ModalPanel/Panel")) << "no campaign, no question";
            // Without a campaign to lose, the click starts at once and sets the progress to the
            // first battle.
            EXPECT_EQ(SolidPlayerPrefs::GetInt("Campagne1", 0), 1);
            continue;
        }
        EXPECT_EQ(Question(), Localisation::Ltxt[TextSlots::kReplaceCampaignQuestion]);
        EXPECT_EQ(SolidPlayerPrefs::GetInt("Campagne1", 0), 3) << "nothing changes before the answer";
        ASSERT_TRUE(Click("Canvas/ModalPanel/Panel/No"));
        EXPECT_TRUE(log.Contains("Démarrage de campagne annulé"));
        EXPECT_EQ(SolidPlayerPrefs::GetInt("Campagne1", 0), 3);
        EXPECT_EQ(SolidPlayerPrefs::GetInt("Campagne1_Bataille_7_Etoile", 0), 1);
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "MainMenu");

        // The same button is used again after a refusal, which shows that answering No leaves the
        // entry working.
        ASSERT_TRUE(Click(kNouvelle));
        ASSERT_TRUE(Click("Canvas/ModalPanel/Panel/Yes"));
        EXPECT_EQ(SolidPlayerPrefs::GetInt("Campagne1", 0), 1);
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Campagne1_Cinematique");
    }
}

TEST_F(CampaignEntriesTest, TheStartResetsTheCampaignKeysAndLeavesTheOthers) {
    CampaignAt(9);
    // With the key removed, the expected 0 can only come from the start writing it.
    SolidPlayerPrefs::DeleteKey("TypeJeu");
    SolidPlayerPrefs::SetInt("Personnage_TypeJeu0", 0);
    // Stored after CampaignAt, which had put the sheet at level 6. The table expects 5 at the end,
    // the level this hero has before the start.
    StoreHero(5);
    ASSERT_TRUE(Load("MainMenu"));
    ASSERT_TRUE(Click(kNouvelle));
    ASSERT_TRUE(Click("Canvas/ModalPanel/Panel/Yes"));
    // Losses go back to 30 and turns to 50 rather than 0, because fewer is better for both and a
    // record of 0 could never be beaten. Kills count upwards and restart at 0.
    struct Key {
        std::string key;
        int value;
    } keys[] = {{"Campagne1", 1},
                {"TypeJeu", 0},
                {"Personnage_TypeJeu0", 1},
                {"DerniereBatailleJoueeCampagne1", 0},
                {kPref + "_MeilleurNiveau", 13},
                // Stars and records of story and bonus battles.
                {"Campagne1_Bataille_1_Etoile", 0},
                {"Campagne1_Bataille_13_Etoile", 0},
                {"Campagne1_Bataille_1_unitesTuees", 0},
                {"Campagne1_Bataille_7_unitesPerdues", 30},
                {"Campagne1_Bataille_13_tours", 50},
                {"Campagne1_Bataille_101_unitesTuees", 0},
                {"Campagne1_Bataille_107_unitesPerdues", 30},
                {"Campagne1_Bataille_113_tours", 50},
                // What the start leaves alone.
                {"Campagne1_Bataille_101_Etoile", 1},
                {"Campagne1_Bataille_7_ObjEtoile", 13},
                {"Campagne1_Bataille_1_ObjEtoile", 0},
                {"Campagne1_Bataille_7_Nbr_Tentatives", 4},
                {"Campagne1_Bataille_107_Nbr_Tentatives", 4},
                {"NiveauPersonnageFiche", 5}};
    // The default of -1 separates a key reset to 0 from one that was deleted.
    for (const Key& k : keys) EXPECT_EQ(SolidPlayerPrefs::GetInt(k.key, -1), k.value) << k.key;
    // Only the level-13 snapshot is left.
    EXPECT_NE(Stored(13, "_Personnage_NiveauPersonnage"), -99);
    // -99 stands for a value that is not stored, so the hero of the old campaign at level 5 is
    // gone.
    EXPECT_EQ(Stored(5, "_Personnage_NiveauPersonnage"), -99);
}

TEST_F(CampaignEntriesTest, WithoutItsIntroductionNewCampaignOpensTheMap) {
    // The first list names scenes to take away, the second scenes to supply. The change lasts as
    // long as this object, so it has to exist before the menu loads.
    testing_support::ScopedSceneFolder without({"Campagne1_Cinematique"}, {});
    ASSERT_TRUE(Load("MainMenu"));
    ASSERT_TRUE(Click(kNouvelle));
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Campagne1");
}

TEST_F(CampaignEntriesTest, ContinueIsLockedFromTheFirstFrameWithoutACampaign) {
    for (const int campagne : {0, 1}) {
        SolidPlayerPrefs::SetInt("Campagne1", campagne);
        // Loaded directly and stepped once, because the lock must be right on the first frame; a
        // player could otherwise press the button before it closes.
        ASSERT_TRUE(engine_.scenes().LoadNow("MainMenu"));
        Step();
        EXPECT_EQ(ButtonOf(kPoursuivre)->interactable(), campagne != 0) << campagne;
        EXPECT_EQ(Shown(kPoursuivre + "/Verrou"), campagne == 0) << campagne;
        // The lock means that no campaign exists, the other badge that a scene is missing. Here
        // the scene is there, so the badge stays off in both passes.
        EXPECT_FALSE(Shown(kPoursuivre + "/PasEncore"));
        Seconds(0.2);
        EXPECT_EQ(ButtonOf(kPoursuivre)->interactable(), campagne != 0) << campagne;
        engine::LogCapture log;
        // The result is not checked, as a locked button may refuse the click; the scene that is
        // open afterwards decides.
        Click(kPoursuivre);
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), campagne ? "Campagne1" : "MainMenu") << campagne;
    }
}

// Each entry whose scene is missing is unusable with its badge, and lights up once the scene is there.
TEST_F(CampaignEntriesTest, EntriesWaitWithTheirBadgeForTheirScenes) {
    struct Case {
        std::string entry;
        std::vector<std::string> scenes;
    } cases[] = {{kNouvelle, {"Campagne1"}},
                 {kPoursuivre, {"Campagne1"}},
                 {"Canvas/Button_Tutorial", {"Tutorial"}},
                 {"Canvas/Button_Tutorial", {"Tutorial_Cinematique"}},
                 {"Canvas/Button_ModeFree", {"Mode_Free_Parametres"}}};
    // A campaign in progress keeps Continue from being locked for its other reason, so its state
    // depends on the scene alone.
    SolidPlayerPrefs::SetInt("Campagne1", 2);
    for (const Case& c : cases) {
        for (const bool present : {false, true}) {
            std::vector<std::string> absent, stand_in;
            (present ? stand_in : absent) = c.scenes;
            // Created before the load, since the menu looks for its scenes while starting. The
            // first pass removes the row's scene, the second supplies it.
            testing_support::ScopedSceneFolder folder(absent, stand_in);
            engine::LogCapture log;
            ASSERT_TRUE(Load("MainMenu"));
            EXPECT_EQ(ButtonOf(c.entry)->interactable(), present) << c.entry << " " << c.scenes[0];
            EXPECT_EQ(Shown(c.entry + "/PasEncore"), !present) << c.entry;
            if (present) continue;
            Click(c.entry);
            EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "MainMenu") << c.entry;
            // The click must be stopped by the entry itself; a failed attempt to load would also
            // leave the menu open, but would leave this line in the log.
            EXPECT_FALSE(log.ContainsPart("failed to load")) << c.entry;
        }
    }
    // The lock and the badge are marks of different shapes.
    ASSERT_TRUE(Load("MainMenu"));
    const auto* entry = Get<BoutonSceneAttendue>(kPoursuivre);
    const auto* verrou = Get<MainMenu_PoursuivreCampagne>(kPoursuivre)->Verrou.get();
    ASSERT_TRUE(entry && verrou && entry->Badge);
    EXPECT_NE(verrou->GetComponent<engine::Image>()->sprite,
              entry->Badge->GetComponent<engine::Image>()->sprite);
}

TEST_F(CampaignEntriesTest, TheResetAsksFirstThenClearsTheProgressButKeepsStarsAndRecords) {
    CampaignAt(6);
    ASSERT_TRUE(Load("Campagne1"));
    ASSERT_TRUE(Click("Canvas/BoutonResetCampagne"));
    EXPECT_EQ(Question(), Localisation::Ltxt[TextSlots::kAreYouSure]);
    ASSERT_TRUE(Click("Canvas/ModalPanel/Panel/No"));
    EXPECT_EQ(SolidPlayerPrefs::GetInt("Campagne1", 0), 6);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Campagne1");

    ASSERT_TRUE(Click("Canvas/BoutonResetCampagne"));
    ASSERT_TRUE(Click("Canvas/ModalPanel/Panel/Yes"));
    // Read with -1 as the default, so the progress must really be stored as 0 and not just
    // removed.
    EXPECT_EQ(SolidPlayerPrefs::GetInt("Campagne1", -1), 0);
    // This is where the reset differs from a new campaign, which sets the stars and records of
    // story battles back.
    EXPECT_EQ(SolidPlayerPrefs::GetInt("Campagne1_Bataille_7_Etoile", 0), 1);
    EXPECT_EQ(SolidPlayerPrefs::GetInt("Campagne1_Bataille_7_unitesTuees", 0), 9);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "MainMenu");
    Step();
    // Progress 0 counts as no campaign, so Continue is locked again as soon as the menu is back.
    EXPECT_FALSE(ButtonOf(kPoursuivre)->interactable());
}

TEST_F(CampaignEntriesTest, WithoutADialogNeitherTheStartOverACampaignNorTheResetDoAnything) {
    CampaignAt(4);
    ASSERT_TRUE(Load("MainMenu"));
    auto* nouvelle = Get<MainMenu_NouvelleCampagne>(kNouvelle);
    engine::DestroyImmediate(engine::SceneObject::Find("Canvas/ModalPanel"));
    // The entry holds its own reference to the dialog, so that has to be cleared as well as the
    // object destroyed.
    nouvelle->modalPanel.reset();
    engine::LogCapture log;
    nouvelle->ClickMoi();
    // The reset runs on a bare object in the main menu, where no dialog is left for it to find.
    auto* reset = engine::CreateObject("Reset")->AddComponent<CampagneMenu_ResetCampagne>();
    reset->ClickMoi();
    Step();
    // One error from each of the two clicks. The capture began after the dialog was removed, so
    // nothing earlier is counted.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
    // With nobody to ask, the answer is taken as No: the progress of 4 stays.
    EXPECT_EQ(SolidPlayerPrefs::GetInt("Campagne1", 0), 4);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "MainMenu");
}

}  // namespace
}  // namespace campaign_test
