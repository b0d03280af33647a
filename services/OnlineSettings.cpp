/*
 * Builds the online settings in layers and keeps one process-wide copy that the rest of the game
 * reads through Current(). A layer is a JSON object whose keys are looked up in a table; the
 * table's function checks a value before it writes the field, so a bad value leaves the one from
 * the layer below. Read works on a local object, and Load then replaces the shared copy and passes
 * the game-services switch to the platform. SetNewsService writes straight into the shared copy,
 * so it has to run after Load or its address is lost.
 */
#include "services/OnlineSettings.h"

#include <cmath>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/services/GameServices.h"

namespace norvane {
namespace {

// Current() hands out a reference to this object, so Load, Set and SetNewsService change what a
// holder of that reference sees. It has no lock of its own.
OnlineSettings g_current;

// Longest time-out a setting may ask for; a larger one would keep a quit waiting for minutes.
constexpr double kMaxTimeout = 300.0;

// Ties a JSON key to the function that checks its value and stores it.
struct Entry {
    const char* name;
    // False when the value does not fit; the setting is then left as it was.
    std::function<bool(const nlohmann::json&, OnlineSettings&)> apply;
};

// An entry holding an http or https address.
std::function<bool(const nlohmann::json&, OnlineSettings&)> Address(std::string OnlineSettings::*field) {
    // The member pointer is captured by value, so the returned function stays valid after Address
    // has returned and one checker serves every address setting.
    return [field](const nlohmann::json& v, OnlineSettings& s) {
        if (!v.is_string()) return false;
        auto a = OnlineSettings::NormaliseAddress(v.get<std::string>());
        if (!a) return false;
        s.*field = *a;
        return true;
    };
}

// Built on the first call and reused by later ones. A new setting needs a row here as well as a
// field, or its key is reported as unknown.
const std::vector<Entry>& Entries() {
    static const std::vector<Entry> entries = {
        {"web_service", Address(&OnlineSettings::web_service)},
        {"request_timeout_seconds",
         [](const nlohmann::json& v, OnlineSettings& s) {
             // Whole and fractional numbers both pass, so 15 and 15.5 are fine, but a quoted "15"
             // is not.
             if (!v.is_number()) return false;
             const double t = v.get<double>();
             // The upper limit is inclusive: 300 is taken, 300.5 is refused. Zero is refused too.
             if (!std::isfinite(t) || t <= 0 || t > kMaxTimeout) return false;
             s.request_timeout_seconds = t;
             return true;
         }},
        {"game_services",
         [](const nlohmann::json& v, OnlineSettings& s) {
             if (!v.is_boolean()) return false;
             s.game_services = v.get<bool>();
             return true;
         }},
        {"season_checksum_suffix",
         [](const nlohmann::json& v, OnlineSettings& s) {
             if (!v.is_string()) return false;
             const std::string t = v.get<std::string>();
             // Exactly 29 characters, each a digit or a capital A to F; a single lower-case "a"
             // refuses the whole value.
             if (t.size() != 29) return false;
             for (char c : t)
                 if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
             s.season_checksum_suffix = t;
             return true;
         }},
        {"store_page", Address(&OnlineSettings::store_page)},
        {"publisher_page", Address(&OnlineSettings::publisher_page)},
        {"facebook_app_id",
         [](const nlohmann::json& v, OnlineSettings& s) {
             if (!v.is_string()) return false;
             const std::string t = v.get<std::string>();
             // Kept as text of 1 to 20 digits, so leading zeros survive and no integer range
             // limits it.
             if (t.empty() || t.size() > 20 || t.find_first_not_of("0123456789") != std::string::npos) return false;
             s.facebook_app_id = t;
             return true;
         }},
        {"facebook_home_page", Address(&OnlineSettings::facebook_home_page)},
        {"twitter_share_page", Address(&OnlineSettings::twitter_share_page)},
        {"facebook_share_page", Address(&OnlineSettings::facebook_share_page)},
        {"news_service", Address(&OnlineSettings::news_service)},
        {"news_app_id",
         [](const nlohmann::json& v, OnlineSettings& s) {
             if (!v.is_string() || v.get<std::string>().empty() || v.get<std::string>().size() > 64) return false;
             s.news_app_id = v.get<std::string>();
             return true;
         }},
        {"news_scenes",
         [](const nlohmann::json& v, OnlineSettings& s) {
             if (!v.is_array()) return false;
             // Collected aside first, so one bad element refuses the whole list and leaves the
             // earlier one whole. An empty array is accepted and leaves no scene in the list.
             std::vector<std::string> scenes;
             for (const auto& e : v) {
                 if (!e.is_string() || e.get<std::string>().empty()) return false;
                 scenes.push_back(e.get<std::string>());
             }
             s.news_scenes = std::move(scenes);
             return true;
         }},
    };
    return entries;
}

// One layer: a missing file is no error; anything else that is not an object of known entries is warned of.
void ApplyFile(const std::filesystem::path& file, OnlineSettings& s) {
    // With an error code the check does not throw; a path that cannot be examined counts as
    // missing.
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return;
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // The last argument turns a syntax error into a discarded value instead of an exception, which
    // the next test picks up. An empty file ends up there as well.
    const nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
    // The stream test catches a file that exists but could not be opened.
    if (!in || doc.is_discarded() || !doc.is_object()) {
        engine::Log::Warning("Online settings: " + file.string() +
                             " is not a JSON object of settings; its entries are not used");
        return;
    }
    // Gathers key names only, because one of the values is a secret that must stay out of the log.
    std::string overridden;
    for (const auto& [key, value] : doc.items()) {
        const Entry* entry = nullptr;
        for (const Entry& e : Entries())
            if (key == e.name) entry = &e;
        if (!entry) {
            engine::Log::Warning("Online settings: " + file.string() + ": unknown entry \"" + key +
                                 "\" is ignored");
            continue;
        }
        // A refused entry does not stop the loop, so the other entries of the same file still
        // apply.
        if (!entry->apply(value, s)) {
            engine::Log::Warning("Online settings: " + file.string() + ": entry \"" + key +
                                 "\" is malformed; the earlier value is kept");
            continue;
        }
        overridden += (overridden.empty() ? "" : ", ") + key;
    }
    if (!overridden.empty()) engine::Log::Info("Online settings: " + file.string() + " sets " + overridden);
}

}  // namespace

const OnlineSettings& OnlineSettings::Current() { return g_current; }

void OnlineSettings::Set(const OnlineSettings& settings) { g_current = settings; }

std::optional<std::string> OnlineSettings::NormaliseAddress(std::string_view address) {
    std::string a(address);
    std::size_t scheme = 0;
    if (a.rfind("http://", 0) == 0)
        scheme = 7;
    else if (a.rfind("https://", 0) == 0)
        scheme = 8;
    else
        return std::nullopt;
    while (a.size() > scheme && a.back() == '/') a.pop_back();
    if (a.size() == scheme) return std::nullopt;
    // "?" and "#" are refused because callers append their own query to the address. The unsigned
    // cast keeps bytes from 0x80 up from counting as negative, so they pass the control character
    // test.
    for (char c : a)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f || c == '?' || c == '#') return std::nullopt;
    return a;
}

