// Points the asset folder at a test folder while a test runs, and a fresh user data folder.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/Assets.h"
#include "platform/Paths.h"

namespace testing_support {

inline std::filesystem::path EngineTestData() { return NORVANE_TEST_DATA_DIR; }

// Links every entry of the asset folder `from` into `dir` but its scenes, which the test lays out.
inline void LinkAssetsWithoutScenes(const std::filesystem::path& dir,
                                    const std::filesystem::path& from = engine::Paths::AssetDir()) {
    namespace fs = std::filesystem;
    for (const fs::directory_entry& e : fs::directory_iterator(from))
        if (e.path().filename() != "scenes") fs::create_directory_symlink(e.path(), dir / e.path().filename());
}

// The same, and gives `dir` an empty scenes folder of its own, which it returns: the test chooses the scenes.
inline std::filesystem::path LinkAssetsButScenes(const std::filesystem::path& dir,
                                                 const std::filesystem::path& from = engine::Paths::AssetDir()) {
    LinkAssetsWithoutScenes(dir, from);
    std::filesystem::create_directory(dir / "scenes");
    return dir / "scenes";
}

class ScopedAssetDir {
public:
    explicit ScopedAssetDir(const std::filesystem::path& dir) {
        if (const char* old = std::getenv("NORVANE_ASSETS")) previous_ = old;
        setenv("NORVANE_ASSETS", dir.c_str(), 1);
        engine::Assets::ClearCache();
    }
    ~ScopedAssetDir() {
        if (previous_.empty())
            unsetenv("NORVANE_ASSETS");
        else
            setenv("NORVANE_ASSETS", previous_.c_str(), 1);
        engine::Assets::ClearCache();
    }

private:
    std::string previous_;
};

// A fresh folder under the system temp folder, removed with the object.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "norvane-test-XXXXXX").string();
        path_ = mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
    }
    ~TempDir() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace testing_support
