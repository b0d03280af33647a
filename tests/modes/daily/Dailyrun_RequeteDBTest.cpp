// The record client against the reference service on loopback: what it asks, what it stores of each reply,
// the season roll-over, and the reply handling under broken and mutated records.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/GameComponents.h"
#include "foundation/SolidPlayerPrefs.h"
#include "modes/daily/DailyRecordFields.h"
#include "modes/daily/Dailyrun_RequeteDB.h"
#include "platform/Engine.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/services/GameServices.h"
#include "server/DailyChallenges.h"
#include "services/GameWebService.h"
#include "support/ClosedPort.h"
#include "support/EventProbe.h"
#include "support/ScopedUserData.h"
#include "support/ServiceFixture.h"

namespace norvane {
namespace {

using testing_support::Reply;
using Store = std::map<std::string, std::string>;

// The day whose reply and record the reference service generates for these tests; it matches the
// date given to the service fixture.
const service::Jour kJour{2026, 3, 14};
const std::string kId = "p1";

// The whole store as saved: key to type and value.
Store Snapshot() {
    // Saves first so that values still held in memory reach the file, which is then read over a
    // separate database connection. Reading the file catches stray keys that a check by name would
    // miss.
    SolidPlayerPrefs::Save();
    Store out;
    sqlite3* db = nullptr;
    if (sqlite3_open(engine::PrefStore::Default().FilePath().c_str(), &db) != SQLITE_OK) return out;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, type, ival, fval, sval FROM prefs", -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) {
        const char* s = reinterpret_cast<const char*>(sqlite3_column_text(st, 4));
        // Type and all value columns are joined into one string, so a key that keeps its number
        // but changes its type counts as changed.
        out[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))] =
            std::to_string(sqlite3_column_int(st, 1)) + ":" + std::to_string(sqlite3_column_int(st, 2)) + ":" +
            std::to_string(sqlite3_column_double(st, 3)) + ":" + (s ? s : "");
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

// The keys whose entry differs between two snapshots.
std::vector<std::string> Changed(const Store& before, const Store& after) {
    // Reports new and altered keys first, then those that have disappeared. The order is of no
    // meaning to the callers.
    std::vector<std::string> keys;
    for (const auto& [k, v] : after)
        if (!before.count(k) || before.at(k) != v) keys.push_back(k);
    for (const auto& [k, v] : before)
        if (!after.count(k)) keys.push_back(k);
    return keys;
}

bool RecordField(const std::string& key) { return FindDailyRecordField(key) != nullptr; }

using testing_support::ClosedPort;

// Runs the client against the local service and counts its two outcomes, loaded_ and failed_.
// Tests script a reply, start a request, step frames until one counter moves and then compare the
// store with what it was before.
class Dailyrun_RequeteDBTest : public ::testing::Test {
  protected:
    Dailyrun_RequeteDBTest() {
        SolidPlayerPrefs::SetString("PlayerUniqueID", kId);
        // Keys outside the daily record. They are there to be left alone: one scripted reply even
        // tries to overwrite FirstTime.
        SolidPlayerPrefs::SetString("FirstTime", "done");
        SolidPlayerPrefs::SetInt("Campagne1", 3);
        // This season's record so far: a reply without "saison" starts no new season.
        SolidPlayerPrefs::SetInt("saison", 15);
        SolidPlayerPrefs::SetInt("Dailyrun_saison" + kId, 15);
        SolidPlayerPrefs::SetInt("numero_bataille", 9);
        SolidPlayerPrefs::SetString("saison_date", "02/28/2026");
        Dailyrun_RequeteDB::OnDefiLoadedE.Add(probes_.Get(), [this] { ++loaded_; });
        Dailyrun_RequeteDB::OnConnexionImpossibleE.Add(probes_.Get(), [this] { ++failed_; });
    }

