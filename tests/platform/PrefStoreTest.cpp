/*
 * Tests PrefStore, a typed key-value store kept in a SQLite file, through its public calls and the
 * files it leaves behind. The fixture gives each test its own temporary directory, and most tests
 * open a store at the same path inside it, write, end the store's life in some way, then open the
 * path again to see what lasted. WriteSample and ExpectSample form a pair and must change
 * together. The bad-file tests first plant something unusable at the path, then count log entries
 * and set-aside copies to tell recovery from a normal open.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/PrefStore.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class PrefStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp overwrites the six X characters in place, so it needs this writable string, and
        // tmpl holds the real directory name afterwards.
        std::string tmpl = (fs::temp_directory_path() / "prefstore-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
        file_ = dir_ / "prefs.sqlite";
    }
    void TearDown() override {
        // With an error_code, remove_all reports a failure there instead of throwing out of the
        // teardown.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // Finds set-aside files by name prefix, so the size of the result tells how many times a store
    // moved a bad file out of the way.
    std::vector<fs::path> AsideFiles() const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(dir_))
            if (e.path().filename().string().starts_with("prefs.sqlite.corrupt-")) out.push_back(e.path());
        return out;
    }

    fs::path dir_;
    fs::path file_;
};

// Keys and values that would break SQL built from strings, and non-ASCII text.
const std::string kQuoteKey = "it's \"quoted\"; DROP TABLE prefs;--";
// A hex escape takes in as many hex digits as follow it. "\xA9" ends here only because "r" is not
// one; a letter from a to f in its place would change the byte.
const std::string kUtf8Key = "h\xC3\xA9ros/\xE5\x90\x8D\xE5\x89\x8D";
const std::string kUtf8Value = "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xF0\x9F\x8E\xB2";

// Sets values without calling Save, which leaves each test to choose how they reach the file:
// Save, or the destructor.
void WriteSample(PrefStore& store) {
    store.SetInt("volume", 7);
    // The lowest int is written as a subtraction because 2147483648 alone does not fit an int.
    store.SetInt("negative", -2147483647 - 1);
    store.SetFloat("gamma", 2.2f);
    store.SetString("name", "Aster");
    store.SetString(kQuoteKey, "x'); DELETE FROM prefs; --");
    store.SetString(kUtf8Key, kUtf8Value);
    store.SetString("empty", "");
}

// Each default passed here differs from the stored value, so a lost key or a wrong type fails the
// check instead of matching by luck.
void ExpectSample(const PrefStore& store) {
    EXPECT_EQ(store.GetInt("volume", -1), 7);
    EXPECT_EQ(store.GetInt("negative", -1), -2147483647 - 1);
    EXPECT_EQ(store.GetFloat("gamma", -1.0f), 2.2f);
    EXPECT_EQ(store.GetString("name", "none"), "Aster");
    EXPECT_EQ(store.GetString(kQuoteKey, "none"), "x'); DELETE FROM prefs; --");
    EXPECT_EQ(store.GetString(kUtf8Key, "none"), kUtf8Value);
    // An empty string is a stored value, not an absent one: the key exists and the default "none"
    // is not used.
    EXPECT_TRUE(store.HasKey("empty"));
    EXPECT_EQ(store.GetString("empty", "none"), "");
}

TEST_F(PrefStoreTest, TypedValuesRoundTripAndOtherTypesReadAsDefault) {
    PrefStore store;
    ASSERT_TRUE(store.Open(file_));
    WriteSample(store);
    ExpectSample(store);

    // A read under another type gives the caller's default and never converts: the stored int 7
    // does not come back as 7.0f.
    EXPECT_EQ(store.GetFloat("volume", 1.5f), 1.5f);
    EXPECT_EQ(store.GetString("volume", "dflt"), "dflt");
    EXPECT_EQ(store.GetInt("gamma", 42), 42);
    EXPECT_EQ(store.GetString("gamma", "dflt"), "dflt");
    EXPECT_EQ(store.GetInt("name", 42), 42);
    EXPECT_EQ(store.GetFloat("name", 1.5f), 1.5f);
    EXPECT_EQ(store.GetInt("missing", 42), 42);

    // A new write under another type replaces the old one.
    store.SetString("volume", "loud");
    EXPECT_EQ(store.GetInt("volume", 42), 42);
    EXPECT_EQ(store.GetString("volume"), "loud");
}

TEST_F(PrefStoreTest, ValuesSurviveReopen) {
    {
        PrefStore store;
        ASSERT_TRUE(store.Open(file_));
        WriteSample(store);
        // Replaces the int from WriteSample, so the file too must hold the new type after
        // reopening.
        store.SetString("volume", "loud");
        ASSERT_TRUE(store.Save());
        store.Close();
        // Close also drops the values in memory, so a closed store answers as if it were empty.
        EXPECT_FALSE(store.HasKey("name"));
    }
    PrefStore again;
    ASSERT_TRUE(again.Open(file_));
    EXPECT_EQ(again.GetInt("volume", 42), 42);
    EXPECT_EQ(again.GetString("volume"), "loud");
    EXPECT_EQ(again.GetFloat("gamma", -1.0f), 2.2f);
    EXPECT_EQ(again.GetString(kUtf8Key), kUtf8Value);
    EXPECT_EQ(again.GetString(kQuoteKey), "x'); DELETE FROM prefs; --");
}

TEST_F(PrefStoreTest, DestructorFlushesUnsavedValues) {
    {
        // Neither Save nor Close is called; the end of this scope is the only thing that can write
        // the values.
        PrefStore store;
        ASSERT_TRUE(store.Open(file_));
        WriteSample(store);
    }
    PrefStore again;
    ASSERT_TRUE(again.Open(file_));
    ExpectSample(again);
}

TEST_F(PrefStoreTest, HasKeyDeleteKeyAndDeleteAllReachTheFile) {
    PrefStore store;
    ASSERT_TRUE(store.Open(file_));
    WriteSample(store);
    ASSERT_TRUE(store.Save());

    store.DeleteKey("volume");
    // Deleting an absent key must do nothing, and the Save below must still succeed.
    store.DeleteKey("never-set");
    EXPECT_FALSE(store.HasKey("volume"));
    EXPECT_EQ(store.GetInt("volume", 42), 42);
    EXPECT_TRUE(store.HasKey("name"));
    ASSERT_TRUE(store.Save());
    store.Close();
    ASSERT_TRUE(store.Open(file_));
    EXPECT_FALSE(store.HasKey("volume"));
    EXPECT_TRUE(store.HasKey("name"));

    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("name"));
    EXPECT_FALSE(store.HasKey(kUtf8Key));
    // Set after DeleteAll but before Save, so one Save has to carry both the wipe and the new key.
    // Wiping last would lose "after", and skipping the wipe would bring "name" back.
    store.SetInt("after", 5);
    ASSERT_TRUE(store.Save());
    store.Close();
    ASSERT_TRUE(store.Open(file_));
    EXPECT_FALSE(store.HasKey("name"));
    EXPECT_FALSE(store.HasKey("gamma"));
    EXPECT_EQ(store.GetInt("after", 0), 5);
}

TEST_F(PrefStoreTest, SavedValuesSurviveSigkill) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Log::SetStderr(false);
        // SIGKILL runs no destructor: only what Save committed can reach the file.
        PrefStore store;
        // _exit leaves the forked child without running the test program's exit handlers. The
        // codes 2, 3 and 4 tell the parent which step was reached.
        if (!store.Open(file_)) ::_exit(2);
        store.SetInt("level", 12);
        store.SetString("hero", "Aster");
        store.SetFloat("gamma", 1.8f);
        if (!store.Save()) ::_exit(3);
        // Still pending when the kill comes, so the parent opens a file whose writer died with
        // work outstanding.
        store.SetInt("unsaved", 1);
        ::raise(SIGKILL);
        ::_exit(4);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    LogCapture cap;
    PrefStore store;
    ASSERT_TRUE(store.Open(file_));
    EXPECT_EQ(store.GetInt("level", 0), 12);
    EXPECT_EQ(store.GetString("hero"), "Aster");
    EXPECT_EQ(store.GetFloat("gamma", 0.0f), 1.8f);
    // No warning means the file was opened as it stood and not set aside as corrupt.
    EXPECT_EQ(cap.Count(LogLevel::Warning), 0u);
}

// Each maker leaves something at the store's path that is not a usable store.
struct BadFile {
    // Becomes the test's name suffix, so it may hold only characters that GoogleTest accepts
    // there.
    const char* name;
    void (*make)(const fs::path& file);
};

// Stores 400 values of 200 bytes, 80,000 bytes in all, so the data spans many database pages. The
// inner scope closes the store before the cut, which keeps the start of the file and loses the
// rest.
void MakeTruncated(const fs::path& file) {
    {
        PrefStore store;
        ASSERT_TRUE(store.Open(file));
        for (int i = 0; i < 400; ++i)
            store.SetString("key" + std::to_string(i), std::string(200, static_cast<char>('a' + i % 26)));
    }
    fs::resize_file(file, fs::file_size(file) / 2);
}

void MakeGarbage(const fs::path& file) {
    std::ofstream out(file, std::ios::binary);
    // A fixed pattern, so each run sees the same bytes. It starts 13, 252, 235, which is not how a
    // SQLite file begins.
    for (int i = 0; i < 4096; ++i) out.put(static_cast<char>((i * 7919 + 13) & 0xff));
}

// Builds a sound SQLite database that has no prefs table, so only a look at the schema can reject
// it.
void MakeWrongSchema(const fs::path& file) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(db, "CREATE TABLE saves(slot INTEGER, blob BLOB); INSERT INTO saves VALUES(1, x'00')",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(db);
}

// Here the table name matches, so checking for the table's existence is not enough; the columns
// must be compared too.
void MakeWrongColumns(const fs::path& file) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(db, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT)", nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(db);
}

void MakeDirectory(const fs::path& file) {
    // The child folder makes the directory non-empty, so a plain remove would fail on it.
    fs::create_directories(file / "inside");
}

class PrefStoreBadFileTest : public PrefStoreTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(PrefStoreBadFileTest, IsSetAsideAndAFreshStoreStarts) {
    GetParam().make(file_);
    // A failed ASSERT inside a maker returns only from that maker, so the test has to stop itself
    // here.
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(fs::exists(file_));

    LogCapture cap;
    PrefStore store;
    EXPECT_TRUE(store.Open(file_));
    EXPECT_EQ(cap.Count(LogLevel::Warning), 1u);
    EXPECT_EQ(cap.Count(LogLevel::Error), 0u);
    EXPECT_TRUE(cap.ContainsPart(file_.string()));
    EXPECT_EQ(AsideFiles().size(), 1u);
    EXPECT_FALSE(store.HasKey("key0"));

    store.SetInt("fresh", 3);
    ASSERT_TRUE(store.Save());
    store.Close();
    // Forgets the first warning, so the count below covers only the second open, which must accept
    // the new file.
    cap.Clear();
    ASSERT_TRUE(store.Open(file_));
    EXPECT_EQ(store.GetInt("fresh", 0), 3);
    EXPECT_EQ(cap.Count(LogLevel::Warning), 0u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PrefStoreBadFileTest,
                         ::testing::Values(BadFile{"Truncated", MakeTruncated},
                                           BadFile{"Garbage", MakeGarbage},
                                           BadFile{"WrongSchema", MakeWrongSchema},
                                           BadFile{"WrongColumns", MakeWrongColumns},
                                           BadFile{"Directory", MakeDirectory}),
                         [](const auto& param) { return std::string(param.param.name); });

// Each round plants garbage over the fresh store left by the round before. The three copies are
// made in quick succession, so their names must differ or one would replace another.
TEST_F(PrefStoreTest, RepeatedCorruptionKeepsEveryCopy) {
    for (int round = 0; round < 3; ++round) {
        MakeGarbage(file_);
        PrefStore store;
        EXPECT_TRUE(store.Open(file_));
    }
    EXPECT_EQ(AsideFiles().size(), 3u);
}

TEST_F(PrefStoreTest, WorksInMemoryWhenNoFileCanBeMade) {
    // A regular file stands where a parent folder is needed, so no path below it can be created,
    // whatever the user's permissions.
    std::ofstream(dir_ / "blocker") << "a file where a folder should be";
    fs::path impossible = dir_ / "blocker" / "prefs.sqlite";

    LogCapture cap;
    PrefStore store;
    // False reports that nothing will persist, yet the store stays usable in memory; Save then
    // fails as well.
    EXPECT_FALSE(store.Open(impossible));
    EXPECT_EQ(cap.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(cap.ContainsPart(impossible.string()));
    store.SetInt("volume", 4);
    store.SetString("name", "Aster");
    EXPECT_EQ(store.GetInt("volume", 0), 4);
    EXPECT_EQ(store.GetString("name"), "Aster");
    EXPECT_FALSE(store.Save());
}

TEST_F(PrefStoreTest, DefaultStoreLivesInTheUserDataDir) {
    Paths::SetUserDataDir(dir_);
    // Drops any default store opened earlier, so the next Default call opens one in the new
    // directory.
    PrefStore::ResetDefault();
    PrefStore::Default().SetInt("volume", 9);
    PrefStore::ResetDefault();
    EXPECT_TRUE(fs::exists(file_));
    EXPECT_EQ(PrefStore::Default().GetInt("volume", 0), 9);
    // The store must be gone before the path is reset and TearDown deletes the directory under it.
    PrefStore::ResetDefault();
    Paths::SetUserDataDir({});
}

}  // namespace
}  // namespace engine
