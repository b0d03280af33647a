// The skirmish modes played headless by the game itself, from the settings screen through the shop and the
// loading scene to a battle's game over, with the store read afterwards: a Classic series of three resumed
// battle by battle or played on from its victory screen, and a Defence battle.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/SolidPlayerPrefs.h"
#include "support/RunProcess.h"
#include "support/ScopedUserData.h"
#include "support/TestAssets.h"

namespace {

using norvane::SolidPlayerPrefs;

using testing_support::InOrder;

// Runs the game headless in `dir` with both sides played by the computer, the common options put
// ahead of the caller's. A non-zero exit is recorded as a failure but does not stop here, so the
// caller still gets the log to check. An ASSERT would not compile in a function that returns a
// value.
std::string Play(const std::filesystem::path& dir, std::vector<std::string> args) {
    args.insert(args.begin(), {"--headless", "--ai-both", "--data-dir", dir.string()});
    EXPECT_EQ(testing_support::RunGame(args), 0) << testing_support::GameLog(dir);
    return testing_support::GameLog(dir);
}

TEST(SkirmishJourneyRunTest, TheFirstBattleOfAClassicSeriesOfThreeEitherAdvancesOrClosesTheSeries) {
    // The seeds play both ends.
    bool advanced = false, closed = false;
    // Which seed wins is not written down. Each run checks the branch its own log points to, and
    // the two flags after the loop demand that both branches were taken.
    for (const char* seed : {"5", "7"}) {
        SCOPED_TRACE(seed);
        // A new directory for each seed, so that one run's saved series cannot be read as the
        // other's.
        testing_support::TempDir dir;
        const std::string log =
            Play(dir.path(), {"--seed", seed, "--scene", "Mode_Free_Parametres", "--click", "Bouton_Classic",
                              "--click", "Listenbrs_3", "--click", "ListeDifficultes_1", "--click",
                              "Bouton_Boutique", "--click", "Continuer"});
        // The battle's scene name is given without its closing quote, so it stands for a prefix.
        // "Clicked Continuer" comes after the winner: this click belongs to the end of the battle,
        // not to the shop.
        EXPECT_TRUE(InOrder(log, {"Clicked Bouton_Boutique", "Scene 'Mode_Free_Boutique' loaded",
                                  "Scene 'Mode_Free_Chargement' loaded", "Scene 'BatailleMode_2",
                                  "Winner: ", "Clicked Continuer"}))
            << log;
        // Side 0 is the player here. A log with no winner at all also counts as not won, and then
        // fails below on the missing "Winner: 1".
        const bool won = log.find("Winner: 0") != std::string::npos;
        (won ? advanced : closed) = true;
        // Store reads go to this run's directory for as long as `user` lives, so it has to stand
        // before the first GetInt.
        testing_support::ScopedUserData user(dir.path());
        if (won) {
            // Easy, as clicked: the base name's first digit is 1.
            EXPECT_EQ(SolidPlayerPrefs::GetString("MaLastBatailleMode", "").rfind("BatailleModeFree_1", 0),
                      0u);
            EXPECT_EQ(SolidPlayerPrefs::GetInt("BattleMode_Classic_Nbr", -1), 3);
            // The number is that of the battle to play next: after winning the first of three it
            // is already 2.
            EXPECT_EQ(SolidPlayerPrefs::GetInt("BattleMode_Classic_Numero", -1), 2);
            EXPECT_GT(SolidPlayerPrefs::GetInt("BattleMode_Nbr_Unite", 0), 0);
            EXPECT_TRUE(InOrder(log, {"Winner: 0", "Clicked Continuer", "Mode_Free_Victoire"})) << log;
        } else {
            // The fallback is -1, so a key that was never written fails instead of passing for a
            // stored 0.
            EXPECT_EQ(SolidPlayerPrefs::GetInt("BattleMode_Classic_Nbr", -1), 0) << "the series is closed";
            EXPECT_FALSE(SolidPlayerPrefs::HasKey("MaLastBatailleMode"));
            EXPECT_TRUE(InOrder(log, {"Winner: 1", "Clicked Continuer", "Scene 'MainMenu' loaded"})) << log;
        }
    }
    // If both seeds came to end the same way, one branch above would go unchecked without a word;
    // these two lines catch that.
    EXPECT_TRUE(advanced);
    EXPECT_TRUE(closed);
}

TEST(SkirmishJourneyRunTest, ADefenceBattleEndsAsAResultWrittenBeforeTheVictoryScreen) {
    testing_support::TempDir dir;
    const std::string log =
        Play(dir.path(), {"--seed", "7", "--scene", "Mode_Free_Parametres", "--click", "Bouton_Defence",
                          "--click", "ListeDifficultes_1", "--click", "Bouton_Boutique", "--click",
                          "Continuer", "--click", "Bouton_Continuer"});
    EXPECT_TRUE(InOrder(log, {"Scene 'Mode_Free_Chargement' loaded", "Scene 'BatailleMode_3", "Winner: 0",
                              "Clicked Continuer", "Mode_Free_Victoire", "Clicked Bouton_Continuer",
                              "Scene 'MainMenu' loaded"}))
        << log;
    EXPECT_NE(log.find("Joined: "), std::string::npos) << "fallen computer units come back";
    testing_support::ScopedUserData user(dir.path());
    const std::string base = SolidPlayerPrefs::GetString("MaLastBatailleMode", "");
    // This has to be an ASSERT: the keys below are built from `base`, and taking the last
    // character of an empty string would throw.
    ASSERT_EQ(base.rfind("BatailleModeDeath_1", 0), 0u) << base;
    const int tours = SolidPlayerPrefs::GetInt(base + "_tours", -1);
    EXPECT_GT(tours, 0);
    // "StatMode_3" + budget + difficulty index 1.
    EXPECT_EQ(SolidPlayerPrefs::GetInt("StatMode_3" + base.substr(base.size() - 1) + "1_2", -1), tours);
    EXPECT_EQ(SolidPlayerPrefs::GetInt("BattleMode_Classic_Nbr", 0), 0) << "Defence keeps no series";
}

namespace fs = std::filesystem;

// Upper limit on the whole game runs one FirstWin call may make before it gives up.
constexpr int kSeeds = 12;

// What PlayFromSettings reports of one run: the full log, and whether the victory screen followed
// the first battle.
struct Outcome {
    std::string log;
    bool won = false;
};

// The scene the run ended on after its battle: the victory screen or the main menu.
Outcome PlayFromSettings(const fs::path& dir, int seed, const std::vector<std::string>& clicks) {
    std::vector<std::string> args = {"--headless", "--ai-both",  "--seed",  std::to_string(seed),
                                     "--data-dir", dir.string(), "--scene", "Mode_Free_Parametres"};
    // The click names are passed in order, each behind its own --click option.
    for (const std::string& c : clicks) {
        args.push_back("--click");
        args.push_back(c);
    }
    Outcome r;
    const int status = testing_support::RunGame(args);
    r.log = testing_support::GameLog(dir);
    // The screens are searched for from the first winner on, so a scene loaded before the battle's
    // end does not count. With no winner `over` is npos, both searches then find nothing, and the
    // run counts as a defeat and fails the menu check.
    const std::size_t over = r.log.find("Winner: ");
    EXPECT_NE(over, std::string::npos) << seed;
    const std::size_t victoire = r.log.find("Scene 'Mode_Free_Victoire' loaded", over);
    const std::size_t menu = r.log.find("Scene 'MainMenu' loaded", over);
    r.won = victoire != std::string::npos;
    if (!r.won) {
        EXPECT_NE(menu, std::string::npos) << seed << "\n" << r.log;
    }
    // After a defeat the victory screen's clicks are left undone, which the run reports.
    EXPECT_TRUE(status == 0 || (!r.won && status == 3)) << seed << " exit " << status;
    return r;
}

// Makes `to` an exact copy of `from`. Deleting it first matters because FirstWin uses the same
// target again after a defeat, and files of the lost run would otherwise stay among the copied
// ones.
void Copy(const fs::path& from, const fs::path& to) {
    fs::remove_all(to);
    fs::copy(from, to, fs::copy_options::recursive);
    // The log of the battle before must not travel along, or its "Winner: " line could be taken
    // for the new run's. Removing a log that is not there is no error, as with the empty starting
    // directory.
    fs::remove(to / "norvane.log");
}

// Opens the store of `dir` for a single read. The fallback -9 stands for a missing key, so a
// comparison with 0 passes when a 0 was really stored.
int Key(const fs::path& dir, const std::string& key, int fallback = -9) {
    testing_support::ScopedUserData look(dir);
    return norvane::SolidPlayerPrefs::GetInt(key, fallback);
}

std::string Text(const fs::path& dir, const std::string& key) {
    testing_support::ScopedUserData look(dir);
    return norvane::SolidPlayerPrefs::GetString(key, "");
}

// Tries seeds on copies of `start` until one wins, each defeat closing the series; the winning copy is left
// in `into`.
int FirstWin(const fs::path& start, const fs::path& into, const std::vector<std::string>& clicks) {
    // Every seed starts from the same state, since `start` is copied and not played in. Seeds
    // begin at 1, which leaves 0 free to mean that none won; callers assert on a result above 0.
    for (int seed = 1; seed <= kSeeds; ++seed) {
        Copy(start, into);
        if (PlayFromSettings(into, seed, clicks).won) return seed;
        EXPECT_EQ(Key(into, "BattleMode_Classic_Nbr"), 0) << seed;
    }
    ADD_FAILURE() << "no seed of 1 to " << kSeeds << " wins";
    return 0;
}

TEST(SkirmishJourneyRunTest, AClassicSeriesOfThreeIsPlayedResumedBattleByBattleAndClosedByItsLastVictory) {
    // Each stage wins in its own directory and the next starts from a copy of it, so a series is
    // carried from process to process by the saved files alone.
    testing_support::TempDir root;
    const fs::path fresh = root.path() / "fresh", one = root.path() / "one", two = root.path() / "two",
                   three = root.path() / "three";
    // Copy needs a source that exists, even an empty one; fs::copy throws on a missing path.
    fs::create_directories(fresh);

    // Battle 1: Classic, three battles, easy; the shop button draws the rest.
    const std::vector<std::string> first = {"Bouton_Classic", "Listenbrs_3", "ListeDifficultes_1",
                                            "Bouton_Boutique", "Continuer"};
    ASSERT_GT(FirstWin(fresh, one, first), 0);
    EXPECT_EQ(Key(one, "BattleMode_Classic_Nbr"), 3);
    EXPECT_EQ(Key(one, "BattleMode_Classic_Numero"), 2);
    const int survivors = Key(one, "BattleMode_Nbr_Unite");
    EXPECT_GT(survivors, 0);
    // Unit entries count from 0: with four survivors the last key is "BattleMode_RefUnite_3".
    // Finding it shows that the stored count and the stored list agree.
    EXPECT_NE(Key(one, "BattleMode_RefUnite_" + std::to_string(survivors - 1)), -9);
    const std::string base = Text(one, "MaLastBatailleMode");
    ASSERT_EQ(base.rfind("BatailleModeFree_1", 0), 0u) << base;
    EXPECT_GE(Key(one, base + "_tours"), 1);
    EXPECT_GE(Key(one, base + "_unitesPerdues"), 0);

    // Battle 2, resumed from the settings screen's dialogue: the carried survivors come back in the shop.
    const std::vector<std::string> resume = {"Bouton_DialogueSuite_Ok", "Continuer"};
    ASSERT_GT(FirstWin(one, two, resume), 0);
    EXPECT_EQ(Key(two, "BattleMode_Classic_Nbr"), 3);
    EXPECT_EQ(Key(two, "BattleMode_Classic_Numero"), 3);

    // Battle 3 ends the series: nothing is carried on, and the victory screen's button closes it.
    const std::vector<std::string> last = {"Bouton_DialogueSuite_Ok", "Continuer", "Bouton_Continuer"};
    ASSERT_GT(FirstWin(two, three, last), 0);
    EXPECT_EQ(Key(three, "BattleMode_Nbr_Unite"), 0);
    EXPECT_EQ(Key(three, "BattleMode_Classic_Nbr"), 0);
    EXPECT_EQ(Key(three, "BattleMode_Classic_Numero"), 0);
    const std::string log = testing_support::GameLog(three);
    // If the click is missing, the inner search gives npos and the outer one starting there finds
    // nothing, so that case fails too.
    EXPECT_NE(log.find("Scene 'MainMenu' loaded", log.find("Clicked Bouton_Continuer")), std::string::npos);
}

TEST(SkirmishJourneyRunTest, AClassicSeriesGoesFromTheVictoryScreenToItsSecondBattleInOneRun) {
    testing_support::TempDir root;
    const fs::path fresh = root.path() / "fresh", dir = root.path() / "run";
    fs::create_directories(fresh);
    const std::vector<std::string> clicks = {"Bouton_Classic",  "Listenbrs_3", "ListeDifficultes_1",
                                             "Bouton_Boutique", "Continuer",   "Bouton_Continuer",
                                             "Continuer"};
    // A win here speaks of the first battle only, as PlayFromSettings looks behind the first
    // winner. The second battle may go either way.
    const int seed = FirstWin(fresh, dir, clicks);
    ASSERT_GT(seed, 0);
    const std::string log = testing_support::GameLog(dir);
    const std::size_t next = log.find("Clicked Bouton_Continuer");
    ASSERT_NE(next, std::string::npos);
    // Each search starts where the last one ended. Searching from the top would find the first
    // battle's shop and winner and prove nothing about the second.
    const std::size_t shop = log.find("Scene 'Mode_Free_Boutique' loaded", next);
    ASSERT_NE(shop, std::string::npos);
    EXPECT_NE(log.find("Winner: ", shop), std::string::npos);
}

}  // namespace
