/*
 * Loads fog and ambient light from a scene's JSON into static fields shared by the whole process.
 * Defaults are restored first, then each reader overwrites its field only if the key is present
 * and has the right kind. One bad value therefore costs a warning and leaves the other settings
 * working.
 */
#include "platform/RenderSettings.h"

#include <algorithm>
#include <string>

#include "platform/Log.h"

namespace engine {
namespace {
void Skip(const char* key, const char* expected) {
    Log::Warning(std::string("Scene setting '") + key + "' ignored: expected " + expected);
}

void ReadBool(const nlohmann::json& s, const char* key, bool& out) {
    // Indexing a const json object with a missing key is undefined, so presence is checked first;
    // absence is normal and gives no warning.
    if (!s.contains(key)) return;
    if (s[key].is_boolean())
        out = s[key].get<bool>();
    else
        Skip(key, "a boolean");
}

void ReadFloat(const nlohmann::json& s, const char* key, float& out) {
    if (!s.contains(key)) return;
    if (s[key].is_number())
        out = s[key].get<float>();
    else
        Skip(key, "a number");
}

// Takes a hex string or an array of three or four numbers; [1, 0.5, 0] gets alpha 1. A string that
// does not parse falls through to the same warning as a wrong kind.
void ReadColor(const nlohmann::json& s, const char* key, Color& out) {
    if (!s.contains(key)) return;
    const auto& v = s[key];
    if (v.is_string()) {
        if (auto c = Color::FromHex(v.get<std::string>())) {
            out = *c;
            return;
        }
    } else if (v.is_array() && (v.size() == 3 || v.size() == 4) &&
               std::all_of(v.begin(), v.end(), [](const nlohmann::json& e) { return e.is_number(); })) {
        out = Color(v[0].get<float>(), v[1].get<float>(), v[2].get<float>(),
                    v.size() == 4 ? v[3].get<float>() : 1.0f);
        return;
    }
    Skip(key, "a colour");
}
}  // namespace

void RenderSettings::Reset() {
    fog = false;
    fogColor = Color(0.5f, 0.5f, 0.5f, 1.0f);
    fogMode = FogMode::ExponentialSquared;
    fogDensity = 0.01f;
    fogStartDistance = 0.0f;
    fogEndDistance = 300.0f;
    ambientLight = Color(0.2f, 0.2f, 0.2f, 1.0f);
}

void RenderSettings::ApplySceneSettings(const nlohmann::json& settings) {
    // Runs before the object check so that a scene without settings does not inherit the previous
    // scene's fog.
    Reset();
    if (!settings.is_object()) return;
    ReadBool(settings, "fog", fog);
    ReadColor(settings, "fogColor", fogColor);
    ReadFloat(settings, "fogDensity", fogDensity);
    ReadFloat(settings, "fogStart", fogStartDistance);
    ReadFloat(settings, "fogEnd", fogEndDistance);
    ReadColor(settings, "ambientLight", ambientLight);
    if (settings.contains("fogMode")) {
        const auto& m = settings["fogMode"];
        // A mode that is not a string matches none of the names and so reaches the warning,
        // keeping the default.
        const std::string mode = m.is_string() ? m.get<std::string>() : std::string();
        if (mode == "Linear")
            fogMode = FogMode::Linear;
        else if (mode == "Exponential")
            fogMode = FogMode::Exponential;
        else if (mode == "ExponentialSquared")
            fogMode = FogMode::ExponentialSquared;
        else
            Skip("fogMode", "Linear, Exponential or ExponentialSquared");
    }
}

}  // namespace engine
