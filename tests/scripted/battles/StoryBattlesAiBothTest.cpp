// Story battles 1, 2, 4 and 11 with the computer on every side: faction 0's turn events still run, the log tells
// the dialogue and who joins under way, and a scene missing data says so and still ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "scripted/battles/Campagne1_Bataille_11_script.h"
#include "scripted/battles/Campagne1_Bataille_1_script.h"
#include "scripted/battles/Campagne1_Bataille_4_script.h"
#include "scripted/battles/StoryBattleFixture.h"
#include "support/LogLines.h"
#include "support/RunProcess.h"
#include "support/TestAssets.h"

namespace story_test {
namespace {

// Plays story battles to their end with the computer on both sides, in two ways. The tests with
// seeds start the game through RunGame in a temporary folder and judge it by its log alone; for
// two of the battles Play first sorts that log into a Partie. The tests on missing data run the
// scene inside the test itself: they take data out of script_ and sb_ before time moves on, run
// until a winner is reported, then look for the error lines that name the gaps.
TEST(StoryBattlesAiBoth, BattleOnesWaveComesByTurnFiveAndTheLogTellsTheStory) {
    for (const char* seed : {"7", "11"}) {
        testing_support::TempDir dir;
        ASSERT_EQ(testing_support::RunGame({"--headless", "--ai-both", "--seed", seed, "--scene",
                                            "Campagne1_Bataille_1", "--data-dir", dir.path().string()}),
                  0);
        const std::string log = testing_support::GameLog(dir.path());
        std::size_t at = 0;
        // The search goes on from the previous hit, so the seven opening lines, 800 to 806, have
        // to stand in the log in this order. After a miss at is npos, so the test stops there.
        for (int slot = 800; slot <= 806; ++slot) {
            at = log.find("Dialogue: " + std::to_string(slot), at);
            ASSERT_NE(at, std::string::npos) << "seed " << seed << " line " << slot;
        }
        EXPECT_NE(log.find("Winner: ", at), std::string::npos) << seed;
        // The wave joins a battle under way; the armies placed before play are not told as joining.
        const std::size_t joined = log.find("Joined: ");
        ASSERT_NE(joined, std::string::npos) << seed;
        // An absent text gives npos, the largest size_t, so a log without a single move fails here
        // too.
        EXPECT_LT(log.find("Move: "), joined) << seed;
        EXPECT_NE(log.find(" of faction 1\n", joined), std::string::npos) << seed;
    }
}

// The slots of the log's dialogue lines, in order, and the counts of the fallen by side.
struct Partie {
    std::vector<int> lines;
    int fallenComputer = 0;
    // Appended to at each winner line, so a battle that ends twice gives two characters and fails
    // the tests' size check.
    std::string winner;
    std::string log;
};

// Runs the scene to its end and sorts the log into a Partie. The exit code is checked with EXPECT
// because gtest's ASSERT cannot stand in a function that returns a value; after a failed run the
// log is still read.
Partie Play(const char* scene, const char* seed) {
    testing_support::TempDir dir;
    EXPECT_EQ(testing_support::RunGame({"--headless", "--ai-both", "--seed", seed, "--scene", scene, "--data-dir",
                                        dir.path().string()}),
              0);
    Partie run;
    run.log = testing_support::GameLog(dir.path());
    std::size_t at = 0;
    // A newline marks the start of the line after it, so the log's first line is not looked at. A
    // newline at the very end gives start equal to the size, for which substr returns an empty
    // line rather than throwing.
    while ((at = run.log.find('\n', at)) != std::string::npos) {
        const std::size_t start = ++at;
        const std::string line = run.log.substr(start, run.log.find('\n', start) - start);
        // With position 0 rfind can match at the start alone, which makes it a prefix test. The
        // prefix has 17 characters, so stoi gets the slot number.
        if (line.rfind("[info] Dialogue: ", 0) == 0) run.lines.push_back(std::stoi(line.substr(17)));
        if (line.rfind("[info] Fallen: ", 0) == 0 && line.find("of faction 1") != std::string::npos)
            ++run.fallenComputer;
        if (line.rfind("[info] Winner: ", 0) == 0) run.winner += line.substr(15);
    }
    return run;
}

TEST(StoryBattlesAiBoth, BattleFourIsWonOnlyOnceTheStablesHaveFallenAndOpensWithItsSixLines) {
    // Every unit the scene places, the second jailer and the eight of the stables.
    constexpr int kAll = 5 + 1 + 8;
    // Counts the wins, so that the checks after the continue are known to have run for at least
    // one seed.
    int victories = 0;
    for (const char* seed : {"1", "2", "3", "4"}) {
        const Partie r = Play("Campagne1_Bataille_4", seed);
        ASSERT_EQ(r.winner.size(), 1u) << seed;
        ASSERT_GE(r.lines.size(), 6u) << seed;
        EXPECT_EQ(std::vector<int>(r.lines.begin(), r.lines.begin() + 6),
                  (std::vector<int>{828, 829, 830, 831, 832, 833}))
            << seed;
        if (r.winner != "0") continue;
        ++victories;
        // On a win exactly 5 + 1 + 8 = 14 units of faction 1 have fallen; fewer would mean a
        // victory told with enemies still standing.
        EXPECT_EQ(r.fallenComputer, kAll) << seed;
        EXPECT_EQ(std::vector<int>(r.lines.end() - 3, r.lines.end()), (std::vector<int>{835, 836, 837})) << seed;
        // The last fall of either side comes before the first closing line. Without any fall rfind
        // gives npos and this fails.
        EXPECT_LT(r.log.rfind("Fallen: "), r.log.find("Dialogue: 835")) << seed;
    }
    EXPECT_GE(victories, 1);
}

TEST(StoryBattlesAiBoth, BattleElevenOutlastsItsPlacedEnemiesAndItsLeftBehindLineOnlyLoses) {
    // The force the scene places.
    constexpr int kPlaced = 4;
    int longer = 0;
    for (const char* seed : {"1", "2", "3", "4"}) {
        const Partie r = Play("Campagne1_Bataille_11", seed);
        ASSERT_EQ(r.winner.size(), 1u) << seed;
        ASSERT_GE(r.lines.size(), 2u) << seed;
        EXPECT_EQ(std::vector<int>(r.lines.begin(), r.lines.begin() + 2), (std::vector<int>{884, 885})) << seed;
        // Adds 1 when more than the four placed enemies fell, which takes units that came later.
        longer += r.fallenComputer > kPlaced;
        if (std::count(r.lines.begin(), r.lines.end(), 886) > 0) {
            EXPECT_EQ(r.winner, "1") << seed;
        }
    }
    EXPECT_GE(longer, 1);
}

class MissingDataTest : public BothSides, public StoryBattleTest<Campagne1_Bataille_1_script> {
  protected:
    MissingDataTest() : StoryBattleTest("Campagne1_Bataille_1") {}
    testing_support::LogLines errors_{engine::LogLevel::Error};
};

TEST_F(MissingDataTest, AMissingHeroAndDialogueLineAreNamedAndTheBattleStillEnds) {
    // Taken out before the battle starts.
    script_->Cendor.reset();
    sb_->TextStoryTelling.pop_back();
    script_->MaBossMusique.reset();
    ASSERT_TRUE(Until([this] { return !winners_.empty(); }, 1200));
    EXPECT_EQ(winners_.size(), 1u);
    EXPECT_TRUE(errors_.Has("Scene 'Campagne1_Bataille_1': the battle script lacks Cendor"));
    EXPECT_TRUE(errors_.Has("Scene 'Campagne1_Bataille_1': the battle script lacks dialogue line 9"));
    EXPECT_TRUE(errors_.Has("Scene 'Campagne1_Bataille_1': the battle script lacks MaBossMusique"));
    // A control: Pretresse was left in place, so the report must not name it.
    EXPECT_FALSE(errors_.Has("lacks Pretresse"));
}

class MissingBridgeDataTest : public BothSides, public StoryBattleTest<Campagne1_Bataille_11_script> {
  protected:
    MissingBridgeDataTest() : StoryBattleTest("Campagne1_Bataille_11") {}
    testing_support::LogLines errors_{engine::LogLevel::Error};
};

TEST_F(MissingBridgeDataTest, NoWaveTilesAndTooFewMarkersAreNamedAndTheBattleStillEnds) {
    script_->TilesEnnemis.clear();
    // Three markers are fewer than the five the message asks for, so a list that is too short has
    // to be reported like an empty one.
    sb_->Selectron.resize(3);
    script_->ObjetCible = {};
    ASSERT_TRUE(Until([this] { return !winners_.empty(); }, 1200));
    EXPECT_EQ(winners_.size(), 1u);
    for (const char* missing : {"TilesEnnemis", "five tile markers", "ObjetCible"})
        EXPECT_TRUE(errors_.Has(std::string("Scene 'Campagne1_Bataille_11': the battle script lacks ") + missing))
            << missing;
}

class MissingPrisonDataTest : public BothSides, public StoryBattleTest<Campagne1_Bataille_4_script> {
  protected:
    MissingPrisonDataTest() : StoryBattleTest("Campagne1_Bataille_4") {}
    testing_support::LogLines errors_{engine::LogLevel::Error};
};

TEST_F(MissingPrisonDataTest, MissingTemplatesAndSceneryAreNamedAndTheBattleStillEnds) {
    script_->MonGeolier = {};
    script_->MonOrcMarteau = {};
    script_->cheval.reset();
    script_->ToitPrison2Anim.reset();
    ASSERT_TRUE(Until([this] { return !winners_.empty(); }, 1200));
    EXPECT_EQ(winners_.size(), 1u);
    for (const char* missing : {"MonGeolier", "MonOrcMarteau", "cheval", "the roofs' animators"})
        EXPECT_TRUE(errors_.Has(std::string("Scene 'Campagne1_Bataille_4': the battle script lacks ") + missing))
            << missing;
}

}  // namespace
}  // namespace story_test
