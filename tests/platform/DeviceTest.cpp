/*
 * Exercises the static Device calls: mapping a locale to a language, choosing among the
 * environment variables, opening URLs, the quality level and the stored device identifier. They
 * depend on process-wide state such as the environment, the user data folder and a cached
 * identifier, so LocaleEnv and the two fixtures replace that state before a test and put it back
 * or clear it afterwards. URL opening is tested both through an installed handler that collects
 * the addresses and through a small script, found on PATH, that runs as a separate process.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Paths.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct LocaleCase {
    const char* locale;
    SystemLanguage language;
};

TEST(DeviceTest, LanguageFromLocale) {
    // The language code decides, whatever its case, and for Chinese the region or script decides
    // too: zh_SG is simplified, zh_MO traditional, plain zh neither. In a list such as zh_TW:zh_CN
    // the first entry wins. The code must match whole, so "eng" is Unknown although "en" is
    // English.
    const LocaleCase cases[] = {
        {"fr_FR.UTF-8", SystemLanguage::French},
        {"de", SystemLanguage::German},
        {"pt_BR", SystemLanguage::Portuguese},
        {"en_US@euro", SystemLanguage::English},
        {"EN_gb", SystemLanguage::English},
        {"es-MX", SystemLanguage::Spanish},
        {"fr:en", SystemLanguage::French},
        {"ja_JP.eucJP", SystemLanguage::Japanese},
        {"nb_NO.UTF-8", SystemLanguage::Norwegian},
        {"nn", SystemLanguage::Norwegian},
        {"no_NO", SystemLanguage::Norwegian},
        {"sr_RS@latin", SystemLanguage::SerboCroatian},
        {"hr_HR", SystemLanguage::SerboCroatian},
        {"bs", SystemLanguage::SerboCroatian},
        {"sh", SystemLanguage::SerboCroatian},
        {"uk_UA.UTF-8", SystemLanguage::Ukrainian},
        {"zh", SystemLanguage::Chinese},
        {"zh.UTF-8", SystemLanguage::Chinese},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_SG", SystemLanguage::ChineseSimplified},
        {"zh_Hans", SystemLanguage::ChineseSimplified},
        {"ZH_hans_CN", SystemLanguage::ChineseSimplified},
        {"zh_TW", SystemLanguage::ChineseTraditional},
        {"zh_HK.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh_MO", SystemLanguage::ChineseTraditional},
        {"zh-Hant-TW", SystemLanguage::ChineseTraditional},
        {"zh_TW:zh_CN", SystemLanguage::ChineseTraditional},
        {"C", SystemLanguage::English},
        {"C.UTF-8", SystemLanguage::English},
        {"POSIX", SystemLanguage::English},
        {"xx_YY", SystemLanguage::Unknown},
        {"eng", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
        {"_US", SystemLanguage::Unknown},
    };
    // Comparing names makes a failure print both languages as text, and the streamed locale tells
    // which row it was.
    for (const auto& c : cases)
        EXPECT_EQ(LanguageName(Device::LanguageFromLocale(c.locale)), LanguageName(c.language)) << c.locale;
}

// Sets the locale variables for one test and puts the old ones back.
class LocaleEnv {
  public:
    LocaleEnv() {
        for (const char* name : kNames) {
            const char* v = std::getenv(name);
            // Copied into a string because the pointer from getenv may not survive later changes
            // to the environment. An empty optional records that the variable was not set, which
            // is different from set to nothing.
            saved_.push_back(v ? std::optional<std::string>(v) : std::nullopt);
            ::unsetenv(name);
        }
    }
    ~LocaleEnv() {
        // saved_ was filled in the order of kNames, so the same index pairs a value with its
        // variable.
        for (std::size_t i = 0; i < std::size(kNames); ++i) {
            if (saved_[i])
                ::setenv(kNames[i], saved_[i]->c_str(), 1);
            else
                ::unsetenv(kNames[i]);
        }
    }
    // The order must match the values array in the test below, which pairs the two by index.
    static constexpr const char* kNames[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

  private:
    std::vector<std::optional<std::string>> saved_;
};

// A null pointer means the variable is unset, an empty string that it is set to nothing.
struct EnvCase {
    const char* language;
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    SystemLanguage expected;
};

TEST(DeviceTest, SystemLanguageTakesTheFirstSetVariable) {
    // An empty variable is passed over like an unset one: in the first row LANGUAGE is empty, so
    // LC_ALL decides and German wins over French and Spanish. In the second row LANGUAGE comes
    // before LC_ALL, and the first entry of its list gives Italian.
    const EnvCase cases[] = {
        {"", "de_DE.UTF-8", "fr_FR", "es_ES", SystemLanguage::German},
        {"it:en", "de_DE.UTF-8", "fr_FR", "es_ES", SystemLanguage::Italian},
        {nullptr, nullptr, "fr_FR", "es_ES", SystemLanguage::French},
        {nullptr, "", "", "zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {nullptr, nullptr, nullptr, nullptr, SystemLanguage::Unknown},
    };
    // Has to outlive the loop and the override checks, since its destructor restores the variables
    // that they change.
    LocaleEnv env;
    for (const auto& c : cases) {
        const char* values[] = {c.language, c.lcAll, c.lcMessages, c.lang};
        for (std::size_t i = 0; i < std::size(values); ++i) {
            if (values[i])
                ::setenv(LocaleEnv::kNames[i], values[i], 1);
            else
                ::unsetenv(LocaleEnv::kNames[i]);
        }
        EXPECT_EQ(LanguageName(Device::systemLanguage()), LanguageName(c.expected))
            << LanguageName(c.expected);
    }

    Device::SetSystemLanguageOverride(SystemLanguage::Japanese);
    EXPECT_EQ(Device::systemLanguage(), SystemLanguage::Japanese);
    // The last row left all four variables unset, so without the override the answer is Unknown
    // again.
    Device::SetSystemLanguageOverride(std::nullopt);
    EXPECT_EQ(Device::systemLanguage(), SystemLanguage::Unknown);
}

TEST(DeviceTest, OpenUrlAcceptsOnlyWebAndMail) {
    std::vector<std::string> opened;
    Device::SetOpenUrlHandler([&](std::string_view url) { opened.emplace_back(url); });

    // The scheme has to match whole, so httpx is refused although it begins with http. The last
    // address has an accepted scheme, but the line break in it is enough to refuse it.
    for (const char* url : {"file:///etc/passwd", "javascript:x", "ftp://x", "httpx://x", "", "/usr/bin/true",
                            "https://x\nwarning: forged"}) {
        // A new capture for each address, so that the count of one belongs to this address alone.
        LogCapture cap;
        EXPECT_FALSE(Device::OpenURL(url)) << url;
        EXPECT_EQ(cap.Count(LogLevel::Warning), 1u) << url;
    }
    EXPECT_TRUE(opened.empty());

    // The case of the scheme does not matter, and the handler receives the text unchanged: HTTPS
    // stays in capitals.
    const std::vector<std::string> accepted = {"HTTPS://x", "http://example.org/a?b=c", "mailto:a@b"};
    for (const auto& url : accepted) EXPECT_TRUE(Device::OpenURL(url)) << url;
    EXPECT_EQ(opened, accepted);
    // The handler refers to the local list and must go before the list does. Left in place, it
    // would also catch the calls of the process tests below.
    Device::SetOpenUrlHandler(nullptr);
}

// A stand-in xdg-open on PATH records the argument it was given.
class OpenUrlProcessTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the folder's real name over the X characters, so it needs a string that
        // it can modify.
        std::string tmpl = (fs::temp_directory_path() / "openurl-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
        const char* path = std::getenv("PATH");
        savedPath_ = path ? std::optional<std::string>(path) : std::nullopt;
        ::setenv("PATH", dir_.c_str(), 1);
    }
    void TearDown() override {
        if (savedPath_)
            ::setenv("PATH", savedPath_->c_str(), 1);
        else
            ::unsetenv("PATH");
        // With an error code, a failed removal does not throw out of the teardown.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // Shell builtins only: PATH holds nothing but this folder.
    void InstallOpener() {
        fs::path script = dir_ / "xdg-open";
        // The argument is written first and "done" is created after it, so once "done" exists
        // "arg" is complete. The format '%s' adds no newline and leaves backslashes in the URL
        // alone. The temporary stream closes at the end of the statement, before anything runs the
        // script.
        std::ofstream(script) << "#!/bin/sh\nprintf '%s' \"$1\" > '" << (dir_ / "arg").string() << "'\n: > '"
                              << (dir_ / "done").string() << "'\n";
        fs::permissions(script, fs::perms::owner_all);
    }

    // The opener is not waited for, so poll for its output, giving up after a generous while.
    std::optional<std::string> WaitForArg() const {
        // 400 tries 25 ms apart make about ten seconds.
        for (int i = 0; i < 400; ++i) {
            if (fs::exists(dir_ / "done")) {
                std::ifstream in(dir_ / "arg");
                return std::string(std::istreambuf_iterator<char>(in), {});
            }
            ::usleep(25000);
        }
        return std::nullopt;
    }

    fs::path dir_;
    std::optional<std::string> savedPath_;
};

TEST_F(OpenUrlProcessTest, PassesTheUrlVerbatimWithoutAShell) {
    InstallOpener();
    // A shell that expanded this text would run touch and create the file "pwned", and would
    // change the argument. The test looks for both signs.
    const std::string url = "https://example.org/?q=$(touch " + (dir_ / "pwned").string() + ");`id`&x='y'";
    EXPECT_TRUE(Device::OpenURL(url));
    // On a timeout the result is empty, which never equals the URL, so a script that did not run
    // fails here.
    EXPECT_EQ(WaitForArg(), url);
    EXPECT_FALSE(fs::exists(dir_ / "pwned"));
}

TEST_F(OpenUrlProcessTest, WithoutAnOpenerLogsTheUrl) {
    LogCapture cap;
    // InstallOpener was not called, so PATH leads to an empty folder. The call still returns true
    // and leaves the URL in the log.
    EXPECT_TRUE(Device::OpenURL("https://example.org/help"));
    EXPECT_EQ(cap.Count(LogLevel::Info), 1u);
    EXPECT_TRUE(cap.ContainsPart("https://example.org/help"));
}

TEST(DeviceTest, QualityLevelIsClamped) {
    // Taken from the list of names so that the upper bound follows it when levels are added. The
    // row {2, 2} needs at least three levels.
    const int last = static_cast<int>(Device::QualityNames().size()) - 1;
    const struct {
        int requested;
        int expected;
    } cases[] = {{-4, 0}, {0, 0}, {2, 2}, {last, last}, {last + 7, last}};
    for (const auto& c : cases) {
        Device::SetQualityLevel(c.requested);
        EXPECT_EQ(Device::GetQualityLevel(), c.expected) << c.requested;
    }
    // The level outlives the test, and the loop ends on the highest one.
    Device::SetQualityLevel(3);
}

class DeviceIdTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "device-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
        Paths::SetUserDataDir(dir_);
        // Drops an identifier that an earlier test may have left in the cache.
        Device::ResetIdentifierCache();
    }
    void TearDown() override {
        Paths::SetUserDataDir({});
        Device::ResetIdentifierCache();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    static bool LooksLikeId(const std::string& id) {
        return id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos;
    }
    // Reads the first line without its newline; a missing file gives an empty string.
    std::string FileContents() const {
        std::ifstream in(dir_ / "device-id");
        std::string text;
        std::getline(in, text);
        return text;
    }

    fs::path dir_;
};

TEST_F(DeviceIdTest, StaysTheSameAcrossCallsAndCacheResets) {
    const std::string id = Device::DeviceUniqueIdentifier();
    EXPECT_TRUE(LooksLikeId(id)) << id;
    EXPECT_EQ(Device::DeviceUniqueIdentifier(), id);
    EXPECT_EQ(FileContents(), id);
    Device::ResetIdentifierCache();
    EXPECT_EQ(Device::DeviceUniqueIdentifier(), id);

    // Another data folder is another installation.
    fs::path other = dir_ / "other";
    // The cache is not reset here: changing the folder alone has to bring another identifier, and
    // changing back has to bring the first one again.
    Paths::SetUserDataDir(other);
    EXPECT_NE(Device::DeviceUniqueIdentifier(), id);
    Paths::SetUserDataDir(dir_);
    EXPECT_EQ(Device::DeviceUniqueIdentifier(), id);
}

TEST_F(DeviceIdTest, GarbledFileIsReplaced) {
    std::ofstream(dir_ / "device-id") << "not-an-id";
    LogCapture cap;
    const std::string id = Device::DeviceUniqueIdentifier();
    EXPECT_TRUE(LooksLikeId(id)) << id;
    EXPECT_EQ(FileContents(), id);
    EXPECT_TRUE(cap.ContainsPart("garbled"));
    // Without the cache, the same answer shows that the replacement on disk is accepted when it is
    // read back.
    Device::ResetIdentifierCache();
    EXPECT_EQ(Device::DeviceUniqueIdentifier(), id);
}

}  // namespace
}  // namespace engine
