// The skirmish screens after the settings: the shop, loading and victory scenes dressed in the chosen
// settings and a series' marks, and the victory screen's statistics, badge and button.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/GameComponents.h"
#include "battle/flow/Data.h"
#include "foundation/Localisation.h"
#include "foundation/SolidPlayerPrefs.h"
#include "modes/Script_ParametresModeFree.h"
#include "modes/skirmish/SupportModes.h"
#include "modes/skirmish/Victoire_Mode_Free.h"
#include "platform/AudioBackend.h"
#include "platform/AudioClip.h"
#include "platform/Engine.h"
#include "platform/NullAudioBackend.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTest.h"
#include "support/LogLines.h"
#include "support/RunProcess.h"
#include "support/ScopedUserData.h"
#include "support/TestAssets.h"

namespace {

using namespace norvane;
using Prefs = SolidPlayerPrefs;
using P = Script_ParametresModeFree;
using engine::UiTest;

// Filled by position in the case tables, so the order of the fields matters: {2, 3, 4, 1, 1, 1, 2,
// 1, 3, 1, 1} means mode 2, nbr 3, numero 4, difficulte 1, niveau 1, budget 3 and badge 1, among
// others. Shorter lists leave the rest at these defaults; a badge of -1 means none to show.
struct Settings {
    int mode = 2, nbr = 1, numero = 1, difficulte = 0, visibilite = 1, race = 1, ennemi = 2, niveau = 1,
        budget = 1, biome = 1, badge = -1;
};

// Opens a screen by way of the settings scene: that scene makes the settings object, the test
// overwrites its fields, and the object lives on into the next scene, where SupportModes dresses
// the screen from it. The helpers below turn what is shown into short strings to compare.
class SkirmishScreensTest : public ::testing::Test {
  protected:
    SkirmishScreensTest() {
        RegisterGameComponents();
        engine::AudioClip::ClearCache();
        engine::AudioBackend::SetCurrent(&audio_);
        Prefs::SetString("Langue", "english");
        Localisation::ChargementLangue();
    }
    ~SkirmishScreensTest() override {
        // The settings object is not removed by loading another scene, so it is taken away by
        // hand, and first of all, while engine_ still exists.
        Drop();
        engine::AudioBackend::SetCurrent(nullptr);
        engine::AudioClip::ClearCache();
        Data::ClearLoadData();
    }
    static void Drop() {
        if (auto* o = engine::SceneObject::Find("ParametresModeFree")) engine::DestroyImmediate(o);
    }
    // The settings object the settings screen makes, with its mode colours and badge pictures, then `scene`.
    // The loading scene goes on at its first frame: its decoration is started by hand and looked at before.
    P* Open(const Settings& s, const char* scene) {
        Drop();
        if (!engine_.scenes().LoadNow("Mode_Free_Parametres")) return nullptr;
        UiTest::Frames(engine_, 1);
        P* p = P::Find();
        if (!p) return nullptr;
        p->mode = s.mode;
        p->nbr = s.nbr;
        p->numero = s.numero;
        p->difficulte = s.difficulte;
        p->visibilite = s.visibilite;
        p->race = s.race;
        p->ennemi = s.ennemi;
        p->niveau = s.niveau;
        p->budget = s.budget;
        p->biome = s.biome;
        p->BadgeDebloque = s.badge;
        if (!engine_.scenes().LoadNow(scene)) return nullptr;
        if (std::string(scene) == "Mode_Free_Chargement") {
            // No frame has run, so Start has not been called yet. Without this call the decoration
            // would still look as the scene file has it.
            if (SupportModes* d = Decor()) d->Start();
        } else {
            UiTest::Frames(engine_, 2);
        }
        return p;
    }
    static SupportModes* Decor() {
        auto* o = engine::SceneObject::Find("Canvas/Decor");
        return o ? o->GetComponent<SupportModes>() : nullptr;
    }
    static std::string Text(const std::string& path) {
        auto* o = engine::SceneObject::Find(path);
        return o ? o->GetComponent<engine::Text>()->text : "<none>";
    }
    // The indices of a list's objects that are switched on, as digits.
    static std::string On(const SupportModes::Objets& list) {
        std::string out;
        // With objects 0 and 2 active the result is "02"; with none it is empty, which is how the
        // tests state that nothing is switched on.
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i]->activeSelf()) out += std::to_string(i);
        return out;
    }
    // Each mark's (or link's) colour as its index in the series colours, '.' while switched off.
    static std::string Colours(const SupportModes& d, const SupportModes::Objets& list) {
        std::string out;
        for (const auto& o : list) {
            // Stays for an active mark whose colour is not among the series colours, so an
            // unexpected colour shows in the compared text.
            char c = '?';
            for (std::size_t k = 0; k < d.CouleurBataillesMultiples.size(); ++k)
                if (o->GetComponent<engine::Image>()->color == d.CouleurBataillesMultiples[k])
                    c = static_cast<char>('0' + k);
            out += o->activeSelf() ? c : '.';
        }
        return out;
    }

    testing_support::ScopedUserData user_;
    engine::NullAudioBackend audio_;
    engine::Engine engine_;
};

