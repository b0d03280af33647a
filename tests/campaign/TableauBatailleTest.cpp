// The campaign map's battle board against the reference web service on loopback: the local part, the six
// statistics with their shields and sounds, the order of the queries, and how a failed query ends them.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "campaign/CampaignScreenFixture.h"
#include "campaign/UICampagne1_TableauBataille.h"
#include "platform/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTest.h"
#include "services/Analytics_Norvane.h"
#include "support/SceneFolder.h"
#include "support/ServiceFixture.h"
#include "text/TextSlots.h"

namespace campaign_test {
namespace {

using testing_support::Reply;

using B = UICampagne1_TableauBataille;
const std::string kBoard = "Canvas/Tableau/";

class TableauBatailleTest : public ScreenTest {
  protected:
    explicit TableauBatailleTest(double timeout = 0.5) : fx_(timeout) {}
    void SetUp() override {
        NewCampaign();
        SolidPlayerPrefs::SetInt("Campagne1", 14);
    }
    // Opens the map, lets its own presentation go by and forgets its requests.
    void Open() {
        ASSERT_TRUE(Load("Campagne1"));
        // The map presents its battle itself; its statistics have none and stop at the first reply.
        ASSERT_TRUE(Until([this] { return Requests() >= 1; }));
        Until([] { return false; }, 60);
        fx_.hooks().ClearRequests();
        audio_.Clear();
    }
    // Each player's own value of a statistic, sent as the battle sender sends it.
    void Seed(const std::string& stat, const std::vector<float>& values) {
        auto* sender = engine::CreateObject("Sender")->AddComponent<Analytics_Norvane>();
        for (std::size_t i = 0; i < values.size(); ++i) {
            SolidPlayerPrefs::SetString("PlayerUniqueID", "joueur" + std::to_string(i));
            sender->EvenementSTATS("new", stat, values[i], 0);
        }
        sent_ += values.size();
        EXPECT_TRUE(fx_.hooks().WaitForRequests(sent_, std::chrono::seconds(3)));
        engine::DestroyImmediate(sender->object());
    }
    void Records(int n, int kills, int losses, int turns) {
        const std::string b = "Campagne1_Bataille_" + std::to_string(n);
        SolidPlayerPrefs::SetInt(b + "_unitesTuees", kills);
        SolidPlayerPrefs::SetInt(b + "_unitesPerdues", losses);
        SolidPlayerPrefs::SetInt(b + "_tours", turns);
    }
    B* Board() { return Get<B>("Canvas/Tableau"); }
    // Steps frames, letting real time pass for the replies, until the condition holds.
    bool Until(const std::function<bool()>& done, int frames = 1200) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // Until the sequence cannot move any more: no value is waited for and the last waits are over.
    void Settle() {
        Until([this] { return !Shown("Loading5") || Stalled(); });
        Until([] { return false; }, 60);
    }
    bool Stalled() {
        const std::size_t before = Requests();
        Until([] { return false; }, 300);
        return Requests() == before;
    }
    std::size_t Requests() { return fx_.hooks().Requests().size(); }
    std::vector<std::string> Queries() {
        std::vector<std::string> out;
        for (const auto& r : fx_.hooks().Requests()) out.push_back(r.Value("f") + " " + r.Value("name"));
        return out;
    }
    std::vector<std::string> ShieldSounds() const {
        std::vector<std::string> out;
        for (const auto& p : audio_.plays())
            if (p.clip.rfind("Campagne_Bouclier", 0) == 0) out.push_back(p.clip.substr(17));
        return out;
    }
    static std::string TextOf(const std::string& name) { return Get<engine::Text>(kBoard + name)->text; }
    static bool Shown(const std::string& name) {
        const engine::SceneObject* o = engine::SceneObject::Find(kBoard + name);
        return o && o->activeInHierarchy();
    }
    // The level shown of each of the three statistics.
    static std::string Shields() {
        std::string out;
        for (const char* s : {"Tuees", "Perdues", "Tours"})
            for (int lvl = 0; lvl < 3; ++lvl)
                if (Shown(std::string("Bouclier") + s + "Nv" + std::to_string(lvl)))
                    out += std::to_string(lvl);
        return out;
    }
    static std::vector<std::string> Online() {
        std::vector<std::string> out;
        for (const char* s : {"Tuees", "Perdues", "Tours"})
            for (const char* c : {"Average", "Best"}) out.push_back(TextOf(std::string("Texte") + s + c));
        return out;
    }
    static std::string Indicators() {
        std::string out;
        for (int i = 1; i <= 6; ++i) out += Shown("Loading" + std::to_string(i)) ? "1" : "0";
        return out;
    }

