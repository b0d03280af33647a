// Data assets by resource path (JSON under the asset folder), loaded once and cached.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class Assets {
public:
    // "DB_Vyrn/SettingDB" -> <assets>/DB_Vyrn/SettingDB.json; null (and one log line) when missing or malformed.
    static const nlohmann::json* Json(std::string_view resourcePath);
    static const nlohmann::json* Template(std::string_view templatePath);
    // As Json, but the reason for a failure goes to `error` instead of the log.
    static const nlohmann::json* Load(std::string_view resourcePath, std::string& error);
    static bool Exists(std::string_view resourcePath);
    static std::filesystem::path FileOf(std::string_view resourcePath);
    // Reads a JSON file without caching; the error text is empty on success.
    static bool ReadFile(const std::filesystem::path& file, nlohmann::json& out, std::string& error);
    static void ClearCache();
};

}  // namespace engine
