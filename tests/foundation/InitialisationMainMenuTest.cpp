#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>
#include <string>

#include "app/GameComponents.h"
#include "battle/flow/Support_Scenes.h"
#include "foundation/InitialisationMainMenu.h"
#include "foundation/Localisation.h"
#include "foundation/SolidPlayerPrefs.h"
#include "modes/daily/Dailyrun_RequeteDB.h"
#include "platform/Animator.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/services/GameServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/Norvane_GameServices_UI.h"
#include "support/SceneFolder.h"
#include "support/ScopedUserData.h"
#include "support/ServiceFixture.h"

namespace norvane {
namespace {

std::string T(int slot) {
    return Localisation::Ltxt[slot];
}
std::string P(int slot, const std::string& v) {
    std::string t = T(slot);
    t.replace(t.find("$param"), 6, v);
    return t;
}
std::string Grey(const std::string& date) {
    return "<color=grey>" + P(1202, date) + "</color>";
}

class InitialisationMainMenuTest : public ::testing::Test {
  protected:
    // The menu's own game services stay out of the way: these cases set the sign-in state themselves.
    InitialisationMainMenuTest() {
        RegisterGameComponents();
        Langue("english");
        engine::GameServices::SetAvailable(false);
    }
    ~InitialisationMainMenuTest() override {
        Support_Scenes::DRM_Free = false;
        engine::GameServices::SignOutLocal();
        engine::GameServices::SetAvailable(true);
    }

    static void Langue(const char* key) {
        SolidPlayerPrefs::SetString("Langue", key);
        Localisation::ChargementLangue();
    }
    // The menu without its record client, whose events these cases raise themselves.
    InitialisationMainMenu* Menu() {
        if (!engine_.scenes().LoadNow("MainMenu")) return nullptr;
        if (engine::SceneObject* client = engine::SceneObject::Find("Dailyrun_RequeteDB"))
            engine::DestroyImmediate(client);
        engine_.Step(1.0 / 60.0);
        return engine::FindObjectOfType<InitialisationMainMenu>();
    }
    static bool Shown(engine::SceneObject* o) { return o && o->activeInHierarchy(); }
    static bool Shown(const engine::Ref<engine::Text>& t) { return t && Shown(t->object()); }

    // The challenge screen is another feature's scene; here it stands in so that the button is usable.
    testing_support::ScopedSceneFolder scenes_{{}, {InitialisationMainMenu::kSceneDailyrun}};
    testing_support::ScopedUserData data_;
    engine::Engine engine_;
};

TEST_F(InitialisationMainMenuTest, TheMenuOpensWithTheVersionAndTheConnectingBanner) {
    InitialisationMainMenu* menu = Menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->Text_Version->text, "v" + engine::Device::Version());
    EXPECT_EQ(menu->Text_AnnonceSpeciale->text, T(1281));
    EXPECT_EQ(menu->Text_Button_Dailyrun->text, "...");
    EXPECT_TRUE(menu->Button_Dailyrun->interactable());
}

TEST_F(InitialisationMainMenuTest, TheLaunchSceneOpensTheMenu) {
    ASSERT_TRUE(engine_.scenes().LoadNow("_SplashMobile"));
    // Up to the menu's first frame: the download of today's record it starts there answers on the next.
    InitialisationMainMenu* menu = nullptr;
    for (int i = 0; i < 5 && !(menu && !menu->Text_Version->text.empty()); ++i) {
        engine_.Step(1.0 / 60.0);
        menu = engine::FindObjectOfType<InitialisationMainMenu>();
    }
    ASSERT_EQ(engine_.scenes().active(), "MainMenu");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->Text_Version->text, "v" + engine::Device::Version());
    EXPECT_EQ(menu->Text_AnnonceSpeciale->text, T(1281));
}