    // Creates the client on first use, so tests that call just its static methods do without one.
    Dailyrun_RequeteDB* Client() {
        if (!client_) client_ = engine::CreateObject("Client")->AddComponent<Dailyrun_RequeteDB>();
        return client_.get();
    }
    // Steps frames until one of the two events has come.
    void Await(int frames = 600) {
        for (int i = 0; i < frames && loaded_ + failed_ == 0; ++i) engine_.Step(1.0 / 60.0);
    }
    // Runs one request for today's challenge with the given reply. The counters are zeroed before
    // the start, because Await() returns at once if an old event is still counted.
    void Today(const service::ScriptedReply& reply) {
        service_.hooks().Script("/dailyrun/index.php", reply);
        loaded_ = failed_ = 0;
        Client()->StartRoutine(Client()->GetMyDailyRun(0, ""));
        Await();
    }

    testing_support::ScopedUserData data_;
    testing_support::ServiceFixture service_{1.0, {}, "2026-03-14"};
    testing_support::SubscriptionCheck check_;
    engine::Engine engine_;
    testing_support::EventProbes probes_;
    engine::Ref<Dailyrun_RequeteDB> client_;
    int loaded_ = 0, failed_ = 0;
};

// Checks which address a request picks: a date comes first, then a number, and with neither it is
// today's record. The number 5 beside a date is thus ignored.
TEST_F(Dailyrun_RequeteDBTest, EachRequestAsksItsEndpointAndMarksTodaysChallenge) {
    const struct {
        const char* name;
        int numero;
        std::string date;
        std::string path;
        std::vector<std::pair<std::string, std::string>> query;
        int bataille_du_jour;
    } cases[] = {
        {"today", 0, "", "/dailyrun/index.php", {}, 1},
        {"a number of the stored season", 3, "", "/dailyrun/defi.php", {{"numero", "3"}, {"saison", "15"}}, 0},
        {"a date to encode", 0, "2026-03-14 & x=1/\xC3\xA9", "/dailyrun/test.php",
         {{"date", "2026-03-14 & x=1/\xC3\xA9"}}, 1},
        {"a date wins over a number", 5, "2026-03-01", "/dailyrun/test.php", {{"date", "2026-03-01"}}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        service_.hooks().ClearRequests();
        engine::LogCapture cap;
        loaded_ = failed_ = 0;
        Client()->StartRoutine(Client()->GetMyDailyRun(c.numero, c.date));
        // Checked before a frame has run: the mark is set when the request starts, not when the
        // reply arrives. A number sets it to 0, today's record and a date to 1.
        EXPECT_EQ(SolidPlayerPrefs::GetInt("bataille_du_jour", -1), c.bataille_du_jour);
        Await();
        const auto requests = service_.hooks().Requests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].path, c.path);
        // The service reports decoded values, so blanks, "&", "=" and the two-byte character must
        // come back exactly as they were passed in.
        EXPECT_EQ(requests[0].query, c.query);
        // Only a download by number logs its address.
        const std::string address = GameWebService::Address(c.path, c.query);
        EXPECT_EQ(cap.Contains(address), c.path == "/dailyrun/defi.php");
        EXPECT_EQ(loaded_ + failed_, 1);
    }
}

