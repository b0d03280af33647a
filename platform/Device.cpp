/*
 * Answers what the game asks about its host: language, quality level, install identity, opening
 * URLs and quitting. The language override, URL handler and identifier cache share one
 * mutex-guarded state object, while the quality level and quit flag are separate atomics. An
 * identifier request goes from the cache to the file in the data folder, and only then to a newly
 * made id. A URL must pass the checks on its characters and scheme before it reaches the installed
 * handler or a detached xdg-open process.
 */
#include "platform/Device.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <random>

#include "platform/Log.h"
#include "platform/Paths.h"

namespace engine {
namespace {

// Changes A to Z only and keeps all other bytes, so the result does not depend on the process
// locale as std::tolower would.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// One row of the table that LanguageFromLocale searches after cutting a locale down to its
// language part.
struct LanguageCode {
    std::string_view code;
    SystemLanguage language;
};

// Codes must be lower case, because the lookup compares them exactly with lowered text. Several
// codes may share one language, as nb, nn and no do. The c and posix rows cover the standard C
// locale, so "C.UTF-8" counts as English.
constexpr LanguageCode kLanguageCodes[] = {
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"zh", SystemLanguage::Chinese},       {"cs", SystemLanguage::Czech},
    {"da", SystemLanguage::Danish},        {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},       {"et", SystemLanguage::Estonian},
    {"fo", SystemLanguage::Faroese},       {"fi", SystemLanguage::Finnish},
    {"fr", SystemLanguage::French},        {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek},         {"he", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},
    {"id", SystemLanguage::Indonesian},    {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},      {"ko", SystemLanguage::Korean},
    {"lv", SystemLanguage::Latvian},       {"lt", SystemLanguage::Lithuanian},
    {"nb", SystemLanguage::Norwegian},     {"nn", SystemLanguage::Norwegian},
    {"no", SystemLanguage::Norwegian},     {"pl", SystemLanguage::Polish},
    {"pt", SystemLanguage::Portuguese},    {"ro", SystemLanguage::Romanian},
    {"ru", SystemLanguage::Russian},       {"sh", SystemLanguage::SerboCroatian},
    {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian},
    {"bs", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian},     {"es", SystemLanguage::Spanish},
    {"sv", SystemLanguage::Swedish},       {"th", SystemLanguage::Thai},
    {"tr", SystemLanguage::Turkish},       {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese},    {"c", SystemLanguage::English},
    {"posix", SystemLanguage::English},
};

// The mutex guards every other field here; take it before touching any of them. It is not
// recursive, so code holding it must not call a Device method that locks it again.
struct DeviceState {
    std::mutex mutex;
    std::optional<SystemLanguage> languageOverride;
    std::function<void(std::string_view)> urlHandler;
    // Keyed by data folder, so a change of folder during the run leads to its own identifier and
    // not to the one cached for the old folder.
    std::map<std::filesystem::path, std::string> ids;
};

// A function-local static is built on first use and its initialization is thread-safe, so callers
// need no set-up step.
DeviceState& State() {
    static DeviceState state;
    return state;
}

// An index into QualityNames(); the starting value 3 is "High". Keep it within that list if names
// are removed.
std::atomic<int> gQualityLevel{3};
std::atomic<bool> gQuitRequested{false};

// Accepts exactly the form NewIdentifier makes. Upper-case hex digits fail, so a file holding them
// is treated as garbled and gets replaced.
bool IsIdentifier(std::string_view s) {
    return s.size() == 32 && std::all_of(s.begin(), s.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// Draws random bits and spends them four at a time, lowest first: a draw of 0x1234abcd adds
// "dcba4321". Four draws of eight digits fill the 32.
std::string NewIdentifier() {
    std::random_device rd;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    while (id.size() < 32) {
        unsigned int bits = rd();
        for (int i = 0; i < 8 && id.size() < 32; ++i, bits >>= 4) id.push_back(kHex[bits & 0xf]);
    }
    return id;
}

// Returns nullopt only when the file cannot be opened. An empty file gives an empty string, and
// the caller relies on that difference to choose between creating and replacing.
std::optional<std::string> ReadIdentifier(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return std::nullopt;
    std::string text;
    // With NUL as the delimiter, getline reads across line breaks, so extra lines stay in the text
    // and make IsIdentifier reject it.
    std::getline(in, text, '\0');
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    return text;
}

// Writes a temporary file, then links it in so two first runs at once settle on one id.
std::string StoreIdentifier(const std::filesystem::path& file, const std::string& id, bool replace) {
    // The temporary file sits beside the target because link and rename work only within one file
    // system. The process id keeps two processes from writing to the same temporary name.
    std::filesystem::path tmp = file;
    tmp += ".tmp-" + std::to_string(::getpid());
    {
        std::ofstream out(tmp, std::ios::trunc);
        out << id << '\n';
        out.flush();
        // Checked after the flush, since a full disk may show up only when the buffer is written
        // out. The id is still returned, so this run has one even when nothing could be saved.
        if (!out) {
            Log::Warning("Cannot write the device id to " + file.string() + "; it will change next run");
            std::error_code ec;
            std::filesystem::remove(tmp, ec);
            return id;
        }
    }
    std::string result = id;
    // rename overwrites the garbled file, while link fails if the name already exists, so a first
    // run cannot overwrite an id another process has just stored. Either way the file appears
    // under its final name with its full contents.
    bool stored = replace ? ::rename(tmp.c_str(), file.c_str()) == 0 : ::link(tmp.c_str(), file.c_str()) == 0;
    if (!stored) {
        // EEXIST means the file appeared before our link, so its id wins if it is valid. errno is
        // tested before ReadIdentifier runs, as the file calls in there may change it.
        auto other = !replace && errno == EEXIST ? ReadIdentifier(file) : std::nullopt;
        if (other && IsIdentifier(*other))
            result = *other;
        else
            Log::Warning("Cannot write the device id to " + file.string() + "; it will change next run");
    }
    ::unlink(tmp.c_str());
    return result;
}

// Tries the PATH folders in order and returns the first match, or nullopt when PATH is unset or
// nothing fits.
std::optional<std::string> FindOnPath(std::string_view program) {
    const char* path = std::getenv("PATH");
    if (!path) return std::nullopt;
    std::string_view rest = path;
    while (!rest.empty()) {
        // For "/usr/bin:/bin" the first pass takes "/usr/bin" and leaves "/bin". With no colon
        // left, substr takes the whole remainder and the loop then ends.
        std::size_t colon = rest.find(':');
        std::string_view dir = rest.substr(0, colon);
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        // An empty entry means the current folder.
        std::filesystem::path candidate =
            std::filesystem::path(dir.empty() ? std::string_view(".") : dir) / program;
        struct stat st {};
        // The execute permission alone is not enough, because folders carry it too; hence the test
        // for a regular file. stat follows symbolic links, so a link to a program counts.
        if (::stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
            ::access(candidate.c_str(), X_OK) == 0)
            return candidate.string();
    }
    return std::nullopt;
}

// The middle child exits at once, so the opener is adopted by init and never left a zombie here.
bool Launch(const std::string& program, const std::string& url) {
    // The argument strings and array are built before the fork, so the child allocates no memory.
    // After a fork in a threaded process, another thread's lock on the heap could stay held
    // forever. The URL is passed as one argument with no shell, so characters such as & and ; keep
    // their plain meaning.
    std::string arg0 = program;
    std::string arg1 = url;
    char* argv[] = {arg0.data(), arg1.data(), nullptr};
    pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        ::setsid();
        pid_t grandchild = ::fork();
        if (grandchild == 0) {
            ::execvp(argv[0], argv);
            ::_exit(127);
        }
        ::_exit(grandchild < 0 ? 1 : 0);
    }
    int status = 0;
    // Reaps the middle child, which exits right after its own fork, so the wait is short and does
    // not last as long as the opener. A signal may interrupt waitpid, and without the retry that
    // child could be left a zombie.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return true;
}

}  // namespace

// The views point to string literals and stay valid for the whole run.
std::string_view LanguageName(SystemLanguage language) {
    // A switch, so that a new language without a name fails to compile.
    switch (language) {
        case SystemLanguage::Afrikaans:
            return "Afrikaans";
        case SystemLanguage::Arabic:
            return "Arabic";
        case SystemLanguage::Basque:
            return "Basque";
        case SystemLanguage::Belarusian:
            return "Belarusian";
        case SystemLanguage::Bulgarian:
            return "Bulgarian";
        case SystemLanguage::Catalan:
            return "Catalan";
        case SystemLanguage::Chinese:
            return "Chinese";
        case SystemLanguage::Czech:
            return "Czech";
        case SystemLanguage::Danish:
            return "Danish";
        case SystemLanguage::Dutch:
            return "Dutch";
        case SystemLanguage::English:
            return "English";
        case SystemLanguage::Estonian:
            return "Estonian";
        case SystemLanguage::Faroese:
            return "Faroese";
        case SystemLanguage::Finnish:
            return "Finnish";
        case SystemLanguage::French:
            return "French";
        case SystemLanguage::German:
            return "German";
        case SystemLanguage::Greek:
            return "Greek";
        case SystemLanguage::Hebrew:
            return "Hebrew";
        case SystemLanguage::Hungarian:
            return "Hungarian";
        case SystemLanguage::Icelandic:
            return "Icelandic";
        case SystemLanguage::Indonesian:
            return "Indonesian";
        case SystemLanguage::Italian:
            return "Italian";
        case SystemLanguage::Japanese:
            return "Japanese";
        case SystemLanguage::Korean:
            return "Korean";
        case SystemLanguage::Latvian:
            return "Latvian";
        case SystemLanguage::Lithuanian:
            return "Lithuanian";
        case SystemLanguage::Norwegian:
            return "Norwegian";
        case SystemLanguage::Polish:
            return "Polish";
        case SystemLanguage::Portuguese:
            return "Portuguese";
        case SystemLanguage::Romanian:
            return "Romanian";
        case SystemLanguage::Russian:
            return "Russian";
        case SystemLanguage::SerboCroatian:
            return "SerboCroatian";
        case SystemLanguage::Slovak:
            return "Slovak";
        case SystemLanguage::Slovenian:
            return "Slovenian";
        case SystemLanguage::Spanish:
            return "Spanish";
        case SystemLanguage::Swedish:
            return "Swedish";
        case SystemLanguage::Thai:
            return "Thai";
        case SystemLanguage::Turkish:
            return "Turkish";
        case SystemLanguage::Ukrainian:
            return "Ukrainian";
        case SystemLanguage::Vietnamese:
            return "Vietnamese";
        case SystemLanguage::ChineseSimplified:
            return "ChineseSimplified";
        case SystemLanguage::ChineseTraditional:
            return "ChineseTraditional";
        case SystemLanguage::Unknown:
            return "Unknown";
    }
    // Reached only by a value outside the enumerators, such as one cast from a bad integer.
    return "Unknown";
}

// Cuts the locale to its first list entry, then to the language part, and looks that up without
// regard to case. "fr_FR.UTF-8:en" becomes "fr_FR.UTF-8", then "fr", then French. A first entry
// that is not recognised gives Unknown; later entries are not tried.
SystemLanguage Device::LanguageFromLocale(std::string_view locale) {
    // A LANGUAGE list is in order of preference; the first entry decides.
    while (!locale.empty() && locale.front() == ':') locale.remove_prefix(1);
    locale = locale.substr(0, locale.find(':'));

    // When no separator is found, end is npos and the substr below keeps the whole entry, as for
    // plain "fr".
    std::size_t end = locale.find_first_of("_.@-");
    std::string code = Lower(locale.substr(0, end));
    if (code.empty()) return SystemLanguage::Unknown;

    if (code == "zh") {
        // The first subtag after the language: a region (CN, TW) or a script (Hans, Hant).
        std::string sub;
        // Only _ and - introduce a subtag; after a dot comes an encoding. So "zh_TW.UTF-8" gives
        // "tw" and Traditional, while "zh.UTF-8" leaves sub empty and falls to plain Chinese.
        if (end != std::string_view::npos && (locale[end] == '_' || locale[end] == '-')) {
            std::string_view rest = locale.substr(end + 1);
            sub = Lower(rest.substr(0, rest.find_first_of("_.@-")));
        }
        if (sub == "cn" || sub == "sg" || sub == "hans") return SystemLanguage::ChineseSimplified;
        if (sub == "tw" || sub == "hk" || sub == "mo" || sub == "hant")
            return SystemLanguage::ChineseTraditional;
        return SystemLanguage::Chinese;
    }
    for (const auto& entry : kLanguageCodes)
        if (entry.code == code) return entry.language;
    return SystemLanguage::Unknown;
}

// An override wins over the environment. The lock covers only that check and is released before
// the variables are read.
SystemLanguage Device::systemLanguage() {
    {
        auto& s = State();
        std::lock_guard lock(s.mutex);
        if (s.languageOverride) return *s.languageOverride;
    }
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // The first variable with a value settles the answer, even if its locale maps to Unknown.
        if (value && *value) return LanguageFromLocale(value);
    }
    return SystemLanguage::Unknown;
}