// The order of the calls is the precedence, the last one winning. With 20 seconds in the shipped
// file and 30 in the user file the result is 30; with 500 in the user file it stays 20, since 500
// is refused.
OnlineSettings OnlineSettings::Read(const std::filesystem::path& shippedFile, const std::filesystem::path& userFile,
                                    const std::optional<std::string>& webServiceFlag) {
    OnlineSettings s;
    ApplyFile(shippedFile, s);
    ApplyFile(userFile, s);
    if (webServiceFlag) {
        if (auto a = NormaliseAddress(*webServiceFlag)) {
            s.web_service = *a;
            engine::Log::Info("Online settings: --web-service sets web_service");
        } else {
            engine::Log::Warning("Online settings: --web-service is not an http or https address; ignored");
        }
    }
    return s;
}

void OnlineSettings::SetNewsService(const std::string& address) {
    if (auto a = NormaliseAddress(address)) {
        g_current.news_service = *a;
        engine::Log::Info("Online settings: --news-service sets news_service");
    } else {
        engine::Log::Warning("Online settings: --news-service is not an http or https address; ignored");
    }
}

void OnlineSettings::Load(const std::optional<std::string>& webServiceFlag) {
    g_current = Read(engine::Paths::AssetDir() / "settings" / "online.json",
                     engine::Paths::UserDataDir() / "online.json", webServiceFlag);
    // Only Load passes this switch on; Set changes the stored value without telling the platform.
    engine::GameServices::SetAvailable(g_current.game_services);
}

}  // namespace norvane
