#include "platform/Paths.h"

#include <cstdlib>
#include <mutex>
#include <string>
#include <system_error>

#include "platform/Log.h"

namespace engine {
namespace {

struct PathsState {
    std::mutex mutex;
    std::filesystem::path explicitDir;
    std::filesystem::path ensuredDir;
};

PathsState& State() {
    static PathsState state;
    return state;
}

// Empty variables count as unset, as the XDG rules ask.
const char* Env(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

std::filesystem::path ResolveUserDataDir(const std::filesystem::path& explicitDir) {
    if (!explicitDir.empty()) return explicitDir;
    if (const char* dir = Env("NORVANE_DATA_DIR")) return dir;
    // A relative XDG_DATA_HOME is invalid and must be ignored.
    if (const char* xdg = Env("XDG_DATA_HOME"); xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "norvane";
    if (const char* home = Env("HOME")) return std::filesystem::path(home) / ".local" / "share" / "norvane";
    return "norvane-data";
}

}  // namespace

std::filesystem::path Paths::AssetDir() {
    if (const char* dir = Env("NORVANE_ASSETS")) return dir;
    return NORVANE_ASSET_DIR;
}

std::filesystem::path Paths::UserDataDir() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::filesystem::path dir = ResolveUserDataDir(s.explicitDir);
    // Try each folder once so that an unwritable one logs one line, not one per call.
    if (dir != s.ensuredDir) {
        s.ensuredDir = dir;
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        if (ec) Log::Error("Cannot create the user data folder " + dir.string() + ": " + ec.message());
    }
    return dir;
}

void Paths::SetUserDataDir(const std::filesystem::path& path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.explicitDir = path;
}

}  // namespace engine