TEST_F(SkirmishScreensTest, TheShopLoadingAndVictoryScreensShowTheChosenSettings) {
    struct Case {
        const char* scene;
        Settings s;
        const char* diff;
        const char* vis;
        const char* race;
        const char* lvl;
        const char* budget;
        int warnings;
    };
    // An icon's index is the setting minus 1, except for the difficulty, which starts at -1 and so
    // has 1 added. Icones_Race follows ennemi, not race. In the first row difficulte -1 gives "0",
    // visibilite 2 gives "1", ennemi 1 gives "0", niveau 2 gives "1" and budget 3 gives "2".
    const Case cases[] = {
        {"Mode_Free_Boutique", {2, 1, 1, -1, 2, 2, 1, 2, 3, 3}, "0", "1", "0", "1", "2", 0},
        {"Mode_Free_Victoire", {3, 1, 1, 1, 1, 1, 2, 1, 1, 2}, "2", "0", "1", "0", "0", 0},
        {"Mode_Free_Chargement", {2, 1, 1, 0, 1, 2, 2, 2, 2, 1}, "1", "0", "1", "1", "1", 0},
        // Indices outside the lists: nothing switched on or moved for those, one warning each.
        {"Mode_Free_Boutique", {2, 1, 1, 2, 3, 1, 2, 1, 1, 1}, "", "", "1", "0", "0", 2},
        {"Mode_Free_Victoire", {3, 1, 1, 0, 1, 0, 9, 1, 0, 5}, "1", "0", "", "0", "", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.scene << " mode " << c.s.mode << " diff " << c.s.difficulte);
        // Set up before Open so that it hears the warnings given while the screen starts. The last
        // row expects 4 of them: race 0, ennemi 9, budget 0 and biome 5 are each outside their
        // list.
        testing_support::LogLines log(engine::LogLevel::Warning);
        P* p = Open(c.s, c.scene);
        ASSERT_NE(p, nullptr);
        SupportModes* d = Decor();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->ListeCouleurModes, p->ListeCouleurModes);
        EXPECT_EQ(d->ListeColorisables[0]->color, p->ListeCouleurModes[c.s.mode - 1]);
        EXPECT_EQ(On(d->Icones_Diff), c.diff);
        EXPECT_EQ(On(d->Icones_Vis), c.vis);
        EXPECT_EQ(On(d->Icones_Race), c.race);
        EXPECT_EQ(On(d->Icones_Lvl), c.lvl);
        EXPECT_EQ(On(d->Icones_Budget), c.budget);
        const bool biome = c.s.biome >= 1 && c.s.biome <= 3;
        // A biome outside 1 to 3 leaves the picture the scene came with, which is the first of the
        // list. The race picture below keeps to the same rule for 1 and 2.
        EXPECT_EQ(d->BiomeBackground->sprite, d->BiomesBackground[biome ? c.s.biome - 1 : 0]);
        const bool race = c.s.race >= 1 && c.s.race <= 2;
        EXPECT_EQ(d->RacePremierPlan->sprite, d->RacesPremierPlan[race ? c.s.race - 1 : 0]);
        EXPECT_EQ(log.Count("is outside its list"), c.warnings);
        EXPECT_FALSE(d->PanelBataillesMultiples->activeSelf());
    }
}