    testing_support::ServiceFixture fx_;
    std::size_t sent_ = 0;
};

TEST_F(TableauBatailleTest, TheLocalPartFollowsTheBattle) {
    SolidPlayerPrefs::SetInt("Campagne1_Bataille_5_Nbr_Tentatives", 5);
    SolidPlayerPrefs::SetInt("Campagne1_Bataille_5_BatailleGagnee", 2);
    SolidPlayerPrefs::SetInt("Campagne1_Bataille_5_Etoile", 1);
    SolidPlayerPrefs::SetInt("Campagne1_Bataille_3_ObjEtoile", 0);
    SolidPlayerPrefs::SetInt("Campagne1_Bataille_4_ObjEtoile", 9);
    Open();
    struct Case {
        int battle, title;
        bool story, star;
        const char* defeats;
        const char* victories;
    } cases[] = {{5, 922, true, true, "3", "2"},     {3, 912, true, false, "0", "0"},
                 {4, 917, true, false, "0", "0"},    {101, 976, false, false, "0", "0"},
                 {112, 998, false, false, "0", "0"}, {113, 898, false, false, "0", "0"}};
    for (const Case& c : cases) {
        SolidPlayerPrefs::SetInt("NiveauPersonnageFiche", 99);
        Board()->AfficheBataille(c.battle);
        Step();
        EXPECT_EQ(TextOf("TexteNomBataille"), Localisation::Ltxt[c.title]) << c.battle;
        EXPECT_EQ(TextOf("TexteBataille"), Localisation::Ltxt[c.title + 1]) << c.battle;
        EXPECT_EQ(Shown("MonCendor"), c.story) << c.battle;
        EXPECT_EQ(Shown("BoutonCendor"), c.story) << c.battle;
        EXPECT_EQ(Shown("BaseEtoile"), c.story) << c.battle;
        EXPECT_EQ(TextOf("Nbr_Defaites"), c.defeats) << c.battle;
        EXPECT_EQ(TextOf("Nbr_Victoires"), c.victories) << c.battle;
        const int n = c.story ? c.battle : c.battle - 100;
        EXPECT_EQ(Get<engine::Image>(kBoard + "MaCarteBataille")->sprite, Board()->CarteBataille[n - 1])
            << c.battle;
        EXPECT_EQ(Get<engine::Image>(kBoard + "MonBackgroundBataille")->sprite,
                  (c.story ? Board()->BackgroundBataille : Board()->BackgroundBatailleBonus)[n - 1])
            << c.battle;
        if (!c.story) {
            EXPECT_EQ(SolidPlayerPrefs::GetInt("NiveauPersonnageFiche", 0), 99) << c.battle;
            continue;
        }
        EXPECT_EQ(SolidPlayerPrefs::GetInt("NiveauPersonnageFiche", 0), 14 - c.battle);
        EXPECT_EQ(TextOf("MonNiveauCendor"), std::to_string(14 - c.battle));
        EXPECT_EQ(Get<engine::Image>(kBoard + "MonCendor")->sprite,
                  "Portraits/Cendor_" + std::to_string(14 - c.battle));
        EXPECT_EQ(Shown("BaseEtoile/Etoile"), c.star) << c.battle;
        EXPECT_EQ(Shown("PanelInfosEtoile"), !c.star) << c.battle;
    }
    // The two objectives: a victory without losses, or within a number of turns.
    Board()->AfficheBataille(3);
    EXPECT_EQ(TextOf("PanelInfosEtoile/TexteDescriptionEtoile"), Localisation::Ltxt[TextSlots::kStarNoLoss]);
    EXPECT_TRUE(Shown("PanelInfosEtoile/TypePertes"));
    EXPECT_FALSE(Shown("PanelInfosEtoile/TypeTours"));
    Board()->AfficheBataille(4);
    EXPECT_EQ(TextOf("PanelInfosEtoile/TexteDescriptionEtoile"),
              Localisation::Ltxt[TextSlots::kStarTurnsBefore] + "9" +
                  Localisation::Ltxt[TextSlots::kStarTurnsAfter]);
    EXPECT_EQ(TextOf("PanelInfosEtoile/TypeTours/TexteTypeTours"), "9");
    EXPECT_FALSE(Shown("PanelInfosEtoile/TypePertes"));
    // Numbers without a title keep the texts; nothing happens at 0 or below.
    int t = 0, i = 0;
    for (int n : {0, 14, 100, 114}) EXPECT_FALSE(B::GetNomBataille(n, t, i)) << n;
    Board()->AfficheBataille(0);
    EXPECT_EQ(Board()->MonNumeroBataille, 4);
}

TEST_F(TableauBatailleTest, StatisticsAreShownRatedAndHeardInTheTablesOrder) {
    Seed("map3_tuees", {11, 12});
    Seed("map3_perdues", {2, 3.5f, 3.25f});
    Seed("map3_tours", {9, 10});
    Records(3, 12, 3, 9);
    Open();
    Board()->AfficheBataille(3);
    EXPECT_EQ(Indicators(), "111111");
    EXPECT_EQ(Shields(), "000");
    Settle();
    EXPECT_EQ(Queries(),
              (std::vector<std::string>{"average map3_tuees", "max map3_tuees", "average map3_perdues",
                                        "min map3_perdues", "average map3_tours", "min map3_tours"}));
    EXPECT_EQ(Online(), (std::vector<std::string>{"11.5", "12", "2.9", "2", "9.5", "9"}));
    EXPECT_EQ(TextOf("TexteTueesPlayer"), "12");
    EXPECT_EQ(TextOf("TextePerduesPlayer"), "3");
    EXPECT_EQ(TextOf("TexteToursPlayer"), "9");
    EXPECT_EQ(Indicators(), "000000");
    // Kills equal to the best reach level 2 through level 1; 3 losses beat neither 2.9 nor 2.
    EXPECT_EQ(Shields(), "202");
    EXPECT_EQ(ShieldSounds(), (std::vector<std::string>{"NV0", "NV1", "NV2", "NV1", "NV2"}));
}

TEST_F(TableauBatailleTest, ABattleNeverWonShowsDashesAndTheBonusBattlesStatistics) {
    Seed("map5b_tuees", {4});
    Open();
    Board()->AfficheBataille(105);
    Settle();
    EXPECT_EQ(Queries()[0], "average map5b_tuees");
    // Nobody has a losses value for it: that reply ends the sequence.
    EXPECT_EQ(Queries().size(), 3u);
    EXPECT_EQ(TextOf("TexteTueesPlayer"), "-");
    EXPECT_EQ(TextOf("TexteToursPlayer"), "-");
    EXPECT_EQ(TextOf("TexteTueesAverage"), "4");
    EXPECT_EQ(TextOf("TexteTueesBest"), "4");
    EXPECT_EQ(Indicators(), "001111");
    EXPECT_EQ(Shields(), "000");
    EXPECT_TRUE(ShieldSounds().empty());
}

TEST_F(TableauBatailleTest, RepliesAreShownWithOneDecimalAtMost) {
    Records(2, 8, 1, 9);
    Open();
    for (const auto& [reply, shown] :
         {std::pair{"7.85", "7.8"}, {"7", "7"}, {"12.04", "12"}, {"0.95", "0.9"}}) {
        fx_.hooks().Script("/stats/index.php", Reply(200, reply));
        Board()->AfficheBataille(2);
        Settle();
        EXPECT_EQ(Online(), std::vector<std::string>(6, shown)) << reply;
    }
    EXPECT_EQ(B::Texte(-0.5), "-0.5");
}

// A failure at the third query, whatever its form, leaves it and the later values empty with their
// indicators, and nothing more is asked.
TEST_F(TableauBatailleTest, AFailedQueryEndsTheSequence) {
    const std::vector<std::string> failures = {"ERROR", "500", "slow", "empty", "stopped"};
    for (const std::string& failure : failures) {
        fx_.hooks().ClearScripts();
        Records(7, 6, 2, 10);
        Open();
        fx_.hooks().Script("/stats/index.php", Reply(200, "6"));
        Board()->AfficheBataille(7);
        ASSERT_TRUE(Until([this] { return Requests() == 2 && !Shown("Loading1"); })) << failure;
        if (failure == "ERROR") fx_.hooks().Script("/stats/index.php", Reply(200, "ERROR"));
        if (failure == "500") fx_.hooks().Script("/stats/index.php", Reply(500, "6"));
        if (failure == "slow") fx_.hooks().Script("/stats/index.php", Reply(200, "6", 2.0));
        if (failure == "empty") fx_.hooks().Script("/stats/index.php", Reply(200, ""));
        if (failure == "stopped") fx_.service().Stop();
        Until([] { return false; }, 700);
        if (failure != "stopped") {
            EXPECT_EQ(Requests(), 3u) << failure;
        }
        EXPECT_EQ(Online(), (std::vector<std::string>{"6", "6", "", "", "", ""})) << failure;
        EXPECT_EQ(Indicators(), "001111") << failure;
        EXPECT_EQ(Shields(), "200") << failure;
        EXPECT_EQ(TextOf("TextePerduesPlayer"), "2") << "the local part stays";
    }
}

TEST_F(TableauBatailleTest, ANewBattleStopsTheRunningSequence) {
    Seed("map4_tuees", {3});
    Seed("map4_perdues", {5});
    Seed("map4_tours", {20});
    Seed("map6_tuees", {30});
    Seed("map6_perdues", {0});
    Seed("map6_tours", {1});
    Records(4, 9, 1, 10);
    Records(6, 1, 9, 40);
    Open();
    Board()->AfficheBataille(4);
    ASSERT_TRUE(Until([this] { return Requests() >= 2 && !Shown("Loading1"); }));
    Board()->AfficheBataille(6);
    Settle();
    std::vector<std::string> after = Queries();
    after.erase(after.begin(), after.begin() + 2);
    EXPECT_EQ(after, (std::vector<std::string>{"average map6_tuees", "max map6_tuees", "average map6_perdues",
                                               "min map6_perdues", "average map6_tours", "min map6_tours"}));
    // Battle 6's poor records earn no shield: the first board's sequence rated nothing with them.
    EXPECT_EQ(Shields(), "000");
    EXPECT_EQ(Online(), (std::vector<std::string>{"30", "30", "0", "0", "1", "1"}));
    const std::vector<std::string> sounds = ShieldSounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "NV1"), 0) << testing::PrintToString(sounds);
}

