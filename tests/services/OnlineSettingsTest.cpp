/*
 * Checks that online settings are built in layers: the shipped file, then the user's file, then an
 * address given as a flag. A malformed entry costs one warning and leaves the earlier value in
 * place. The in-process tests open a log capture before they read, since the log is half of what
 * they judge. The last test runs the built game and service on a directory holding a secret and
 * searches what they wrote for it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/Log.h"
#include "platform/Paths.h"
#include "services/OnlineSettings.h"
#include "support/ChildProcess.h"
#include "support/RunProcess.h"
#include "support/TestAssets.h"

namespace norvane {
namespace {

const std::filesystem::path kShipped = engine::Paths::AssetDir() / "settings" / "online.json";
// Exactly 29 upper-case hex digits; the same digits in lower case are one of the malformed cases
// below.
const std::string kSecret = "A1E28CF29628C33FEF5D626AF8705";

// The temporary stream closes at the end of the statement, so the text is written out before a
// read follows. Opening truncates, so one path can serve case after case.
void Write(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }

TEST(OnlineSettingsTest, TheShippedFileHoldsTheDefaults) {
    engine::LogCapture cap;
    // The user path does not exist; the zero warnings expected below make a missing user file a
    // normal state.
    const OnlineSettings s = OnlineSettings::Read(kShipped, "/nonexistent/online.json", std::nullopt);
    const OnlineSettings d;
    EXPECT_EQ(s.web_service, "http://127.0.0.1:8765");
    EXPECT_EQ(s.web_service, d.web_service);
    EXPECT_EQ(s.request_timeout_seconds, 15.0);
    EXPECT_EQ(s.season_checksum_suffix, d.season_checksum_suffix);
    EXPECT_EQ(cap.Count(engine::LogLevel::Warning), 0u);
}

TEST(OnlineSettingsTest, TheUserFileAndTheFlagOverrideAndTheLogNamesEntriesNotValues) {
    testing_support::TempDir dir;
    Write(dir.path() / "online.json",
          "{\"web_service\": \"https://games.example.org/norvane//\", \"request_timeout_seconds\": 4.5, "
          "\"season_checksum_suffix\": \"" + kSecret + "\"}");
    engine::LogCapture cap;
    OnlineSettings s = OnlineSettings::Read(kShipped, dir.path() / "online.json", std::nullopt);
    EXPECT_EQ(s.web_service, "https://games.example.org/norvane");
    EXPECT_EQ(s.request_timeout_seconds, 4.5);
    EXPECT_EQ(s.season_checksum_suffix, kSecret);
    // The entry names are listed in alphabetical order, although the file puts web_service first.
    EXPECT_TRUE(cap.Contains("Online settings: " + (dir.path() / "online.json").string() +
                             " sets request_timeout_seconds, season_checksum_suffix, web_service"));
    s = OnlineSettings::Read(kShipped, dir.path() / "online.json", std::string("http://127.0.0.1:9000/"));
    EXPECT_EQ(s.web_service, "http://127.0.0.1:9000");
    for (const auto& l : cap.Lines()) EXPECT_EQ(l.text.find(kSecret), std::string::npos) << l.text;
}

TEST(OnlineSettingsTest, MalformedFilesAndEntriesWarnOnceEachAndKeepTheEarlierValue) {
    testing_support::TempDir dir;
    const auto user = dir.path() / "online.json";
    struct Case {
        const char* text;
        std::size_t warnings;
        const char* named;  // a part of the warning
    };
    // Each text has one fault and expects one warning. The last also holds a valid timeout of 3,
    // so the timeout cannot be compared with the default for every case as the other two entries
    // are.
    const Case cases[] = {
        {"{\"web_service\": ", 1, "is not a JSON object of settings"},
        {"[1, 2]", 1, "is not a JSON object of settings"},
        {"{\"season_checksum_suffix\": \"a1b2c3d4e5f60718293a4b5c6d7e8\"}", 1, "entry \"season_checksum_suffix\" is malformed"},
        {"{\"season_checksum_suffix\": \"ABC\"}", 1, "entry \"season_checksum_suffix\" is malformed"},
        {"{\"web_service\": \"ftp://example.org\"}", 1, "entry \"web_service\" is malformed"},
        {"{\"web_service\": \"http://\"}", 1, "entry \"web_service\" is malformed"},
        {"{\"request_timeout_seconds\": 0}", 1, "entry \"request_timeout_seconds\" is malformed"},
        {"{\"request_timeout_seconds\": \"15\"}", 1, "entry \"request_timeout_seconds\" is malformed"},
        {"{\"colour\": \"blue\", \"request_timeout_seconds\": 3}", 1, "unknown entry \"colour\" is ignored"},
    };
    const OnlineSettings defaults;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Write(user, c.text);
        engine::LogCapture cap;
        const OnlineSettings s = OnlineSettings::Read(kShipped, user, std::nullopt);
        EXPECT_EQ(cap.Count(engine::LogLevel::Warning), c.warnings);
        EXPECT_TRUE(cap.ContainsPart(c.named));
        EXPECT_TRUE(cap.ContainsPart(user.string()));
        EXPECT_EQ(s.season_checksum_suffix, defaults.season_checksum_suffix);
        EXPECT_EQ(s.web_service, defaults.web_service);
        // Looking for the first twelve digits also catches a value that is logged cut short.
        for (const auto& l : cap.Lines()) EXPECT_EQ(l.text.find("a1b2c3d4e5f6"), std::string::npos);
    }
}

TEST(OnlineSettingsTest, TheSecretIsInNoLogLineOfAWholeRunOfTheGameOrOfTheService) {
    testing_support::TempDir dir;
    // The number 5 is not a valid address, so the warning path runs while a valid secret sits in
    // the same file.
    Write(dir.path() / "online.json", "{\"season_checksum_suffix\": \"" + kSecret + "\", \"web_service\": 5}");
    const int rc = testing_support::RunGame(
        {"--headless", "--frames", "120", "--data-dir", dir.path().string(), "--web-service", "http://127.0.0.1:1"});
    EXPECT_EQ(rc, 0);
    const std::string log = testing_support::GameLog(dir.path());
    // Shows that the secret was really read; without this, a run that ignored the file would pass
    // the next check.
    EXPECT_NE(log.find("sets season_checksum_suffix"), std::string::npos);
    EXPECT_EQ(log.find(kSecret), std::string::npos);

    testing_support::ChildProcess service;
    const auto out = dir.path() / "service.out";
    const auto err = dir.path() / "service.err";
    ASSERT_TRUE(service.Start(std::string(NORVANE_TEST_BINARY_DIR) + "/norvane-service",
                              {"--port", "0", "--data-dir", dir.path().string()},
                              testing_support::ChildProcess::Environment({}), out, err));
    // Waits at most 200 times 20 ms, about 4 seconds, for the first output line. Reopening the
    // file on each turn reads it from the start again.
    for (int i = 0; i < 200; ++i) {
        std::ifstream in(out);
        std::string line;
        if (std::getline(in, line) && line.rfind("Listening on", 0) == 0) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    service.Stop();
    std::ifstream e(err);
    std::stringstream text;
    text << e.rdbuf();
    EXPECT_NE(text.str().find("sets season_checksum_suffix"), std::string::npos);
    EXPECT_EQ(text.str().find(kSecret), std::string::npos);
}

}  // namespace
}  // namespace norvane
