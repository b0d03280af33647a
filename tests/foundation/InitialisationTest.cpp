/*
 * Runs the launch scene against a throwaway preference store and checks which keys, types and
 * values it leaves there and which scene it asks for next. One table lists the first-launch
 * defaults: ExpectStored reads an entry back, and Store with Marker overwrites the entries so that
 * a second start can be told apart from a first. The fixture tests run in this process, where
 * StartUp loads the launch scene but the requested scene only opens on a later engine step. The
 * last test instead runs the built game as a child process and then inspects its log and its
 * store.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "app/GameComponents.h"
#include "foundation/Initialisation.h"
#include "foundation/Localisation.h"
#include "foundation/SolidPlayerPrefs.h"
#include "foundation/VersionTravail.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/SceneManager.h"
#include "support/RunProcess.h"
#include "support/ScopedUserData.h"
#include "support/TestAssets.h"

namespace norvane {
namespace {

namespace fs = std::filesystem;
using engine::SystemLanguage;
using Value = std::variant<int, float, std::string>;

// The type held by the variant is part of the expectation, because Store and ExpectStored pick the
// setter or getter from it. Writing 1 in place of 1.0f would therefore demand an integer entry and
// fail.
struct StoredValue {
    std::string key;
    Value value;
};

// Every first-launch default with its exact key, type and value.
const std::vector<StoredValue> kFirstLaunchDefaults = {
    // Game type, hero, campaign and help flags.
    {"TypeJeu", 0},
    {"ClassePersonnage", 0},
    {"Personnage_TypeJeu0", 13},
    {"Campagne1", 0},
    {"DerniereBatailleJoueeCampagne1", 0},
    {"FirstTime", std::string("done")},
    {"FirstTimeFichePerso", 1},
    {"SurbrillanceAI", 0},
    // Star objectives of story battles 1 to 13.
    {"Campagne1_Bataille_1_ObjEtoile", 0},
    {"Campagne1_Bataille_2_ObjEtoile", 13},
    {"Campagne1_Bataille_3_ObjEtoile", 12},
    {"Campagne1_Bataille_4_ObjEtoile", 0},
    {"Campagne1_Bataille_5_ObjEtoile", 9},
    {"Campagne1_Bataille_6_ObjEtoile", 12},
    {"Campagne1_Bataille_7_ObjEtoile", 0},
    {"Campagne1_Bataille_8_ObjEtoile", 0},
    {"Campagne1_Bataille_9_ObjEtoile", 9},
    {"Campagne1_Bataille_10_ObjEtoile", 25},
    {"Campagne1_Bataille_11_ObjEtoile", 0},
    {"Campagne1_Bataille_12_ObjEtoile", 11},
    {"Campagne1_Bataille_13_ObjEtoile", 0},
    // Stars not won.
    {"Campagne1_Bataille_1_Etoile", 0},
    {"Campagne1_Bataille_2_Etoile", 0},
    {"Campagne1_Bataille_3_Etoile", 0},
    {"Campagne1_Bataille_4_Etoile", 0},
    {"Campagne1_Bataille_5_Etoile", 0},
    {"Campagne1_Bataille_6_Etoile", 0},
    {"Campagne1_Bataille_7_Etoile", 0},
    {"Campagne1_Bataille_8_Etoile", 0},
    {"Campagne1_Bataille_9_Etoile", 0},
    {"Campagne1_Bataille_10_Etoile", 0},
    {"Campagne1_Bataille_11_Etoile", 0},
    {"Campagne1_Bataille_12_Etoile", 0},
    {"Campagne1_Bataille_13_Etoile", 0},
    // Story battle records: kills, losses, turns.
    {"Campagne1_Bataille_1_unitesTuees", 0},
    {"Campagne1_Bataille_2_unitesTuees", 0},
    {"Campagne1_Bataille_3_unitesTuees", 0},
    {"Campagne1_Bataille_4_unitesTuees", 0},
    {"Campagne1_Bataille_5_unitesTuees", 0},
    {"Campagne1_Bataille_6_unitesTuees", 0},
    {"Campagne1_Bataille_7_unitesTuees", 0},
    {"Campagne1_Bataille_8_unitesTuees", 0},
    {"Campagne1_Bataille_9_unitesTuees", 0},
    {"Campagne1_Bataille_10_unitesTuees", 0},
    {"Campagne1_Bataille_11_unitesTuees", 0},
    {"Campagne1_Bataille_12_unitesTuees", 0},
    {"Campagne1_Bataille_13_unitesTuees", 0},
    {"Campagne1_Bataille_1_unitesPerdues", 30},
    {"Campagne1_Bataille_2_unitesPerdues", 30},
    {"Campagne1_Bataille_3_unitesPerdues", 30},
    {"Campagne1_Bataille_4_unitesPerdues", 30},
    {"Campagne1_Bataille_5_unitesPerdues", 30},
    {"Campagne1_Bataille_6_unitesPerdues", 30},
    {"Campagne1_Bataille_7_unitesPerdues", 30},
    {"Campagne1_Bataille_8_unitesPerdues", 30},
    {"Campagne1_Bataille_9_unitesPerdues", 30},
    {"Campagne1_Bataille_10_unitesPerdues", 30},
    {"Campagne1_Bataille_11_unitesPerdues", 30},
    {"Campagne1_Bataille_12_unitesPerdues", 30},
    {"Campagne1_Bataille_13_unitesPerdues", 30},
    {"Campagne1_Bataille_1_tours", 50},
    {"Campagne1_Bataille_2_tours", 50},
    {"Campagne1_Bataille_3_tours", 50},
    {"Campagne1_Bataille_4_tours", 50},
    {"Campagne1_Bataille_5_tours", 50},
    {"Campagne1_Bataille_6_tours", 50},
    {"Campagne1_Bataille_7_tours", 50},
    {"Campagne1_Bataille_8_tours", 50},
    {"Campagne1_Bataille_9_tours", 50},
    {"Campagne1_Bataille_10_tours", 50},
    {"Campagne1_Bataille_11_tours", 50},
    {"Campagne1_Bataille_12_tours", 50},
    {"Campagne1_Bataille_13_tours", 50},
    // The same records for bonus battles 101 to 113.
    {"Campagne1_Bataille_101_unitesTuees", 0},
    {"Campagne1_Bataille_102_unitesTuees", 0},
    {"Campagne1_Bataille_103_unitesTuees", 0},
    {"Campagne1_Bataille_104_unitesTuees", 0},
    {"Campagne1_Bataille_105_unitesTuees", 0},
    {"Campagne1_Bataille_106_unitesTuees", 0},
    {"Campagne1_Bataille_107_unitesTuees", 0},
    {"Campagne1_Bataille_108_unitesTuees", 0},
    {"Campagne1_Bataille_109_unitesTuees", 0},
    {"Campagne1_Bataille_110_unitesTuees", 0},
    {"Campagne1_Bataille_111_unitesTuees", 0},
    {"Campagne1_Bataille_112_unitesTuees", 0},
    {"Campagne1_Bataille_113_unitesTuees", 0},
    {"Campagne1_Bataille_101_unitesPerdues", 30},
    {"Campagne1_Bataille_102_unitesPerdues", 30},
    {"Campagne1_Bataille_103_unitesPerdues", 30},
    {"Campagne1_Bataille_104_unitesPerdues", 30},
    {"Campagne1_Bataille_105_unitesPerdues", 30},
    {"Campagne1_Bataille_106_unitesPerdues", 30},
    {"Campagne1_Bataille_107_unitesPerdues", 30},
    {"Campagne1_Bataille_108_unitesPerdues", 30},
    {"Campagne1_Bataille_109_unitesPerdues", 30},
    {"Campagne1_Bataille_110_unitesPerdues", 30},
    {"Campagne1_Bataille_111_unitesPerdues", 30},
    {"Campagne1_Bataille_112_unitesPerdues", 30},
    {"Campagne1_Bataille_113_unitesPerdues", 30},
    {"Campagne1_Bataille_101_tours", 50},
    {"Campagne1_Bataille_102_tours", 50},
    {"Campagne1_Bataille_103_tours", 50},
    {"Campagne1_Bataille_104_tours", 50},
    {"Campagne1_Bataille_105_tours", 50},
    {"Campagne1_Bataille_106_tours", 50},
    {"Campagne1_Bataille_107_tours", 50},
    {"Campagne1_Bataille_108_tours", 50},
    {"Campagne1_Bataille_109_tours", 50},
    {"Campagne1_Bataille_110_tours", 50},
    {"Campagne1_Bataille_111_tours", 50},
    {"Campagne1_Bataille_112_tours", 50},
    {"Campagne1_Bataille_113_tours", 50},
    // Skirmish records.
    {"StatMode_211_1", -1},
    {"StatMode_211_2", -1},
    {"StatMode_311_1", -1},
    {"StatMode_311_2", -1},
    {"StatMode_212_1", -1},
    {"StatMode_212_2", -1},
    {"StatMode_312_1", -1},
    {"StatMode_312_2", -1},
    {"StatMode_213_1", -1},
    {"StatMode_213_2", -1},
    {"StatMode_313_1", -1},
    {"StatMode_313_2", -1},
    {"StatMode_221_1", -1},
    {"StatMode_221_2", -1},
    {"StatMode_321_1", -1},
    {"StatMode_321_2", -1},
    {"StatMode_222_1", -1},
    {"StatMode_222_2", -1},
    {"StatMode_322_1", -1},
    {"StatMode_322_2", -1},
    {"StatMode_223_1", -1},
    {"StatMode_223_2", -1},
    {"StatMode_323_1", -1},
    {"StatMode_323_2", -1},
    {"StatMode_231_1", -1},
    {"StatMode_231_2", -1},
    {"StatMode_331_1", -1},
    {"StatMode_331_2", -1},
    {"StatMode_232_1", -1},
    {"StatMode_232_2", -1},
    {"StatMode_332_1", -1},
    {"StatMode_332_2", -1},
    {"StatMode_233_1", -1},
    {"StatMode_233_2", -1},
    {"StatMode_333_1", -1},
    {"StatMode_333_2", -1},
    // Sound, camera, opponent display and advisor.
    {"Musique", 1},
    {"VolumeSons", 1.0f},
    {"Volume", 0.5f},
    {"CameraSuiviAI", 1},
    {"ShakeCamera", 0},
    {"BlurCamera", 0},
    {"MouvementsAI", 1},
    {"Advisor", 1},
};

// Checks the value and that it was stored under its own type only.
void ExpectStored(const std::string& key, const Value& value) {
    // Callers check many keys in a loop, so the key is attached to each failure message.
    SCOPED_TRACE(key);
    // Fallbacks that no expected value in this file uses. With 0 as the fallback, a missing key
    // would pass as a stored 0. The float one is a whole number small enough to be held exactly,
    // so comparing it with EXPECT_EQ is sound.
    constexpr int kNoInt = -424242;
    constexpr float kNoFloat = -424242.0f;
    const std::string kNoString = "<none>";
    if (const int* i = std::get_if<int>(&value)) {
        EXPECT_EQ(SolidPlayerPrefs::GetInt(key, kNoInt), *i);
        // Reading an integer entry as a float must give the fallback, which shows that nothing was
        // stored under the other type.
        EXPECT_EQ(SolidPlayerPrefs::GetFloat(key, kNoFloat), kNoFloat);
    } else if (const float* f = std::get_if<float>(&value)) {
        EXPECT_EQ(SolidPlayerPrefs::GetFloat(key, kNoFloat), *f);
        EXPECT_EQ(SolidPlayerPrefs::GetInt(key, kNoInt), kNoInt);
    } else {
        // A string entry is cross-checked against integer only, not against float.
        EXPECT_EQ(SolidPlayerPrefs::GetString(key, kNoString), std::get<std::string>(value));
        EXPECT_EQ(SolidPlayerPrefs::GetInt(key, kNoInt), kNoInt);
    }
}

// Covers the table only. The keys Langue, Qualite, VersionTravail and dernierTour are checked by
// the tests themselves, since they depend on the device or are reset on later starts as well.
void ExpectFirstLaunchDefaults() {
    for (const StoredValue& d : kFirstLaunchDefaults) ExpectStored(d.key, d.value);
}

// Writes with the setter that matches the held type, so that ExpectStored with the same value
// succeeds afterwards.
void Store(const std::string& key, const Value& value) {
    if (const int* i = std::get_if<int>(&value))
        SolidPlayerPrefs::SetInt(key, *i);
    else if (const float* f = std::get_if<float>(&value))
        SolidPlayerPrefs::SetFloat(key, *f);
    else
        SolidPlayerPrefs::SetString(key, std::get<std::string>(value));
}

// A value of the same type as the default but different from it.
Value Marker(const Value& value, int n) {
    // Integer defaults in the table lie between -1 and 50, so 1000 + n can't equal one of them.
    // Using the table index as n also gives each number its own value, which exposes a value saved
    // under the wrong key: TypeJeu at index 0 becomes 1000 and Musique at index 148 becomes 1148.
    if (std::holds_alternative<int>(value)) return 1000 + n;
    // The half keeps the marker a true float value: Volume at index 150 becomes 1150.5, which a
    // float holds exactly.
    if (std::holds_alternative<float>(value)) return 1000.5f + static_cast<float>(n);
    return std::string("kept");
}

// A file that can't be opened gives an empty string, so a missing log shows up as failed searches
// in the caller rather than as an error here.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Gives each test its own store and engine. The language override and the component registration
// live outside the fixture object, so they are set up in the constructor body before a test loads
// a scene.
class InitialisationTest : public ::testing::Test {
  protected:
    // Pinning the system language to English keeps the expected Langue value independent of the
    // machine that runs the tests. Tests that need another language override it again before
    // calling StartUp.
    InitialisationTest() {
        RegisterGameComponents();
        engine::Device::SetSystemLanguageOverride(SystemLanguage::English);
    }
    // The override is process-wide, so it is cleared here to keep a test's French or German from
    // reaching the next one.
    ~InitialisationTest() override { engine::Device::SetSystemLanguageOverride(std::nullopt); }

    // Creates the launch scene and returns the scene it asks for.
    std::string StartUp() {
        // EXPECT rather than ASSERT, because ASSERT macros can't be used in a function that
        // returns a value. If the load fails or no scene was requested, the result is an empty
        // string and the caller's comparison with "MainMenu" fails too.
        EXPECT_TRUE(engine_.scenes().LoadNow("_SplashMobile"));
        return engine_.scenes().pending().value_or("");
    }

    // Declared before engine_, so the store is set up first and torn down last, and the engine
    // lives entirely inside the temporary data folder.
    testing_support::ScopedUserData data_;
    engine::Engine engine_;
};

// Besides the table, a first start must store the language derived from the device and zero the
// quality, VersionTravail and dernierTour keys.
TEST_F(InitialisationTest, FreshStartWritesEveryFirstLaunchDefaultAndOpensTheMainMenu) {
    EXPECT_EQ(StartUp(), "MainMenu");
    ExpectFirstLaunchDefaults();
    ExpectStored("Langue", std::string("english"));
    ExpectStored("Qualite", 0);
    ExpectStored("VersionTravail", 0);
    ExpectStored("dernierTour", 0);

    // StartUp leaves MainMenu merely pending; one step of a sixtieth of a second carries out the
    // change.
    engine_.Step(1.0 / 60.0);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "MainMenu");
}

// Overwrites what the first start stored with recognisable values, starts again, and separates the
// keys that must survive from those that must be reset.
TEST_F(InitialisationTest, SecondStartKeepsStoredValuesAndResetsThePerRunKeys) {
    StartUp();
    // The index passed to Marker must be the same here and in the checking loop below, or the
    // expected numbers no longer match.
    for (std::size_t i = 0; i < kFirstLaunchDefaults.size(); ++i)
        Store(kFirstLaunchDefaults[i].key, Marker(kFirstLaunchDefaults[i].value, static_cast<int>(i)));
    SolidPlayerPrefs::SetString("Langue", "German");
    SolidPlayerPrefs::SetInt("Qualite", 2);
    SolidPlayerPrefs::SetInt("VersionTravail", 1);
    SolidPlayerPrefs::SetInt("dernierTour", 7);
    // Reopening the store between the two starts stands for quitting the game and launching it
    // again.
    data_.Reopen();

    // "FirstTime" now holds "kept": any non-empty value skips the defaults.
    EXPECT_EQ(StartUp(), "MainMenu");
    for (std::size_t i = 0; i < kFirstLaunchDefaults.size(); ++i) {
        const StoredValue& d = kFirstLaunchDefaults[i];
        // BlurCamera is the one table entry that each start sets back: its marker 1153 (index 153)
        // must have become 0, while the others keep theirs.
        ExpectStored(d.key, d.key == "BlurCamera" ? Value(0) : Marker(d.value, static_cast<int>(i)));
    }
    ExpectStored("Langue", std::string("German"));
    ExpectStored("Qualite", 2);
    // The stored quality must also be applied to the device, not just left in the store.
    EXPECT_EQ(engine::Device::GetQualityLevel(), 2);
    ExpectStored("VersionTravail", 0);
    ExpectStored("dernierTour", 0);
}

// Wiping the store must bring back first-launch behaviour, including a fresh choice of language.
TEST_F(InitialisationTest, AfterDeleteAllTheNextStartWritesTheDefaultsAgain) {
    StartUp();
    // Differs from the default of 1, so the table check below proves that the default was written
    // again.
    SolidPlayerPrefs::SetInt("Musique", 0);
    SolidPlayerPrefs::DeleteAll();
    // An empty FirstTime is the condition under which the next start writes the defaults.
    EXPECT_EQ(SolidPlayerPrefs::GetString("FirstTime", ""), "");
    EXPECT_FALSE(SolidPlayerPrefs::HasKey("Langue"));

    // Changing the system language between the starts shows that Langue is derived again: a
    // leftover "english" would fail the last check.
    engine::Device::SetSystemLanguageOverride(SystemLanguage::German);
    EXPECT_EQ(StartUp(), "MainMenu");
    ExpectFirstLaunchDefaults();
    ExpectStored("Langue", std::string("German"));
}

TEST_F(InitialisationTest, FreshInstallOnAFrenchSystemLoadsTheFrenchTable) {
    // Being static, the counter can be used by the loader lambda without a capture. It also keeps
    // its value if the test is repeated in one process, hence the explicit reset.
    static int frenchLoads = 0;
    frenchLoads = 0;
    // SetLoader returns the loader it replaces, so one expression installs the counting loader and
    // saves the real one. The destructor puts the real one back when the test ends, since loaders
    // are shared by the whole process.
    struct Restore {
        Localisation::Loader french;
        ~Restore() { Localisation::SetLoader("francais", french); }
    } restore{Localisation::SetLoader("francais", [] { ++frenchLoads; })};
    engine::Device::SetSystemLanguageOverride(SystemLanguage::French);
    // A non-zero level beforehand makes the reset to 0 visible on the device.
    engine::Device::SetQualityLevel(3);

    EXPECT_EQ(StartUp(), "MainMenu");
    ExpectStored("Langue", std::string("francais"));
    ExpectStored("Qualite", 0);
    EXPECT_EQ(engine::Device::GetQualityLevel(), 0);
    ExpectStored("FirstTime", std::string("done"));
    ExpectStored("Campagne1_Bataille_10_ObjEtoile", 25);
    ExpectStored("StatMode_333_2", -1);
    ExpectStored("Volume", 0.5f);
    // Start-up must load the language table once, not once per component or once more after
    // choosing the language.
    EXPECT_EQ(frenchLoads, 1);
    EXPECT_EQ(Localisation::langue, "francais");
}

TEST_F(InitialisationTest, SystemLanguagesMapToLanguageKeys) {
    // Each locale goes through two steps: LanguageFromLocale gives a system language, and
    // LangueDuSysteme turns that into a key. Spelling and case of the keys matter, because table
    // lookup is exact. The region can change the result: "zh" gives "Chinois", but "zh_CN" and
    // "zh_TW" give "english". Languages without a table, "C" and an empty locale also end at
    // "english".
    const struct {
        const char* locale;
        const char* key;
    } cases[] = {
        {"en_GB.UTF-8", "english"},
        {"fr_FR.UTF-8", "francais"},
        {"es_ES", "Espanol"},
        {"de_DE", "German"},
        {"ru_RU", "Russe"},
        {"zh", "Chinois"},
        {"zh_CN", "english"},
        {"zh_TW", "english"},
        {"pt_BR", "Portugais"},
        {"it_IT", "Italien"},
        {"da_DK", "Danois"},
        {"nl_NL", "Dutch"},
        {"tr_TR", "Turque"},
        {"pl_PL", "english"},
        {"ja_JP", "english"},
        {"C", "english"},
        {"", "english"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Initialisation::LangueDuSysteme(engine::Device::LanguageFromLocale(c.locale)), c.key)
            << "locale '" << c.locale << "'";
}

TEST_F(InitialisationTest, StoredLanguageWithNoTableStaysStored) {
    // The other keys are still absent, so the defaults do get written, but a language already
    // stored must not be replaced by the system's.
    SolidPlayerPrefs::SetString("Langue", "Klingon");
    StartUp();
    ExpectStored("Langue", std::string("Klingon"));
    EXPECT_EQ(Localisation::langue, "Klingon");
}

TEST_F(InitialisationTest, UnreadableStoreStartsFreshWithTheDefaults) {
    // The temporary stream closes at the end of this statement, so the junk is on disk before
    // start-up reads the store.
    std::ofstream(data_.path() / "prefs.sqlite") << "this is not a preference store";
    engine::LogCapture cap;
    EXPECT_EQ(StartUp(), "MainMenu");
    int storeLines = 0;
    for (const auto& line : cap.Lines())
        if (line.text.find("Preference store") != std::string::npos) ++storeLines;
    // Start-up makes many reads and writes, yet the bad store must be reported a single time.
    EXPECT_EQ(storeLines, 1);
    EXPECT_TRUE(cap.ContainsPart("is not valid"));
    ExpectFirstLaunchDefaults();
}

TEST_F(InitialisationTest, MissingMainMenuLeavesTheLaunchSceneOpen) {
    testing_support::TempDir assets;
    fs::create_directories(assets.path() / "scenes");
    // Only the launch scene is copied, which leaves MainMenu without a file. The source path has
    // to be read before ScopedAssetDir redirects the asset folder.
    fs::copy_file(engine::Paths::AssetDir() / "scenes" / "_SplashMobile.json",
                  assets.path() / "scenes" / "_SplashMobile.json");
    testing_support::ScopedAssetDir scoped(assets.path());

    EXPECT_EQ(StartUp(), "MainMenu");
    // Capturing begins after StartUp, so the count covers only the failed scene change. The
    // request itself succeeds even though the scene doesn't exist; the error appears when the step
    // tries to load it.
    engine::LogCapture cap;
    engine_.Step(1.0 / 60.0);
    EXPECT_EQ(cap.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(cap.ContainsPart("Scene 'MainMenu' failed to load"));
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "_SplashMobile");
}

TEST_F(InitialisationTest, VersionTravailShowsItsObjectOnlyInDeveloperMode) {
    // A missing key counts as 0 and hides the object, while any of the non-zero values shows it,
    // even a negative one.
    const struct {
        std::optional<int> stored;
        bool shown;
    } cases[] = {{std::nullopt, false}, {0, false}, {1, true}, {-3, true}};
    for (const auto& c : cases) {
        if (c.stored)
            SolidPlayerPrefs::SetInt("VersionTravail", *c.stored);
        else
            SolidPlayerPrefs::DeleteKey("VersionTravail");
        // The preference is set before the component is added, and the object is checked with no
        // engine step in between, so the decision has to be made while the component is being
        // added.
        engine::SceneObject* dev = engine::CreateObject("DevTools");
        dev->AddComponent<VersionTravail>();
        EXPECT_EQ(dev->activeSelf(), c.shown) << (c.stored ? std::to_string(*c.stored) : "missing");
    }
}

// The real executable, as a player starts it, in a fresh data folder.
TEST(InitialisationLaunchTest, BothEditionsStartThroughTheirLaunchSceneAndKeepTheDefaults) {
    // Arguments are added after the common ones, so the two runs differ only in the edition flag.
    const struct {
        std::vector<std::string> args;
        const char* launchScene;
        bool drmFree;
    } cases[] = {{{}, "_SplashMobile", false}, {{"--drm-free"}, "_SplashDRMfree", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.launchScene);
        testing_support::TempDir dir;
        // The frame limit makes the process end by itself, and five frames must be enough to get
        // from the launch scene to the menu.
        std::vector<std::string> args = {"--headless", "--frames", "5", "--data-dir", dir.path().string()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        // Stops the test on a bad exit code, since the log and store of a failed run would only
        // add misleading failures.
        ASSERT_EQ(testing_support::RunGame(args), 0);

        const std::string log = ReadFile(dir.path() / "norvane.log");
        EXPECT_NE(log.find(std::string("Scene '") + c.launchScene + "' loaded"), std::string::npos);
        EXPECT_NE(log.find("Scene 'MainMenu' loaded"), std::string::npos);
        EXPECT_NE(log.find("Norvane stopping"), std::string::npos);

        // Opened only once the child process has ended, so these checks read what the game
        // actually left in its folder.
        testing_support::ScopedUserData stored(dir.path());
        ExpectFirstLaunchDefaults();
        EXPECT_EQ(SolidPlayerPrefs::HasKey("PlayerNameDRMFree"), c.drmFree);
        // Both editions store the device's identity; only the store-free one turns the sign-in off.
        if (c.drmFree) ExpectStored("AutoConnectGameServices", 0);
        ExpectStored("PlayerUniqueID", engine::Device::DeviceUniqueIdentifier());
        ExpectStored("Dailyrun_plateforme", 3);
    }
}

}  // namespace
}  // namespace norvane