TEST_F(SkirmishScreensTest, TheSeriesMarksShowTheBattlesWonAndTheCurrentOne) {
    struct Case {
        const char* scene;
        int nbr, numero;
        const char* marks;
        const char* links;
    };
    // Marks: 0 to come, 1 won, 2 current; the victory screen comes after the series moved on.
    const Case cases[] = {
        {"Mode_Free_Boutique", 2, 1, "20", "0"},   {"Mode_Free_Boutique", 3, 2, "120", "10"},
        {"Mode_Free_Boutique", 3, 3, "112", "11"}, {"Mode_Free_Victoire", 2, 2, "20", "0"},
        {"Mode_Free_Victoire", 3, 3, "120", "10"}, {"Mode_Free_Victoire", 3, 4, "112", "11"},
        {"Mode_Free_Chargement", 3, 2, "120", "10"},
    };
    // In the shop, numero 2 of 3 gives "120": battle 1 won, battle 2 current, battle 3 to come,
    // and only the link after battle 1 is coloured, "10". The victory screen marks the battle
    // before numero as current, so there 3 of 3 gives the same marks and 4 of 3 gives "112".
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.scene << " " << c.numero << "/" << c.nbr);
        Prefs::SetInt("BattleMode_Classic_Nbr", c.nbr);
        Prefs::SetInt("BattleMode_Classic_Numero", c.numero);
        Settings s;
        s.nbr = c.nbr;
        s.numero = c.numero;
        ASSERT_NE(Open(s, c.scene), nullptr);
        SupportModes* d = Decor();
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(d->PanelBataillesMultiples->activeSelf());
        EXPECT_EQ(Colours(*d, d->Batailles), c.marks);
        EXPECT_EQ(Colours(*d, d->Filets), c.links);
        // Only the marks of the series' own length show.
        const SupportModes::Objets& other = c.nbr == 2 ? d->Batailles_3b : d->Batailles_2b;
        EXPECT_EQ(On(other), "");
    }
    // A single battle shows no series.
    Settings single;
    // The keys of the last case, 3 and 2, are not cleared by the test; nbr 1 in the settings is
    // enough to hide the panel.
    ASSERT_NE(Open(single, "Mode_Free_Boutique"), nullptr);
    EXPECT_FALSE(Decor()->PanelBataillesMultiples->activeSelf());
}

TEST_F(SkirmishScreensTest, WithoutSettingsTheScreensGoBackToTheMenu) {
    for (const char* scene : {"Mode_Free_Boutique", "Mode_Free_Victoire"}) {
        SCOPED_TRACE(scene);
        Drop();
        testing_support::LogLines log(engine::LogLevel::Error);
        ASSERT_TRUE(engine_.scenes().LoadNow(scene));
        UiTest::Frames(engine_, 2);
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "MainMenu");
        // front() is evaluated only when the check fails, and then there is a line to read.
        EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    }
}