// Passing nullopt removes the override and brings the environment's language back.
void Device::SetSystemLanguageOverride(std::optional<SystemLanguage> language) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.languageOverride = language;
}

const std::vector<std::string>& Device::QualityNames() {
    static const std::vector<std::string> names = {"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
    return names;
}

int Device::GetQualityLevel() {
    return gQualityLevel.load();
}

// With six names the valid range is 0 to 5: a request for 9 stores 5, "Ultra", and -1 stores 0.
// Clamping comes first because the log line indexes the list with the result.
void Device::SetQualityLevel(int level) {
    int last = static_cast<int>(QualityNames().size()) - 1;
    int clamped = std::clamp(level, 0, last);
    gQualityLevel.store(clamped);
    Log::Info("Quality level " + std::to_string(clamped) + " (" + QualityNames()[clamped] + ")");
}

std::string Device::Version() {
    return NORVANE_VERSION;
}

std::filesystem::path Device::DataFolder() {
    return Paths::UserDataDir();
}

// Returns the cached id for the current data folder, or else reads, validates and if need be
// creates it.
std::string Device::DeviceUniqueIdentifier() {
    std::filesystem::path dir = Paths::UserDataDir();
    auto& s = State();
    // Held through the file work as well, so two threads cannot both make an id or write the same
    // temporary file, whose name differs only by process.
    std::lock_guard lock(s.mutex);
    if (auto it = s.ids.find(dir); it != s.ids.end()) return it->second;

    std::filesystem::path file = dir / "device-id";
    std::optional<std::string> existing = ReadIdentifier(file);
    std::string id;
    if (existing && IsIdentifier(*existing)) {
        id = *existing;
    } else {
        Log::Info(existing ? "Device id in " + file.string() + " is garbled; making a new one"
                           : "No device id in " + file.string() + "; making a new one");
        // A file that exists but is garbled must be replaced, whereas a missing one must be
        // created without overwriting. Use the returned id, as it may be another process's and not
        // the one just made.
        id = StoreIdentifier(file, NewIdentifier(), existing.has_value());
    }
    // Cached even if saving failed, so the id stays the same until the cache is reset.
    s.ids[dir] = id;
    return id;
}

void Device::ResetIdentifierCache() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.ids.clear();
}

