/*
 * Checks the season board through its HTTP endpoints: AddScore.php stores a signed post,
 * GetRank.php gives a player's place and points, and GetScores.php gives a page of entries. The
 * fixture builds correctly signed posts, which the tests send as they are or spoil in one respect.
 * Since a refusal is just "ERROR", tests read the board afterwards to see what was really stored.
 * Stopping and starting the service on the same directory shows what survives on disk.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Http.h"
#include "platform/Md5.h"
#include "platform/Url.h"
#include "server/ReferenceService.h"
#include "server/SeasonBoard.h"
#include "support/TestAssets.h"

namespace norvane {
namespace {

using service::ReferenceService;
using service::SeasonBoard;
using Query = std::vector<std::pair<std::string, std::string>>;

// GoogleTest creates a new fixture for each test, so each begins with an empty directory and its
// own service.
class SeasonBoardTest : public ::testing::Test {
  protected:
    SeasonBoardTest() { Start(); }
    // A separate void method because ASSERT cannot stand in a constructor. Tests call it again
    // after Stop() to reopen the same directory.
    void Start() {
        ReferenceService::Options o;
        o.dataDir = dir_.path();
        ASSERT_TRUE(service_.Start(o));
    }
    std::string Get(const std::string& path, const Query& q) {
        engine::HttpRequest req;
        req.url = service_.Address() + path + engine::QueryString(q);
        req.timeoutSeconds = 5;
        auto op = engine::Http::Start(req);
        engine::Http::WaitAll(10);
        return op->Response().body;
    }
    // Signs the player key, the points as text and the suffix from the running service's settings,
    // in that order. Name, grade and platform are not covered by the checksum.
    std::string Hash(const std::string& player, const std::string& score) {
        return engine::Md5Hex(player + score + service_.settings().season_checksum_suffix);
    }
    // Tests change entries by position: index 2 is the points and index 6 the hash, so keep this
    // order.
    Query Post(const std::string& player, const std::string& name, const std::string& score,
               const std::string& grade = "2", const std::string& platform = "3", const std::string& season = "4") {
        return {{"player_id", player}, {"player_name", name},  {"player_score", score}, {"player_plateforme", platform},
                {"player_grade", grade}, {"saison", season}, {"hash", Hash(player, score)}};
    }
    std::string Add(const Query& q) { return Get("/dailyrun/AddScore.php", q); }
    std::string Rank(const std::string& player, const std::string& season = "4") {
        return Get("/dailyrun/GetRank.php", {{"player_id", player}, {"saison", season}});
    }
    std::string Page(const std::string& offset, const std::string& season = "4") {
        return Get("/dailyrun/GetScores.php", {{"saison", season}, {"rank", offset}});
    }

    // Declared before the service so that it is destroyed after it.
    testing_support::TempDir dir_;
    ReferenceService service_;
};

TEST_F(SeasonBoardTest, TheChecksumDecidesAndARefusedPostChangesNothing) {
    ASSERT_EQ(Add(Post("p1_saison4", "Ana", "150")), "OK");
    Query forged = Post("p1_saison4", "Ana", "150");
    // The hash still belongs to 150, so the higher points no longer match it.
    forged[2].second = "9000";  // points raised after hashing
    EXPECT_EQ(Add(forged), "ERROR");
    Query upper = Post("p1_saison4", "Ana", "9000");
    // The digest is right except for its letter case, so this shows that the comparison is exact.
    // The cast keeps toupper within its allowed range.
    for (char& c : upper[6].second) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(Add(upper), "ERROR");
    // Place 1 with the first 150 points: neither 9000 got through.
    EXPECT_EQ(Rank("p1_saison4"), "1|150");
}

TEST_F(SeasonBoardTest, EveryValueIsCheckedBeforeAnythingIsStored) {
    struct Case {
        Query q;
        const char* why;
    };
    // Post() signs the bad values too, so those rows have a valid checksum and are refused for the
    // value itself. The last row carries no hash at all.
    const Case cases[] = {
        {Post("p_saison4", "A", "-5"), "negative points"},
        {Post("p_saison4", "A", "1.5"), "fractional points"},
        {Post("p_saison4", "A", "99999999999"), "points beyond an int"},
        {Post("p_saison4", "A", "5", "7"), "grade above 6"},
        {Post("p_saison4", "A", "5", "-1"), "negative grade"},
        {Post("p_saison4", "A", "5", "x"), "grade not a number"},
        {Post("p_saison4", "A", "5", "2", "100"), "platform too large"},
        {Post("p_saison4", "A", "5", "2", "3", "5"), "season not the key's"},
        {Post("p_saison", "A", "5", "2", "3", "4"), "key without a season"},
        {Post("_saison4", "A", "5"), "key without a player"},
        {Post("p_saison0", "A", "5", "2", "3", "0"), "season 0"},
        {{{"player_id", "p_saison4"}, {"player_score", "5"}}, "missing values"},
    };
    for (const Case& c : cases) EXPECT_EQ(Add(c.q), "ERROR") << c.why;
    Query twice = Post("p_saison4", "A", "5");
    twice.push_back({"player_score", "6"});
    EXPECT_EQ(Add(twice), "ERROR") << "a key sent twice";
    // An empty page is the bare count 0, which proves that nothing was stored under any key in
    // this season.
    EXPECT_EQ(Page("0"), "0");
    EXPECT_EQ(Rank("p_saison4"), "ERROR");
}

TEST_F(SeasonBoardTest, NamesAreCleanedBeforeTheyAreStored) {
    // The bar separates fields in the replies and must not survive in a name. Names left empty
    // become "?". The limit is 24 characters, not bytes: the accented name keeps 24 characters in
    // 28 bytes, including its final space. Bytes that are not valid UTF-8 are dropped.
    const std::pair<std::string, std::string> cases[] = {
        {"Ana|Bo", "AnaBo"},
        {"<b>Bold</b>", "Bold"},
        {"a\tb\nc\x7f", "abc"},
        {"<color=red></color>", "?"},
        {"", "?"},
        {std::string(30, 'x'), std::string(24, 'x')},
        {"\xC3\xA9l\xC3\xA9onore \xC3\xA9t\xC3\xA9 de la Tour d'Auvergne", "\xC3\xA9l\xC3\xA9onore \xC3\xA9t\xC3\xA9 de la Tour "},
        {"bad\xFF\xC3", "bad"},
    };
    for (const auto& [raw, clean] : cases) EXPECT_EQ(SeasonBoard::CleanName(raw), clean) << raw;
    ASSERT_EQ(Add(Post("p_saison4", "x|7|<i>y</i>", "10")), "OK");
    // The number of entries comes first, then name, grade, points and platform for each one.
    EXPECT_EQ(Page("0"), "1|x7y|2|10|3");
}

TEST_F(SeasonBoardTest, PlacesFollowPointsWithTiesToTheEarlierPostAndPagesByOffset) {
    // Gives p1 101 points and so on up to p13 with 113, so the places run opposite to the posting
    // order.
    for (int i = 1; i <= 13; ++i)
        ASSERT_EQ(Add(Post("p" + std::to_string(i) + "_saison4", "N" + std::to_string(i), std::to_string(100 + i))), "OK");
    // Ties with p13 but was posted later, so it takes place 2 and pushes p1 down to 14.
    ASSERT_EQ(Add(Post("late_saison4", "Late", "113")), "OK");
    EXPECT_EQ(Rank("p13_saison4"), "1|113");
    EXPECT_EQ(Rank("late_saison4"), "2|113");
    EXPECT_EQ(Rank("p1_saison4"), "14|101");
    // Posting the same points again keeps the place; more points move the entry up.
    ASSERT_EQ(Add(Post("late_saison4", "Late", "113")), "OK");
    EXPECT_EQ(Rank("late_saison4"), "2|113");
    // Replaces the player's entry, including grade and platform, so the total stays at 14.
    ASSERT_EQ(Add(Post("p1_saison4", "N1", "200", "6", "1")), "OK");
    EXPECT_EQ(Rank("p1_saison4"), "1|200");

    // A page holds ten entries, but its leading number is the total of the season. Offset 10
    // therefore returns the remaining four, still headed by 14.
    EXPECT_EQ(Page("0"), "14|N1|6|200|1|N13|2|113|3|Late|2|113|3|N12|2|112|3|N11|2|111|3|N10|2|110|3|N9|2|109|3|"
                         "N8|2|108|3|N7|2|107|3|N6|2|106|3");
    EXPECT_EQ(Page("10"), "14|N5|2|105|3|N4|2|104|3|N3|2|103|3|N2|2|102|3");
    // An offset at or beyond the end gives "0", the same as an empty season, while a negative or
    // non-numeric one is an error.
    EXPECT_EQ(Page("14"), "0");
    EXPECT_EQ(Page("0", "5"), "0");
    EXPECT_EQ(Page("-1"), "ERROR");
    EXPECT_EQ(Page("x"), "ERROR");
    EXPECT_EQ(Get("/dailyrun/GetScores.php", {{"rank", "0"}}), "ERROR");
    EXPECT_EQ(Rank("nobody_saison4"), "ERROR");
    // The player exists, but not in season 3.
    EXPECT_EQ(Rank("p1_saison4", "3"), "ERROR");
    EXPECT_EQ(Rank("p1_saison4", "x"), "ERROR");
}

TEST_F(SeasonBoardTest, TheBoardOutlivesARestartAndAnUnreadableFileStartsEmpty) {
    ASSERT_EQ(Add(Post("p_saison4", "Ana", "42")), "OK");
    service_.Stop();
    Start();
    EXPECT_EQ(Rank("p_saison4"), "1|42");
    service_.Stop();
    // Overwrites the saved board while no service is running, so the next start has to read the
    // broken text.
    std::ofstream(dir_.path() / "season_board.json") << "{not json";
    Start();
    EXPECT_EQ(Rank("p_saison4"), "ERROR");
    // The board must also accept new posts after starting empty, not merely survive the bad file.
    EXPECT_EQ(Add(Post("q_saison4", "Bo", "7")), "OK");
}

}  // namespace
}  // namespace norvane