TEST_F(TableauBatailleTest, HidingTheBoardStopsItsSequence) {
    Seed("map8_tuees", {2});
    Records(8, 1, 4, 12);
    Open();
    Board()->AfficheBataille(8);
    ASSERT_TRUE(Until([this] { return Requests() >= 1; }));
    engine::SceneObject* board = Board()->object();
    board->SetActive(false);
    Until([] { return false; }, 300);
    board->SetActive(true);
    Step();
    EXPECT_EQ(Requests(), 1u) << testing::PrintToString(Queries());
    EXPECT_EQ(TextOf("TexteTueesAverage"), "");
    EXPECT_TRUE(Shown("Loading1"));
}

TEST_F(TableauBatailleTest, TheHeroButtonOpensTheSheetAtTheBoardsLevel) {
    Open();
    Board()->AfficheBataille(5);
    ASSERT_TRUE(engine::UiTest::ClickPath(engine_, kBoard + "BoutonCendor"));
    Step(2);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Personnage1");
    EXPECT_EQ(SolidPlayerPrefs::GetInt("NiveauPersonnageFiche", 0), 9);
}

TEST_F(TableauBatailleTest, PlayOpensTheCinematicOrTheBattleOrWaitsForTheBattle) {
    struct Case {
        std::vector<std::string> absent, present;
        const char* opens;  // nullptr: Play is unusable
    } cases[] = {{{}, {}, "Campagne1_Bataille_12_Cinematique"},
                 {{"Campagne1_Bataille_12_Cinematique"}, {}, "Campagne1_Bataille_12"},
                 {{"Campagne1_Bataille_12"}, {}, nullptr}};
    for (const Case& c : cases) {
        testing_support::ScopedSceneFolder folder(c.absent, c.present);
        Open();
        Board()->AfficheBataille(12);
        auto* play = Get<engine::Button>(kBoard + "BoutonJouer");
        EXPECT_EQ(play->interactable(), c.opens != nullptr);
        EXPECT_EQ(Shown("BoutonJouer/PasEncore"), c.opens == nullptr);
        engine::UiTest::ClickPath(engine_, kBoard + "BoutonJouer");
        Step(2);
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), c.opens ? c.opens : "Campagne1");
    }
}

}  // namespace
}  // namespace campaign_test