TEST_F(SkirmishScreensTest, TheVictoryScreenComparesWithTheBestAndLeadsOn) {
    struct Case {
        const char* name;
        Settings s;
        // Stored before the screen opens; -2 leaves a key missing.
        int lost, killed, turns, bestLost, bestKilled, bestTurns;
        const char* label;
        const char* leftTitle;
        const char* left;
        const char* leftBest;
        const char* right;
        const char* rightBest;
        const char* badge;  // the picture's field, "" for none
        const char* next;
        int nbrAfter, numeroAfter;  // the series keys after the button; -9 never written
    };
    // Mode 2 puts the lost units on the left, mode 3 the killed ones. For a best value a missing
    // key and a stored -1 both show as "-", while 0 is a real best; a missing result of the battle
    // itself shows as "0". The best appears as stored even when it has been beaten: 0 lost against
    // a best of 1 still shows "1".
    const Case cases[] = {
        {"first win of three", {2, 3, 2}, 2, 7, 9, 2, 7, 9, "Next Battle", "Lost Units", "2", "2", "9", "9", "",
         "Mode_Free_Boutique", 3, 2},
        {"third win of three, badge 1", {2, 3, 4, 1, 1, 1, 2, 1, 3, 1, 1}, 0, 9, 11, 1, -1, 10, "Continue",
         "Lost Units", "0", "1", "11", "10", "BadgeRank1Classic", "MainMenu", 0, 0},
        {"second win of two", {2, 2, 3}, 1, 5, 8, 0, 6, 8, "Continue", "Lost Units", "1", "0", "8", "8", "",
         "MainMenu", 0, 0},
        {"a single battle, nothing stored", {2, 1, 1}, -2, -2, -2, -2, -2, -2, "Continue", "Lost Units", "0", "-",
         "0", "-", "", "MainMenu", -9, -9},
        {"Defence, badge 2, no best losses", {3, 1, 1, 0, 1, 1, 2, 1, 3, 1, 2}, 4, 12, 9, -1, 12, 9, "Continue",
         "Killed Units", "12", "12", "9", "9", "BadgeRank2Death", "MainMenu", -9, -9},
        {"Defence, no best kills", {3, 1, 1}, 3, 5, 6, 3, -1, -1, "Continue", "Killed Units", "5", "-", "6", "-",
         "", "MainMenu", -9, -9},
        {"a badge already shown", {2, 1, 1, 0, 1, 1, 2, 1, 1, 1, 0}, 1, 1, 5, 1, 1, 5, "Continue", "Lost Units", "1",
         "1", "5", "5", "", "MainMenu", -9, -9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prefs::DeleteAll();
        // The records are kept per mode, difficulty, level and budget. Mode 2 with difficulte 1,
        // niveau 1 and budget 3 gives "BatailleModeFree_313"; the difficulty is raised by 2, so -1
        // becomes 1 and the key has no minus sign.
        const std::string prefix = std::string(c.s.mode == 2 ? "BatailleModeFree_" : "BatailleModeDeath_") +
                                   std::to_string(c.s.difficulte + 2) + std::to_string(c.s.niveau) +
                                   std::to_string(c.s.budget);
        Prefs::SetString("MaLastBatailleMode", prefix);
        auto store = [](const std::string& key, int v) {
            if (v != -2) Prefs::SetInt(key, v);
        };
        store("DerniereC1BatailleUP", c.lost);
        store("DerniereC1BatailleUT", c.killed);
        store("dernierTour", c.turns);
        store(prefix + "_unitesPerdues", c.bestLost);
        store(prefix + "_unitesTuees", c.bestKilled);
        store(prefix + "_tours", c.bestTurns);
        // For a single battle the keys stay unwritten, which lets the -9 checks after the button
        // show that it does not create them.
        if (c.s.nbr >= 2) {
            Prefs::SetInt("BattleMode_Classic_Nbr", c.s.nbr);
            Prefs::SetInt("BattleMode_Classic_Numero", c.s.numero);
        }
        P* p = Open(c.s, "Mode_Free_Victoire");
        ASSERT_NE(p, nullptr);
        if (c.s.nbr < 2) {
            ASSERT_FALSE(Prefs::HasKey("BattleMode_Classic_Nbr"));
        }
        EXPECT_EQ(Text("Canvas/Bouton_Continuer/Text"), c.label);
        EXPECT_EQ(Text("Canvas/Stats/Gauche/Titre"), c.leftTitle);
        EXPECT_EQ(Text("Canvas/Stats/Gauche/Chiffre"), c.left);
        EXPECT_EQ(Text("Canvas/Stats/Gauche/Best"), c.leftBest);
        EXPECT_EQ(Text("Canvas/Stats/Droite/Titre"), "Turns");
        EXPECT_EQ(Text("Canvas/Stats/Droite/Chiffre"), c.right);
        EXPECT_EQ(Text("Canvas/Stats/Droite/Best"), c.rightBest);
        auto* screen = engine::SceneObject::Find("Victoire")->GetComponent<Victoire_Mode_Free>();
        engine::SceneObject* badge = screen->BadgeObject.get();
        ASSERT_NE(badge, nullptr);
        // Tells the two pictures of the table apart; a row with another badge name needs a branch
        // of its own here.
        const std::string expected = std::string(c.badge).empty() ? "" :
                                     std::string(c.badge) == "BadgeRank1Classic" ? p->BadgeRank1Classic
                                                                                 : p->BadgeRank2Death;
        EXPECT_EQ(badge->activeSelf(), !expected.empty());
        if (!expected.empty()) {
            EXPECT_EQ(Text("Canvas/PanneauBadge/Titre"), "Badge Unlocked");
            EXPECT_EQ(screen->BadgeImage->sprite, expected);
        }
        // Shown once.
        EXPECT_EQ(p->BadgeDebloque, c.s.badge > 0 ? 0 : c.s.badge);

        screen->OnContinuerButton();
        // The button only asks for the next scene, which loads with a later frame, so p and the
        // screen are still there for the checks below.
        EXPECT_EQ(engine_.scenes().pending().value_or(""), c.next);
        EXPECT_EQ(Prefs::GetInt("BattleMode_Classic_Nbr", -9), c.nbrAfter);
        EXPECT_EQ(Prefs::GetInt("BattleMode_Classic_Numero", -9), c.numeroAfter);
        // After the last battle of a series both copies of the count go back to 0. With battles
        // left, neither changes: numero was already moved on before the victory screen opened.
        if (c.nbrAfter == 0) {
            EXPECT_EQ(p->nbr, 0);
            EXPECT_EQ(p->numero, 0);
        } else {
            EXPECT_EQ(p->nbr, c.s.nbr);
            EXPECT_EQ(p->numero, c.s.numero);
        }
        // Not to the menu, which would throw the settings away before the next case.
        engine_.scenes().Request("Mode_Free_Victoire");
        UiTest::Frames(engine_, 1);
    }
}

TEST_F(SkirmishScreensTest, TheContinueButtonTakesASeriesOnToItsNextShop) {
    Prefs::SetInt("BattleMode_Classic_Nbr", 3);
    Prefs::SetInt("BattleMode_Classic_Numero", 2);
    Settings s;
    s.nbr = 3;
    s.numero = 2;
    ASSERT_NE(Open(s, "Mode_Free_Victoire"), nullptr);
    // A pointer click this time, so the button's wiring in the scene is tested along with its
    // handler.
    ASSERT_TRUE(UiTest::ClickPath(engine_, "Canvas/Bouton_Continuer"));
    UiTest::Frames(engine_, 2);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Mode_Free_Boutique");
    // The shop shows the second battle as the current one.
    ASSERT_NE(Decor(), nullptr);
    EXPECT_EQ(Colours(*Decor(), Decor()->Batailles), "120");
}

// Uses no fixture: the game runs as a process of its own with a fresh data directory, so no
// settings object exists and the screen has to leave for the menu within the 30 frames. What
// happened is read from its log afterwards.
TEST(SkirmishScreensRunTest, TheVictoryScreenOpenedOnItsOwnGoesToTheMenu) {
    testing_support::TempDir dir;
    const int rc = testing_support::RunGame(
        {"--headless", "--scene", "Mode_Free_Victoire", "--frames", "30", "--data-dir", dir.path().string()});
    EXPECT_EQ(rc, 0);
    const std::string log = testing_support::GameLog(dir.path());
    EXPECT_NE(log.find("Scene 'MainMenu' loaded"), std::string::npos) << log;
    EXPECT_EQ(log.find("[error]"), std::string::npos) << log;
}

}  // namespace