TEST_F(InitialisationMainMenuTest, TheDailyButtonOpensTheChallengeScreen) {
    ASSERT_NE(Menu(), nullptr);
    engine::Button* button = engine::FindObjectOfType<InitialisationMainMenu>()->Button_Dailyrun.get();
    button->Press();
    engine_.Step(1.0 / 60.0);
    EXPECT_EQ(engine_.scenes().active(), "Dailyrun_Parametres");
}

TEST_F(InitialisationMainMenuTest, TheDailyButtonWaitsWithItsBadgeUntilTheChallengeScreenIsAScene) {
    const std::string badge = "Canvas/Dailyrun/Button_Dailyrun/PasEncore";
    {
        testing_support::ScopedSceneFolder without({"Dailyrun_Parametres"}, {});
        InitialisationMainMenu* menu = Menu();
        ASSERT_NE(menu, nullptr);
        EXPECT_FALSE(menu->Button_Dailyrun->interactable());
        EXPECT_TRUE(Shown(engine::SceneObject::Find(badge)));
        // A sign-in that arrives does not unlock it either.
        menu->SetUpDailyRunBlock();
        EXPECT_FALSE(menu->Button_Dailyrun->interactable());
    }
    InitialisationMainMenu* menu = Menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->Button_Dailyrun->interactable());
    EXPECT_FALSE(Shown(engine::SceneObject::Find(badge)));
    menu->Button_Dailyrun->Press();
    engine_.Step(1.0 / 60.0);
    EXPECT_EQ(engine_.scenes().active(), "Dailyrun_Parametres");
}

TEST_F(InitialisationMainMenuTest, TheLeftoverSkirmishSettingsAreDestroyed) {
    engine::SceneObject* settings = engine::CreateObject("ParametresModeFree");
    engine::KeepAcrossScenes(settings);
    const engine::Ref<engine::SceneObject> kept(settings);
    ASSERT_NE(Menu(), nullptr);
    EXPECT_FALSE(kept);
    EXPECT_EQ(engine::SceneObject::Find("ParametresModeFree"), nullptr);
}

struct Row {
    const char* what;
    int etat, saison;
    const char* date;
    int numero, total, multPoints, multGrades;
    std::optional<int> points;
    const char* langue = "english";
    bool drmFree = false, signedIn = false;
    int autoConnect = 0;
};
struct Look {
    std::string label, banner;
    bool scoreShown;
    std::string score;
    bool highlight, crowns, prestige, multShown;
    std::string mult;
    bool animation, interactable;
};

// Expected looks are built after the row's language is loaded, since they quote the text list.
struct Case {
    Row row;
    Look (*look)();
};

// Challenge 4 of 30 in season 2, not yet played today.
Look FirstPlay(bool interactable) {
    return Look{T(1203),     "\n\n\n" + T(1259) + " 4/30\n" + T(1200) + " 2",
                true,        "0",
                false,       false,
                false,       false,
                "",          true,
                interactable};
}

// No challenge to show: the button keeps "...", the score and the animation stay as the scene has them.
Look NoChallenge(std::string banner) {
    return Look{"...", std::move(banner), true, "", false, false, false, false, "", false, true};
}

