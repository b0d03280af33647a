/*
 * Checks the preference store's reads and defaults within one process, then its durability across
 * process ends. For the kill cases a forked child writes and dies by SIGKILL, and the parent reads
 * back what reached the disk. For a normal quit the real game runs headless on a temporary
 * directory that is opened afterwards as user data.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "foundation/SolidPlayerPrefs.h"
#include "platform/Paths.h"
#include "platform/PrefStore.h"
#include "support/RunProcess.h"
#include "support/ScopedUserData.h"

namespace norvane {
namespace {

// Runs `body` in a forked child that then kills itself, as a crash or a power-off would end it.
// Returns the signal that ended the child.
int RunAndKill(const std::function<void()>& body) {
    // The default store is reset before the fork so that the parent does not answer later reads
    // from values it held earlier; they have to come from what the child left on disk.
    engine::PrefStore::ResetDefault();
    const pid_t pid = fork();
    if (pid == 0) {
        body();
        // SIGKILL cannot be caught, so no destructor, exit handler or buffer flush runs in the
        // child.
        kill(getpid(), SIGKILL);
        // Reached only if the kill fails; the child then exits normally and the parent gets -1,
        // which does not match SIGKILL.
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFSIGNALED(status) ? WTERMSIG(status) : -1;
}

class SolidPlayerPrefsTest : public ::testing::Test {
  protected:
    testing_support::ScopedUserData data_;
};

TEST_F(SolidPlayerPrefsTest, ReadsGiveTheCallersDefaultUntilAKeyIsWritten) {
    EXPECT_EQ(SolidPlayerPrefs::GetInt("x", 7), 7);
    EXPECT_FALSE(SolidPlayerPrefs::HasKey("x"));

    SolidPlayerPrefs::SetInt("x", 1);
    EXPECT_EQ(SolidPlayerPrefs::GetInt("x", 0), 1);
    // Keys are case-sensitive: "x" is stored, "X" is not.
    EXPECT_FALSE(SolidPlayerPrefs::HasKey("X"));

    SolidPlayerPrefs::SetFloat("VolumeSons", 0.25f);
    EXPECT_TRUE(SolidPlayerPrefs::HasKey("VolumeSons"));
    EXPECT_EQ(SolidPlayerPrefs::GetFloat("VolumeSons", 1.0f), 0.25f);
    SolidPlayerPrefs::DeleteKey("VolumeSons");
    EXPECT_EQ(SolidPlayerPrefs::GetFloat("VolumeSons", 1.0f), 1.0f);
    // Deleting a key that is already gone is allowed and changes nothing.
    SolidPlayerPrefs::DeleteKey("VolumeSons");
    EXPECT_FALSE(SolidPlayerPrefs::HasKey("VolumeSons"));

    SolidPlayerPrefs::SetString("Langue", "Russe");
    EXPECT_EQ(SolidPlayerPrefs::GetString("Langue", ""), "Russe");
}

TEST_F(SolidPlayerPrefsTest, SavedValuesSurviveAKill) {
    EXPECT_EQ(RunAndKill([&] {
                  SolidPlayerPrefs::SetInt("Campagne1", 4);
                  SolidPlayerPrefs::SetFloat("Volume", 0.75f);
                  SolidPlayerPrefs::SetString("FirstTime", "done");
                  SolidPlayerPrefs::Save();
              }),
              SIGKILL);
    // The defaults differ from the saved values, so a lost write shows up as -1 or an empty
    // string.
    EXPECT_EQ(SolidPlayerPrefs::GetInt("Campagne1", -1), 4);
    EXPECT_EQ(SolidPlayerPrefs::GetFloat("Volume", -1.0f), 0.75f);
    EXPECT_EQ(SolidPlayerPrefs::GetString("FirstTime", ""), "done");
}

TEST_F(SolidPlayerPrefsTest, DeleteAllIsDurableWhenItReturns) {
    SolidPlayerPrefs::SetString("FirstTime", "done");
    SolidPlayerPrefs::SetInt("Musique", 0);
    SolidPlayerPrefs::Save();
    // The child calls no Save after DeleteAll, so the deletion has to reach the disk by itself.
    EXPECT_EQ(RunAndKill([] { SolidPlayerPrefs::DeleteAll(); }), SIGKILL);
    EXPECT_EQ(SolidPlayerPrefs::GetString("FirstTime", ""), "");
    EXPECT_FALSE(SolidPlayerPrefs::HasKey("Musique"));
}

// The start-up never saves: what it writes must still be there after the game quits normally.
TEST(SolidPlayerPrefsQuitTest, UnsavedValuesSurviveANormalQuitOfTheGame) {
    testing_support::TempDir dir;
    ASSERT_EQ(testing_support::RunGame({"--headless", "--frames", "5", "--data-dir", dir.path().string()}),
              0);
    // Opened after the game has ended, so the values are read from its finished files. dir is
    // declared earlier and therefore outlives this object.
    testing_support::ScopedUserData stored(dir.path());
    EXPECT_EQ(SolidPlayerPrefs::GetString("FirstTime", ""), "done");
    EXPECT_EQ(SolidPlayerPrefs::GetFloat("Volume", -1.0f), 0.5f);
    EXPECT_EQ(SolidPlayerPrefs::GetInt("Campagne1_Bataille_12_ObjEtoile", -1), 11);
}

}  // namespace
}  // namespace norvane
