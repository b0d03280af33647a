/*
 * Maps resource paths to JSON files and keeps each parsed document in a process-wide map. Json and
 * Template go through Load, which looks in the map, checks the path, reads the file and stores the
 * result. The returned pointers belong to the map and stay valid until ClearCache. Failures are
 * not stored, so the next request tries the file again.
 */
#include "platform/Assets.h"

#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/TemplatePrototype.h"

namespace engine {
namespace {
std::map<std::string, std::unique_ptr<nlohmann::json>, std::less<>>& cache() {
    static std::map<std::string, std::unique_ptr<nlohmann::json>, std::less<>> c;
    return c;
}

// Resource paths stay inside the asset folder.
bool SafePath(std::string_view p) {
    // Refuses an empty path, a leading slash and any backslash, so '/' is the only separator the
    // loop has to split on.
    if (p.empty() || p.front() == '/' || p.find('\\') != std::string_view::npos) return false;
    std::size_t start = 0;
    // The bound includes p.size() so that a trailing slash is seen as an empty last part: "a/" has
    // length 2, and the second pass starts at 2 and refuses it.
    while (start <= p.size()) {
        auto end = p.find('/', start);
        std::string_view part = p.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (part == ".." || part.empty()) return false;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return true;
}
}  // namespace

std::filesystem::path Assets::FileOf(std::string_view resourcePath) {
    return Paths::AssetDir() / (std::string(resourcePath) + ".json");
}

bool Assets::ReadFile(const std::filesystem::path& file, nlohmann::json& out, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot open file";
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    // The last argument turns parse exceptions off; bad input gives a discarded value instead,
    // which has then already replaced `out`.
    out = nlohmann::json::parse(ss.str(), nullptr, false);
    if (out.is_discarded()) {
        error = "not valid JSON";
        return false;
    }
    return true;
}

bool Assets::Exists(std::string_view resourcePath) {
    if (!SafePath(resourcePath)) return false;
    // A cached document counts as existing even if its file has since gone. Otherwise only the
    // file's presence is tested, not whether it parses.
    if (cache().count(resourcePath)) return true;
    std::error_code ec;
    return std::filesystem::is_regular_file(FileOf(resourcePath), ec);
}

const nlohmann::json* Assets::Load(std::string_view resourcePath, std::string& error) {
    auto& c = cache();
    // Looking up before the path check is enough, because only accepted paths are ever stored.
    if (auto it = c.find(resourcePath); it != c.end()) return it->second.get();
    if (!SafePath(resourcePath)) {
        error = "resource path refused";
        return nullptr;
    }
    auto doc = std::make_unique<nlohmann::json>();
    if (!ReadFile(FileOf(resourcePath), *doc, error)) return nullptr;
    return c.emplace(std::string(resourcePath), std::move(doc)).first->second.get();
}

const nlohmann::json* Assets::Json(std::string_view resourcePath) {
    std::string error;
    const nlohmann::json* doc = Load(resourcePath, error);
    if (!doc)
        Log::Error("Asset '" + std::string(resourcePath) + "' failed to load: " + FileOf(resourcePath).string() +
                   ": " + error);
    return doc;
}

const nlohmann::json* Assets::Template(std::string_view templatePath) {
    return Json("templates/" + std::string(templatePath));
}

void Assets::ClearCache() {
    cache().clear();
    // Prototypes were built from the files just forgotten.
    TemplatePrototype::Clear();
}

}  // namespace engine
