// What the game may ask of the machine it runs on: language, quality level, identity, URLs, quitting.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Unknown
};

// "English", "ChineseSimplified", ...: the enumerator's own name.
std::string_view LanguageName(SystemLanguage language);

class Device {
  public:
    // "fr_FR.UTF-8", "zh_Hant", "C", "fr:en" (first entry of a list) and the like.
    static SystemLanguage LanguageFromLocale(std::string_view locale);
    // From the first of LANGUAGE, LC_ALL, LC_MESSAGES, LANG that is set and not empty.
    static SystemLanguage systemLanguage();
    static void SetSystemLanguageOverride(std::optional<SystemLanguage> language);

    static const std::vector<std::string>& QualityNames();
    static int GetQualityLevel();
    // Clamped to the indices of QualityNames().
    static void SetQualityLevel(int level);

    static std::string Version();
    static std::filesystem::path DataFolder();

    // 32 hex digits made once and kept in the data folder, so later runs get the same.
    static std::string DeviceUniqueIdentifier();
    // Forgets the identifiers read so far; the next call reads the file again.
    static void ResetIdentifierCache();

    static void Vibrate();

    // Opens http, https and mailto URLs in the desktop's handler; refuses every other kind.
    static bool OpenURL(std::string_view url);
    // While set, accepted URLs go to the handler instead of a new process; an empty one clears it.
    static void SetOpenUrlHandler(std::function<void(std::string_view)> handler);

    static void Quit();
    static bool QuitRequested();
    static void ClearQuit();
};

}  // namespace engine