const Case kCases[] = {
    {{"first play of the day", 1, 2, "03/25", 4, 30, 1, 1, 0}, [] { return FirstPlay(true); }},
    {{"played, points multiplier", 1, 2, "03/25", 4, 30, 3, 2, 120},
     [] {
         return Look{T(1206), T(1205) + "\n\n", false, "120", true, false, true, true, "X3", false, true};
     }},
    {{"crowns multiplier", 4, 2, "03/25", 9, 30, 1, 2, 10},
     [] { return Look{T(1206), T(1205) + "\n\n", false, "10", true, true, false, true, "X2", false, true}; }},
    {{"season ended, French date", 0, 5, "06/01", 0, 0, 0, 0, std::nullopt, "francais"},
     [] { return NoChallenge(P(1201, "5") + Grey("01/06")); }},
    {{"season ended, Chinese date", 0, 5, "06/01", 0, 0, 0, 0, std::nullopt, "Chinois"},
     [] { return NoChallenge(P(1201, "5") + Grey("06/01")); }},
    {{"a date without a slash", 0, 5, "2025-06-01", 0, 0, 0, 0, std::nullopt, "German"},
     [] { return NoChallenge(P(1201, "5") + Grey("2025-06-01")); }},
    {{"no season yet: the connection text stays", 0, 0, "03/25", 0, 0, 0, 0, std::nullopt},
     [] { return NoChallenge(T(1281) + Grey("03/25")); }},
    {{"negative points", 1, 2, "03/25", 4, 30, 1, 1, -1},
     [] { return NoChallenge(P(1201, "2") + Grey("03/25")); }},
    {{"first day of a season", 2, 3, "03/25", 1, 30, 5, 5, 0},
     [] { return Look{T(1203), P(1207, "3"), false, "0", true, false, false, false, "", true, true}; }},
    {{"last day of a season", 3, 3, "03/25", 30, 30, 5, 5, 50},
     [] { return Look{T(1206), P(1209, "3"), false, "50", false, false, false, false, "", false, true}; }},
    {{"sign-in pending", 1, 2, "03/25", 4, 30, 1, 1, 0, "english", false, false, 1},
     [] { return FirstPlay(false); }},
    {{"signed in", 1, 2, "03/25", 4, 30, 1, 1, 0, "english", false, true, 1}, [] { return FirstPlay(true); }},
    {{"store-free edition", 1, 2, "03/25", 4, 30, 1, 1, 0, "english", true, false, 1},
     [] { return FirstPlay(true); }},
};

TEST_F(InitialisationMainMenuTest, TheDailyBlockFollowsTheRecordTheLanguageAndTheSignIn) {
    for (const Case& c : kCases) {
        const Row& r = c.row;
        SCOPED_TRACE(r.what);
        Langue(r.langue);
        Support_Scenes::DRM_Free = r.drmFree;
        r.signedIn ? engine::GameServices::SignInLocal() : engine::GameServices::SignOutLocal();
        SolidPlayerPrefs::SetInt("AutoConnectGameServices", r.autoConnect);
        SolidPlayerPrefs::SetString("PlayerUniqueID", "dev7");
        SolidPlayerPrefs::SetInt("etat", r.etat);
        SolidPlayerPrefs::SetInt("saison", r.saison);
        SolidPlayerPrefs::SetString("saison_date", r.date);
        SolidPlayerPrefs::SetInt("numero_bataille", r.numero);
        SolidPlayerPrefs::SetInt("total_bataille", r.total);
        SolidPlayerPrefs::SetInt("multiplicateur_points", r.multPoints);
        SolidPlayerPrefs::SetInt("multiplicateur_grades", r.multGrades);
        const std::string pointsKey = "Dailyrun_pointsdev7_" + std::to_string(r.numero);
        if (r.points)
            SolidPlayerPrefs::SetInt(pointsKey, *r.points);
        else
            SolidPlayerPrefs::DeleteKey(pointsKey);
        SolidPlayerPrefs::SetInt("defi_du_jour", -1);

        InitialisationMainMenu* m = Menu();
        ASSERT_NE(m, nullptr);
        Dailyrun_RequeteDB::OnDefiLoadedE.Raise();
        const Look want = c.look();
        EXPECT_EQ(m->Text_Button_Dailyrun->text, want.label);
        EXPECT_EQ(m->Text_AnnonceSpeciale->text, want.banner);
        EXPECT_EQ(Shown(m->Text_ScoreDefi), want.scoreShown);
        EXPECT_EQ(m->Text_ScoreDefi->text, want.score);
        EXPECT_EQ(Shown(m->Soleil_Dailyrun.get()), want.highlight);
        EXPECT_EQ(Shown(m->Panel_multiplicateur_Couronnes.get()), want.crowns);
        EXPECT_EQ(Shown(m->Panel_multiplicateur_Prestige.get()), want.prestige);
        EXPECT_EQ(Shown(m->Text_multiplicateur), want.multShown);
        EXPECT_EQ(want.multShown ? m->Text_multiplicateur->text : "", want.mult);
        EXPECT_EQ(m->Animator_Dailyrun->enabled(), want.animation);
        EXPECT_EQ(m->Button_Dailyrun->interactable(), want.interactable);
        EXPECT_EQ(SolidPlayerPrefs::GetInt("defi_du_jour", -1), r.numero);
    }
}