void Device::Vibrate() {
    Log::Info("Vibrate");
}

bool Device::OpenURL(std::string_view url) {
    // Control characters never belong in a URL, and logging them raw could forge log lines.
    bool control = std::any_of(url.begin(), url.end(), [](char c) {
        // Where char is signed, bytes from 0x80 up are negative and would pass as below 0x20. The
        // cast keeps UTF-8 bytes from being refused.
        auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7f;
    });
    if (control) {
        Log::Warning("OpenURL refused a URL with control characters");
        return false;
    }
    std::string head = Lower(url.substr(0, 8));
    bool allowed = head.starts_with("http://") || head.starts_with("https://") || head.starts_with("mailto:");
    if (!allowed) {
        Log::Warning("OpenURL refused " + std::string(url) + ": only http, https and mailto are opened");
        return false;
    }

    // Copied under the lock and called after it is released, so a handler may itself call OpenURL
    // or SetOpenUrlHandler without deadlock.
    std::function<void(std::string_view)> handler;
    {
        auto& s = State();
        std::lock_guard lock(s.mutex);
        handler = s.urlHandler;
    }
    if (handler) {
        handler(url);
        return true;
    }

    std::optional<std::string> opener = FindOnPath("xdg-open");
    if (!opener) {
        Log::Info("No xdg-open to open " + std::string(url));
        // With no opener installed the URL is only logged, and the call still returns true.
        return true;
    }
    if (!Launch(*opener, std::string(url))) {
        Log::Error("Cannot start xdg-open for " + std::string(url));
        return false;
    }
    return true;
}

void Device::SetOpenUrlHandler(std::function<void(std::string_view)> handler) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.urlHandler = std::move(handler);
}

// Only raises a flag; nothing stops until some code polls QuitRequested and acts on it. The flag
// stays up until ClearQuit.
void Device::Quit() {
    gQuitRequested.store(true);
}
bool Device::QuitRequested() {
    return gQuitRequested.load();
}
void Device::ClearQuit() {
    gQuitRequested.store(false);
}

}  // namespace engine