// A reply counts as a whole: in "budget|40|id|2147483648" the sound budget must not be stored
// either, since the id exceeds 32 bits. Some oddities are accepted, among them a repeated key,
// where the later value wins, and a last key without a value, which is dropped.
TEST_F(Dailyrun_RequeteDBTest, AReplyIsStoredWholeUnderTheRecordsKeysOrNotAtAll) {
    const std::string full = service::DailyChallenges::Reply(kJour);
    service::ScriptedReply hang = Reply(200, full);
    // The body is a complete, valid reply, so the failure can come from nothing but the time-out.
    hang.hang = true;
    const struct {
        const char* name;
        service::ScriptedReply reply;
        std::map<std::string, std::string> stored;  // key to its stored value; empty: nothing stored
        // Tells two kinds of failure apart. A reply with a bad field logs one "Data Error" line;
        // an empty reply, ERROR, a text without a bar, a server error, a time-out or an oversize
        // reply fails without one.
        bool dataError;
    } cases[] = {
        {"a key twice", Reply(200, "numero_bataille|3|numero_bataille|5|total_bataille|30"),
         {{"numero_bataille", "5"}, {"total_bataille", "30"}}, false},
        {"a lone key after a pair", Reply(200, "budget|40|objectif"), {{"budget", "40"}}, false},
        {"blanks and a sign", Reply(200, "budget| +40 |difficulte|-100"), {{"budget", "40"}, {"difficulte", "-100"}},
         false},
        {"the lowest 32-bit id", Reply(200, "id|-2147483648"), {{"id", "-2147483648"}}, false},
        {"a leading byte-order mark", Reply(200, "\xEF\xBB\xBF" "budget|41"), {{"budget", "41"}}, false},
        {"the empty reply", Reply(200, ""), {}, false},
        {"ERROR", Reply(200, "ERROR"), {}, false},
        {"ERROR and a line break", Reply(200, "ERROR\n"), {}, false},
        {"no bar", Reply(200, "saison"), {}, false},
        {"a server error page", Reply(500, "<html>Internal error</html>"), {}, false},
        {"the time-out", hang, {}, false},
        {"a bad value mid-reply", Reply(200, "saison|15|budget|4x|objectif|2"), {}, true},
        {"an empty value", Reply(200, "budget||objectif|2"), {}, true},
        {"a number beyond 32 bits", Reply(200, "budget|40|id|2147483648"), {}, true},
        {"a key of another part of the game", Reply(200, "budget|40|FirstTime|again"), {}, true},
        {"a byte-order mark inside", Reply(200, "budget|40|\xEF\xBB\xBF" "objectif|2"), {}, true},
        {"an oversize reply", Reply(200, full + "|" + std::string(70000, '1')), {}, false},
        {"a piece beyond the reader's limit", Reply(200, "budget|" + std::string(300, '1')), {}, true},
        {"the number above the total", Reply(200, "numero_bataille|31|total_bataille|30"), {}, true},
        {"battlefield 7", Reply(200, "budget|40|type_bataille|7"), {}, true},
        {"a date with letters", Reply(200, "saison_date|31/0l/2026"), {}, true},
        {"more obstacles at least than at most", Reply(200, "nbr_obs_min|5|nbr_obs_max|4"), {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Store before = Snapshot();
        engine::LogCapture cap;
        Today(c.reply);
        Store want = before;
        const Store after = Snapshot();
        // The stored keys take their entry from the new snapshot, as their values are checked
        // separately below. Comparing the whole maps then proves that no other key was touched.
        for (const auto& [k, v] : c.stored) want[k] = after.count(k) ? after.at(k) : "missing";
        // Exempted as well, because the request writes this mark even when its reply is refused.
        want["bataille_du_jour"] = after.count("bataille_du_jour") ? after.at("bataille_du_jour") : "missing";
        EXPECT_EQ(after, want);
        for (const auto& [k, v] : c.stored) EXPECT_EQ(SolidPlayerPrefs::GetInt(k, -7), std::stoi(v)) << k;
        EXPECT_EQ(loaded_, c.stored.empty() ? 0 : 1);
        EXPECT_EQ(failed_, c.stored.empty() ? 1 : 0);
        std::size_t dataErrors = 0;
        // rfind with position 0 tests whether the line starts with the words; the result adds 0 or
        // 1 to the count.
        for (const auto& l : cap.Lines()) dataErrors += l.text.rfind("Data Error", 0) == 0;
        EXPECT_EQ(dataErrors, c.dataError ? 1u : 0u);
    }
}

// First stores a genuine record and checks each field's value and type, then points the client at
// a port where nobody listens and expects the loaded record to survive the failure.
TEST_F(Dailyrun_RequeteDBTest, TheFullRecordIsStoredWithItsDateAsTextAndARefusedConnectionIsAFailure) {
    const Store before = Snapshot();
    Today(Reply(200, service::DailyChallenges::Reply(kJour)));
    EXPECT_EQ(loaded_, 1);
    std::vector<std::string> changed = Changed(before, Snapshot());
    for (const auto& [k, v] : service::DailyChallenges::Record(kJour)) {
        if (k == kDailyRecordTextField)
            EXPECT_EQ(SolidPlayerPrefs::GetString(k, ""), v);
        else
            EXPECT_EQ(SolidPlayerPrefs::GetInt(k, -7), std::stoi(v)) << k;
        // Stored with its own type: a text never reads as a number.
        EXPECT_EQ(SolidPlayerPrefs::GetValue(k)->index(), k == kDailyRecordTextField ? 2u : 0u) << k;
    }
    for (const std::string& k : changed) EXPECT_TRUE(RecordField(k) || k == "bataille_du_jour") << k;

    ClosedPort closed;
    OnlineSettings s = OnlineSettings::Current();
    s.web_service = "http://127.0.0.1:" + std::to_string(closed.port);
    OnlineSettings::Set(s);
    const Store loadedStore = Snapshot();
    loaded_ = failed_ = 0;
    Client()->SetNumeroDefi(0);
    Await();
    EXPECT_EQ(failed_, 1);
    // Even the mark is unchanged here: the first request had already set it to 1, and the second
    // asks for today's challenge too.
    EXPECT_EQ(Snapshot(), loadedStore);
}

TEST_F(Dailyrun_RequeteDBTest, ASceneChangeWhileTheReplyIsOnItsWayStoresNothingAndRaisesNothing) {
    service_.hooks().Script("/dailyrun/index.php", Reply(200, service::DailyChallenges::Reply(kJour), 0.2));
    Client()->SetNumeroDefi(0);
    // Taken after the request has started, so that the mark it writes at once does not show up as
    // a change.
    const Store before = Snapshot();
    RegisterGameComponents();
    ASSERT_TRUE(engine_.scenes().LoadNow("Dailyrun_Parametres"));
    for (int i = 0; i < 40; ++i) engine_.Step(1.0 / 60.0);
    // Past the reply's arrival.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    engine::Http::WaitAll(2.0);
    for (int i = 0; i < 5; ++i) engine_.Step(1.0 / 60.0);
    // The screen loaded writes its grade keys; the record and the season stay as they were.
    for (const std::string& k : Changed(before, Snapshot()))
        EXPECT_EQ(k.rfind("Dailyrun_grade_", 0), 0u) << k;
    EXPECT_EQ(loaded_ + failed_, 0);
}

// The roll-over compares the record's season with the one stored for this player. If they differ,
// or none is stored, it clears the player's season and turns the player's bonus-unit flag into the
// carried bonus. If they are equal it changes nothing.
TEST_F(Dailyrun_RequeteDBTest, TheRollOverClearsTheSeasonOfThisPlayerAndCarriesOnlyThisPlayersBonusUnit) {
    engine::GameServices::SignInLocal();
    const struct {
        const char* name;
        std::optional<int> storedSeason;
        bool flagOfThisPlayer, flagOfAnother;
        bool cleared, bonus;
    } cases[] = {
        {"another season", 14, false, false, true, false},
        {"the same season", 15, false, false, false, false},
        {"a never-seen player id", std::nullopt, false, false, true, false},
        {"this player's bonus-unit flag", 14, true, false, true, true},
        {"another player's bonus-unit flag", 14, false, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SolidPlayerPrefs::SetInt("saison", 15);
        // An empty season removes the key altogether, which is how the store looks for an id that
        // has not played before.
        c.storedSeason ? SolidPlayerPrefs::SetInt("Dailyrun_saison" + kId, *c.storedSeason)
                       : SolidPlayerPrefs::DeleteKey("Dailyrun_saison" + kId);
        for (const char* k : {"Dailyrun_points_saison", "Dailyrun_grade", "Dailyrun_medailles"})
            SolidPlayerPrefs::SetInt(k + kId, 4);
        // Tests both ends of the cleared range. Key 32 below lies just outside and must keep its
        // 30.
        for (int n : {1, 31}) {
            SolidPlayerPrefs::SetInt("Dailyrun_points" + kId + "_" + std::to_string(n), 30);
            SolidPlayerPrefs::SetInt("Dailyrun_couronne_recupuree" + kId + "_" + std::to_string(n), 1);
        }
        SolidPlayerPrefs::SetInt("Dailyrun_points" + kId + "_32", 30);
        // Starts at 1 to show that the roll-over writes this key in both directions: it falls to 0
        // without this player's flag and stays 1 with it. In the same season it is not touched.
        SolidPlayerPrefs::SetInt("Dailyrun_bonusUnite", 1);
        SolidPlayerPrefs::SetInt("Dailyrun_grade_bonusUnite" + kId, c.flagOfThisPlayer);
        SolidPlayerPrefs::SetInt("Dailyrun_grade_bonusUnitep2", c.flagOfAnother);
        // The shared key of old no longer speaks for anybody.
        SolidPlayerPrefs::SetInt("Dailyrun_grade_bonusUnite", 1);
        engine::LogCapture cap;
        Dailyrun_RequeteDB::SetPrefsLocales();
        const int kept = c.cleared ? 0 : 30;
        for (int n : {1, 31}) {
            EXPECT_EQ(SolidPlayerPrefs::GetInt("Dailyrun_points" + kId + "_" + std::to_string(n), -1), kept);
            EXPECT_EQ(SolidPlayerPrefs::GetInt("Dailyrun_couronne_recupuree" + kId + "_" + std::to_string(n), -1),
                      c.cleared ? 0 : 1);
        }
        EXPECT_EQ(SolidPlayerPrefs::GetInt("Dailyrun_points" + kId + "_32", -1), 30);
        for (const char* k : {"Dailyrun_points_saison", "Dailyrun_grade", "Dailyrun_medailles"})
            EXPECT_EQ(SolidPlayerPrefs::GetInt(k + kId, -1), c.cleared ? 0 : 4) << k;
        EXPECT_EQ(SolidPlayerPrefs::GetInt("Dailyrun_bonusUnite", -1), c.cleared ? c.bonus : 1);
        // The flag is used up by the roll-over, so the bonus carries into one new season and has
        // to be earned again for the next.
        EXPECT_EQ(SolidPlayerPrefs::GetInt("Dailyrun_grade_bonusUnite" + kId, -1),
                  c.cleared ? 0 : c.flagOfThisPlayer);
        EXPECT_EQ(SolidPlayerPrefs::GetInt("Dailyrun_grade_bonusUnitep2", -1), c.flagOfAnother);
        EXPECT_EQ(SolidPlayerPrefs::GetInt("Dailyrun_saison" + kId, -1), 15);
        // The unlock is logged when the flag is turned into the bonus. The same-season case also
        // has Dailyrun_bonusUnite at 1 but logs nothing.
        EXPECT_EQ(cap.ContainsPart("achievement 55"), c.bonus);
    }
    EXPECT_TRUE(engine::GameServices::IsAchievementUnlocked("NORVANE_ACHIEVEMENT_55"));
    engine::GameServices::SignOutLocal();
}

// The unlock depends on the carried bonus and not on the reply: it is repeated for the refused
// ERROR as well as for a valid budget, and stops once the key is 0.
TEST_F(Dailyrun_RequeteDBTest, WhileTheBonusUnitIsCarriedEveryReplyUnlocksItsAchievementAgain) {
    SolidPlayerPrefs::SetInt("Dailyrun_bonusUnite", 1);
    for (const char* body : {"ERROR", "budget|40"}) {
        SCOPED_TRACE(body);
        engine::LogCapture cap;
        Today(Reply(200, body));
        EXPECT_TRUE(cap.ContainsPart("achievement 55"));
    }
    SolidPlayerPrefs::SetInt("Dailyrun_bonusUnite", 0);
    engine::LogCapture cap;
    Today(Reply(200, "budget|40"));
    EXPECT_FALSE(cap.ContainsPart("achievement 55"));
}

std::string ReadAll(const std::filesystem::path& file) {
    // Binary mode keeps line breaks and a byte-order mark exactly as they are in the file.
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Feeds the client stored broken replies and 150 generated ones. Whatever arrives, one event must
// come, a refused reply must leave the record alone, and an accepted one must store the values
// that Lire() reads from the same text.
TEST_F(Dailyrun_RequeteDBTest, BrokenAndMutatedRepliesStoreAllOrNothingAndNoKeyOutsideTheRecord) {
    std::vector<std::string> inputs;
    std::vector<std::filesystem::path> files;
    for (const auto& e :
         std::filesystem::directory_iterator(std::string(NORVANE_TEST_DATA_DIR) + "/web/broken_replies"))
        files.push_back(e.path());
    // A directory is listed in no set order; sorting keeps the number in "input N" tied to the
    // same file.
    std::sort(files.begin(), files.end());
    for (const auto& f : files) inputs.push_back(ReadAll(f));
    const std::string valid = service::DailyChallenges::Reply(kJour);
    // A fixed seed produces the same inputs on each run, so a failure can be repeated.
    engine::Random::InitState(20261227);
    for (int i = 0; i < 150; ++i) {
        std::string m = valid;
        const int len = static_cast<int>(m.size());
        switch (engine::Random::Range(0, 4)) {
            case 0: m.resize(static_cast<std::size_t>(engine::Random::Range(0, len))); break;
            case 1: {
                // Copies the piece from a up to b and inserts it right behind itself, which can
                // repeat whole pairs or tear one apart. If a equals b the text stays as it was.
                const int a = engine::Random::Range(0, len);
                const int b = engine::Random::Range(a, len);
                m.insert(static_cast<std::size_t>(b), m.substr(static_cast<std::size_t>(a), static_cast<std::size_t>(b - a)));
                break;
            }
            case 2: {
                // A random record: keys of the table and a few others with random values.
                m.clear();
                for (int k = engine::Random::Range(1, 12); k > 0; --k) {
                    // Numbers from 30 up choose "Langue", a key outside the record, so some of
                    // these otherwise well-formed replies have to be refused.
                    const int f = engine::Random::Range(0, 34);
                    m += (m.empty() ? "" : "|") +
                         (f < 30 ? std::string(kDailyRecordFields[static_cast<std::size_t>(f)]) : "Langue") + "|" +
                         std::to_string(engine::Random::Range(-200, 200));
                }
                break;
            }
            default:
                // Flips single bits at random places, so the text keeps its length while a digit,
                // a bar or a letter of a key may change.
                for (int k = engine::Random::Range(1, 6); k > 0; --k)
                    m[static_cast<std::size_t>(engine::Random::Range(0, len))] ^=
                        static_cast<char>(1 << engine::Random::Range(0, 8));
        }
        inputs.push_back(m);
    }
    const std::string rollOver = "Dailyrun_";
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        SCOPED_TRACE("input " + std::to_string(i));
        // Taken anew for each input, since the store carries over what the previous replies left
        // in it.
        const Store before = Snapshot();
        Today(Reply(200, inputs[i]));
        ASSERT_EQ(loaded_ + failed_, 1);
        const std::vector<std::string> changed = Changed(before, Snapshot());
        std::string why;
        // The web service's rule drops a leading byte-order mark before the client reads the reply.
        const bool bom = inputs[i].rfind("\xEF\xBB\xBF", 0) == 0;
        // Reads the same text directly with the client's own reader. This tells whether the reply
        // should have been accepted, and the reason it gives is printed if the two disagree.
        const auto record = Dailyrun_RequeteDB::Lire(bom ? inputs[i].substr(3) : inputs[i], why);
        for (const std::string& k : changed) {
            // An accepted reply may bring another season and so reset the player's "Dailyrun_"
            // keys. After a refused one such a change is an error.
            const bool rolledOver = k.rfind(rollOver, 0) == 0;
            EXPECT_TRUE(RecordField(k) || k == "bataille_du_jour" || (loaded_ && rolledOver)) << k;
            // A failed reply leaves every record field as it was.
            if (failed_) {
                EXPECT_FALSE(RecordField(k)) << k;
            }
        }
        ASSERT_EQ(loaded_ == 1, record.has_value()) << why;
        if (!record) continue;
        // A key sent twice: the later pair wins.
        std::map<std::string, Dailyrun_RequeteDB::Value> last;
        for (const auto& [k, v] : *record) last[k] = v;
        for (const auto& [k, v] : last)
            if (const int* n = std::get_if<int>(&v)) {
                EXPECT_EQ(SolidPlayerPrefs::GetInt(k, -7), *n) << k;
            }
    }
}

}  // namespace
}  // namespace norvane