TEST_F(InitialisationMainMenuTest, ThePendingSignInLocksTheButtonUntilThePlayerIsConnected) {
    SolidPlayerPrefs::SetInt("AutoConnectGameServices", 1);
    SolidPlayerPrefs::SetInt("etat", 1);
    InitialisationMainMenu* m = Menu();
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(m->Button_Dailyrun->interactable());
    // The panel's check found nobody signed in: nothing is rebuilt.
    SolidPlayerPrefs::SetInt("defi_du_jour", -1);
    Norvane_GameServices_UI::OnPlayerConnectedE.Raise();
    EXPECT_EQ(SolidPlayerPrefs::GetInt("defi_du_jour", -1), -1);
    EXPECT_FALSE(m->Button_Dailyrun->interactable());

    engine::GameServices::SignInLocal();
    Norvane_GameServices_UI::OnPlayerConnectedE.Raise();
    EXPECT_EQ(SolidPlayerPrefs::GetInt("defi_du_jour", -1), 0);
    EXPECT_TRUE(m->Button_Dailyrun->interactable());
}

TEST_F(InitialisationMainMenuTest, RebuildsNeverStackTheSeasonLineAndKeepAFailedConnectionsText) {
    SolidPlayerPrefs::SetString("saison_date", "09/30");
    InitialisationMainMenu* m = Menu();
    ASSERT_NE(m, nullptr);
    engine::GameServices::SignInLocal();
    Dailyrun_RequeteDB::OnDefiLoadedE.Raise();
    const std::string first = m->Text_AnnonceSpeciale->text;
    EXPECT_EQ(first, T(1281) + Grey("09/30"));
    for (int i = 0; i < 4; ++i) {
        Norvane_GameServices_UI::OnPlayerConnectedE.Raise();
        Dailyrun_RequeteDB::OnDefiLoadedE.Raise();
    }
    EXPECT_EQ(m->Text_AnnonceSpeciale->text, first);

    Dailyrun_RequeteDB::OnConnexionImpossibleE.Raise();
    EXPECT_EQ(m->Text_AnnonceSpeciale->text, T(1282));
    for (int i = 0; i < 3; ++i) Norvane_GameServices_UI::OnPlayerConnectedE.Raise();
    EXPECT_EQ(m->Text_AnnonceSpeciale->text, T(1282) + Grey("09/30"));
}

TEST_F(InitialisationMainMenuTest, OnlyTheLiveShellRebuildsAfterTheMenuWasReentered) {
    ASSERT_NE(Menu(), nullptr);
    const std::size_t languageListeners = Localisation::onChangementLangueE.Count();
    InitialisationMainMenu* live = nullptr;
    for (int i = 0; i < 3; ++i) live = Menu();
    ASSERT_NE(live, nullptr);
    // Every shell of an earlier visit has let go of the events: only the live one answers.
    EXPECT_EQ(Localisation::onChangementLangueE.Count(), languageListeners);
    EXPECT_EQ(Dailyrun_RequeteDB::OnDefiLoadedE.Count(), 1u);
    EXPECT_EQ(Dailyrun_RequeteDB::OnConnexionImpossibleE.Count(), 1u);
    EXPECT_EQ(Norvane_GameServices_UI::OnPlayerConnectedE.Count(), 1u);

    SolidPlayerPrefs::SetInt("saison", 4);
    SolidPlayerPrefs::SetInt("numero_bataille", 6);
    SolidPlayerPrefs::SetString("saison_date", "03/25");
    Langue("francais");
    EXPECT_EQ(SolidPlayerPrefs::GetInt("defi_du_jour", -1), 6);
    EXPECT_EQ(live->Text_AnnonceSpeciale->text, P(1201, "4") + Grey("25/03"));
}

