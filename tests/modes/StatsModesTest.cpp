// The skirmish records: the writing rule, the first-launch keys, and the records panel on the settings screen
// against the reference statistics service on loopback.
#include <gtest/gtest.h>

#include <string>
#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>
#include <vector>

#include "app/GameComponents.h"
#include "foundation/Localisation.h"
#include "foundation/SolidPlayerPrefs.h"
#include "modes/Script_ParametresModeFree.h"
#include "modes/StatsModes.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/ui/UiTest.h"
#include "support/LogLines.h"
#include "support/ScopedUserData.h"
#include "support/ServiceFixture.h"

namespace {

using namespace norvane;
using Prefs = SolidPlayerPrefs;
using engine::UiTest;

// Walks one key through a table of stored value, new value and direction. The direction flag
// decides which side is better: true keeps the larger number, false the smaller, and an equal
// value changes nothing.
TEST(StatsModesRulesTest, ARecordIsReplacedOnlyByABetterValueOrWhenThereIsNone) {
    testing_support::ScopedUserData user;
    struct Case {
        const char* name;
        std::optional<int> stored;
        int value;
        bool higher;
        int expected;
    };
    // The last row guards the difference between 0 and a missing record: with lower winning, a
    // stored 0 beats 1 and has to stay, so absence may not be tested by truth value.
    const Case cases[] = {
        {"first, lower wins", std::nullopt, 5, false, 5}, {"first over -1", -1, 9, true, 9},
        {"better, lower wins", 5, 3, false, 3},          {"equal", 5, 5, false, 5},
        {"worse, lower wins", 5, 7, false, 5},           {"better, higher wins", 5, 7, true, 7},
        {"worse, higher wins", 5, 3, true, 5},           {"zero is a record", 0, 1, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the row before has left. Without this a row with nothing stored would be
        // judged against an older result.
        Prefs::DeleteKey("BatailleModeFree_212_tours");
        if (c.stored) Prefs::SetInt("BatailleModeFree_212_tours", *c.stored);
        StatsModes::Enregistre("BatailleModeFree_212_tours", c.value, c.higher);
        // The default -99 is a result no row expects, so a key that was not written cannot pass
        // for a stored -1.
        EXPECT_EQ(Prefs::GetInt("BatailleModeFree_212_tours", -99), c.expected);
    }
    // Something other than a whole number reads as no record, with one line, and is replaced.
    Prefs::SetString("StatMode_211_1", "douze");
    testing_support::LogLines log(engine::LogLevel::Warning);
    // Both reads give -1, but the log count below is 1: the text value is reported and the missing
    // key is passed over in silence. The count is taken before Enregistre touches the key.
    EXPECT_EQ(StatsModes::Lire("StatMode_211_1"), -1);
    EXPECT_EQ(StatsModes::Lire("StatMode_999_1"), -1);
    EXPECT_EQ(log.Count("holds no whole number"), 1);
    // Lower wins here, and 4 is not lower than -1. The write can succeed only if -1 is taken as no
    // record before the two numbers are compared.
    EXPECT_TRUE(StatsModes::Enregistre("StatMode_211_1", 4, false));
    EXPECT_EQ(StatsModes::Lire("StatMode_211_1"), 4);
    // The first three arguments are joined without a separator, the fourth follows an underscore:
    // 2, 1, 3 and 1 give 213_1.
    EXPECT_EQ(StatsModes::Cle(2, 1, 3, 1), "StatMode_213_1");
}

TEST(StatsModesRulesTest, ParsedRepliesKeepAtMostOneDecimal) {
    // Rounded to tenths, with no trailing zero: 7.96 becomes 8.0 and is written 8, while 12.5
    // keeps its digit.
    const std::pair<double, const char*> cases[] = {{12, "12"}, {12.5, "12.5"}, {3.1, "3.1"}, {0, "0"},
                                                     {-0.5, "-0.5"}, {7.96, "8"}, {100.0, "100"}};
    for (const auto& [v, text] : cases) EXPECT_EQ(StatsModes::UneDecimale(v), text) << v;
}

TEST(StatsModesRulesTest, TheInitialisationWritesThe36KeysOnlyWhenTheFirstIsMissing) {
    testing_support::ScopedUserData user;
    engine::Engine engine;
    RegisterGameComponents();
    // A leftover value on a key that is not the first. StatMode_211_1 is missing, so the component
    // has to write the whole set and replace this 7 by -1, or the count below would be 35.
    Prefs::SetInt("StatMode_322_2", 7);
    {
        testing_support::LogLines log;
        engine::CreateObject("Init")->AddComponent<InitialisationStatsModes>();
        EXPECT_EQ(log.Count("Pas de keys on y va"), 1);
    }
    // 2 modes x 3 x 3 x 2 statistics make 36. The default of 0 keeps a missing key out of the
    // count.
    int written = 0;
    for (int m : {2, 3})
        for (int b = 1; b <= 3; ++b)
            for (int d = 1; d <= 3; ++d)
                for (int k = 1; k <= 2; ++k) written += Prefs::GetInt(StatsModes::Cle(m, b, d, k), 0) == -1;
    EXPECT_EQ(written, 36);

    // The reverse case: the first key exists and a later one is gone. The component must leave
    // both as they are, so the gap stays open and the 3 survives.
    Prefs::SetInt("StatMode_211_1", 3);
    Prefs::DeleteKey("StatMode_322_2");
    testing_support::LogLines log;
    engine::CreateObject("Init")->AddComponent<InitialisationStatsModes>();
    EXPECT_EQ(log.Count("Pas de keys"), 0);
    EXPECT_EQ(Prefs::GetInt("StatMode_211_1", 0), 3);
    EXPECT_FALSE(Prefs::HasKey("StatMode_322_2"));
}

// Drives the real settings scene against the service. The user data is declared first and the
// engine last, so preferences and service are there before the engine and outlast it.
class StatsPanelTest : public ::testing::Test {
  protected:
    StatsPanelTest() : fx_(3.0) {
        RegisterGameComponents();
        Prefs::SetString("Langue", "english");
        Localisation::ChargementLangue();
    }
    // Removes the settings object while the engine still lives, since members are destroyed after
    // this body. The check is needed because a test may have removed it already.
    ~StatsPanelTest() override {
        if (auto* o = engine::SceneObject::Find("ParametresModeFree")) engine::DestroyImmediate(o);
    }
    // Null means a step failed. Pass null as the mode button to leave the mode unchosen; otherwise
    // it is pressed first, because it decides what the panel asks for.
    StatsModes* Open(const char* modeButton) {
        if (!engine_.scenes().LoadNow("Mode_Free_Parametres")) return nullptr;
        UiTest::Frames(engine_, 2);
        if (modeButton && !UiTest::ClickPath(engine_, std::string("Canvas/") + modeButton)) return nullptr;
        // Drops what was recorded before the panel opens, so that Sent counts this opening alone.
        fx_.hooks().ClearRequests();
        if (!UiTest::ClickPath(engine_, "Canvas/Bouton_Stats")) return nullptr;
        // The panel may still be shut.
        return engine::FindObjectOfType<StatsModes>(true);
    }
    // Steps the engine (which starts the requests) until the service has them all, or five seconds.
    bool Sent(std::size_t count) {
        // The sleep gives the service real time, which stepping the engine alone would not: 1000
        // rounds of 5 ms make the five seconds.
        for (int n = 0; n < 1000 && fx_.hooks().Requests().size() < count; ++n) {
            engine_.Step(1.0 / 60.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return fx_.hooks().Requests().size() >= count;
    }
    // Cells run row by row, six to a row: row 4 begins at 4 x 6 = 24. Columns 0 and 3 hold the
    // player's own records, the other four the online values.
    std::string Cell(const StatsModes& s, int i) const { return s.ListeStats[i]->text; }
    // Steps until every online cell has an answer, or two seconds.
    void Settle(const StatsModes& s) {
        // The two seconds are engine time, 120 steps of 1/60; the sleeps add up to about 0.6 s of
        // real time. Running out is not reported, so callers check the cells themselves.
        for (int n = 0; n < 120; ++n) {
            bool all = true;
            for (int i = 0; i < StatsModes::kCellules; ++i)
                if (i % 6 != 0 && i % 6 != 3 && Cell(s, i).empty()) all = false;
            if (all) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            engine_.Step(1.0 / 60.0);
        }
    }

    testing_support::ScopedUserData user_;
    testing_support::ServiceFixture fx_;
    engine::Engine engine_;
};

TEST_F(StatsPanelTest, The36QueriesCarryOnlyTheFunctionAndTheNameInTheTablesOrder) {
    for (const char* modeButton : {"Bouton_Classic", "Bouton_Defence"}) {
        SCOPED_TRACE(modeButton);
        const bool classic = std::string(modeButton) == "Bouton_Classic";
        StatsModes* s = Open(modeButton);
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(s->object()->activeSelf());
        ASSERT_TRUE(Sent(36));
        std::vector<std::string> got, expected;
        for (const auto& r : fx_.hooks().Requests()) {
            EXPECT_EQ(r.path, "/stats/index.php");
            // Has to stop the test, as the next lines index both entries.
            ASSERT_EQ(r.query.size(), 2u);
            EXPECT_EQ(r.query[0].first, "f");
            EXPECT_EQ(r.query[1].first, "name");
            got.push_back(r.Value("f") + " " + r.Value("name"));
        }
        const std::string m = classic ? "2" : "3";
        const std::string extreme = classic ? "min" : "max";
        for (int b = 1; b <= 3; ++b)
            for (int d = 1; d <= 3; ++d) {
                const std::string n = "StatMode_" + m + std::to_string(b) + std::to_string(d);
                // Four queries for each of the nine settings: the extreme and the average of
                // statistic 1, then of statistic 2. Mode 2 asks for min where mode 3 asks for max.
                for (const std::string& q : {extreme + " " + n + "_1", "average " + n + "_1", extreme + " " + n + "_2",
                                             "average " + n + "_2"})
                    expected.push_back(q);
            }
        // Started together, they may arrive in any order.
        std::sort(got.begin(), got.end());
        // Both lists are sorted and compared whole, so a query sent twice in place of another
        // still shows.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(got, expected);
        // Lets the answers in before the object goes, so that they do not run into the second
        // mode's round.
        Settle(*s);
        engine::DestroyImmediate(engine::SceneObject::Find("ParametresModeFree"));
    }
}

TEST_F(StatsPanelTest, EachReplyFillsItsCell) {
    // Real values for one statistic: the best and the average of every player.
    fx_.service().Stats().Record("StatMode_222_1", "a", 2, "");
    fx_.service().Stats().Record("StatMode_222_1", "b", 5, "");
    // Without this first key the initialisation would write -1 over the 3 set on the next line.
    Prefs::SetInt("StatMode_211_1", -1);  // the records exist already
    Prefs::SetInt("StatMode_222_1", 3);
    Prefs::SetInt("StatMode_222_2", -1);
    StatsModes* s = Open("Bouton_Classic");
    ASSERT_NE(s, nullptr);
    // Classic, budget 2, medium: row 4.
    EXPECT_EQ(Cell(*s, 24), "3");
    // A stored -1 is shown as a dash. The local cells are checked before Settle because they do
    // not wait for the service.
    EXPECT_EQ(Cell(*s, 27), "-");
    EXPECT_EQ(Cell(*s, 0), "-");
    Settle(*s);
    // Players at 2 and 5 give a minimum of 2 and an average of 3.5.
    EXPECT_EQ(Cell(*s, 25), "2");
    EXPECT_EQ(Cell(*s, 26), "3.5");
    EXPECT_EQ(Cell(*s, 28), "-");  // nobody has played it
    EXPECT_EQ(s->NomStat1->text, Localisation::Ltxt[1155]);
    EXPECT_EQ(s->DescRank2->text, Localisation::Ltxt[1136]);
    engine::DestroyImmediate(engine::SceneObject::Find("ParametresModeFree"));

    // ERROR and an empty body count as no value and show a dash. A body that is neither a number
    // nor ERROR leaves the cell empty.
    const std::pair<const char*, const char*> replies[] = {
        {"4", "4"}, {"4.5", "4.5"}, {"3.14159", "3.1"}, {"ERROR", "-"}, {"", "-"}, {"beaucoup", ""}};
    for (const auto& [body, shown] : replies) {
        SCOPED_TRACE(body);
        service::ScriptedReply reply;
        reply.body = body;
        fx_.hooks().Script("/stats/index.php", reply);
        s = Open("Bouton_Defence");
        ASSERT_NE(s, nullptr);
        ASSERT_TRUE(Sent(36));
        // A fixed wait instead of Settle, which looks for filled cells and would run to its limit
        // on the reply that leaves them empty.
        for (int n = 0; n < 30; ++n) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            engine_.Step(1.0 / 60.0);
        }
        for (int i : {1, 2, 4, 5, 53}) EXPECT_EQ(Cell(*s, i), shown) << i;
        engine::DestroyImmediate(engine::SceneObject::Find("ParametresModeFree"));
    }
}

TEST_F(StatsPanelTest, AStoppedServiceShowsDashesAndALateAnswerWritesNothing) {
    service::ScriptedReply slow;
    slow.body = "4";
    // Long enough for the scene change below to come before the answers.
    slow.delaySeconds = 0.3;
    fx_.hooks().Script("/stats/index.php", slow);
    StatsModes* s = Open("Bouton_Classic");
    ASSERT_NE(s, nullptr);
    // The scene goes before the answers come.
    ASSERT_TRUE(engine_.scenes().LoadNow("Mode_Free_Chargement"));
    for (int n = 0; n < 40; ++n) engine_.Step(1.0 / 60.0);
    engine::DestroyImmediate(engine::SceneObject::Find("ParametresModeFree"));

    fx_.hooks().ClearScripts();
    fx_.service().Stop();
    s = Open("Bouton_Classic");
    ASSERT_NE(s, nullptr);
    Settle(*s);
    for (int i : {1, 2, 4, 5, 30, 53}) EXPECT_EQ(Cell(*s, i), "-") << i;
}

TEST_F(StatsPanelTest, BadgesAndNoPanelWithoutAMode) {
    Prefs::SetInt("StatMode_3_Badge2", 1);
    Prefs::SetInt("StatMode_3_Badge3", 1);
    // No mode yet: the button cannot be pressed and the panel stays shut.
    StatsModes* s = Open(nullptr);
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->object()->activeSelf());
    // Called directly, past the button: the method itself must also refuse while mode is -1.
    s->Affichage();
    EXPECT_FALSE(s->object()->activeSelf());
    EXPECT_EQ(s->mode, -1);
    engine::DestroyImmediate(engine::SceneObject::Find("ParametresModeFree"));

    s = Open("Bouton_Defence");
    ASSERT_NE(s, nullptr);
    const auto* p = Script_ParametresModeFree::Find();
    EXPECT_EQ(s->BadgeRank1->sprite, p->BadgeRank1Death);
    // Badge 1 has no key and is drawn faint at 0.2; badges 2 and 3 were set for mode 3 above and
    // are opaque.
    EXPECT_FLOAT_EQ(s->BadgeRank1->color.a, 0.2f);
    EXPECT_FLOAT_EQ(s->BadgeRank2->color.a, 1.0f);
    EXPECT_FLOAT_EQ(s->BadgeRank3->color.a, 1.0f);
    EXPECT_EQ(s->NomStat1->text, Localisation::Ltxt[1154]);
    EXPECT_EQ(s->NomStat2->text, Localisation::Ltxt[137]);
    Settle(*s);
}

}  // namespace