TEST_F(InitialisationMainMenuTest, OutsideTheMainMenuTheBlockIsLeftAlone) {
    // A shell in another scene (the event arrives late, after a scene change).
    engine::SceneObject* o = engine::CreateObject("Shell");
    auto* shell = o->AddComponent<InitialisationMainMenu>();
    engine_.Step(1.0 / 60.0);
    SolidPlayerPrefs::SetInt("defi_du_jour", -1);
    SolidPlayerPrefs::SetInt("numero_bataille", 3);
    shell->SetUpDailyRunBlock();
    EXPECT_EQ(SolidPlayerPrefs::GetInt("defi_du_jour", -1), -1);
}

TEST_F(InitialisationMainMenuTest, AShellWithoutItsReferencesRebuildsWithoutHarm) {
    ASSERT_TRUE(engine_.scenes().LoadNow("MainMenu"));
    InitialisationMainMenu* bare = engine::CreateObject("Bare")->AddComponent<InitialisationMainMenu>();
    engine_.Step(1.0 / 60.0);
    SolidPlayerPrefs::SetInt("etat", 1);
    SolidPlayerPrefs::SetInt("multiplicateur_points", 2);
    bare->OnConnexionImpossible();
    bare->SetUpDailyRunBlock();
    EXPECT_EQ(SolidPlayerPrefs::GetInt("defi_du_jour", -1), 0);
}

// Leaving the menu while today's record downloads would leave the challenge screen an older record as today's.
TEST_F(InitialisationMainMenuTest, TheDailyButtonWaitsForThisVisitsDownloadOfTodaysRecord) {
    const struct {
        const char* name;
        service::ScriptedReply reply;
        bool loaded;
    } cases[] = {{"the record", testing_support::Reply(200, "saison|3|numero_bataille|2|total_bataille|30", 0.3), true},
                 {"a failure", testing_support::Reply(200, "ERROR", 0.3), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::ServiceFixture service;
        service.hooks().Script("/dailyrun/index.php", c.reply);
        ASSERT_TRUE(engine_.scenes().LoadNow("MainMenu"));
        engine_.Step(1.0 / 60.0);
        InitialisationMainMenu* m = engine::FindObjectOfType<InitialisationMainMenu>();
        ASSERT_NE(m, nullptr);
        EXPECT_FALSE(m->Button_Dailyrun->interactable());
        // Another rebuild meanwhile (a sign-in, a language change, the connection panel's check) keeps it locked.
        engine::GameServices::SignInLocal();
        Norvane_GameServices_UI::OnPlayerConnectedE.Raise();
        EXPECT_FALSE(m->Button_Dailyrun->interactable());
        if (auto* panel = engine::FindObjectOfType<Norvane_GameServices_UI>()) panel->_Check_GameServices_Update("connected");
        EXPECT_FALSE(m->Button_Dailyrun->interactable());
        for (int i = 0; i < 600 && Dailyrun_RequeteDB::TelechargementDuJourEnCours(); ++i) {
            engine_.Step(1.0 / 60.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        engine_.Step(1.0 / 60.0);
        EXPECT_TRUE(m->Button_Dailyrun->interactable());
        EXPECT_EQ(SolidPlayerPrefs::GetInt("defi_du_jour", 0), c.loaded ? 2 : 0);
        engine::GameServices::SignOutLocal();
        SolidPlayerPrefs::DeleteAll();
    }
}

}  // namespace
}  // namespace norvane
