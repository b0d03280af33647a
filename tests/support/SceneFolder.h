// The game's data folder as the asset folder, with some scenes taken away and stand-ins for scenes that are
// not yet made, for as long as the object lives: entries that lead to a scene can be seen with and without
// it.
#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "support/TestAssets.h"

namespace testing_support {

class ScopedSceneFolder {
  public:
    ScopedSceneFolder(const std::vector<std::string>& absent, const std::vector<std::string>& present) {
        namespace fs = std::filesystem;
        const fs::path data = NORVANE_ASSET_DIR;
        const fs::path scenes = LinkAssetsButScenes(dir_.path(), data);
        for (const fs::directory_entry& e : fs::directory_iterator(data / "scenes")) {
            const std::string name = e.path().stem().string();
            bool gone = false;
            for (const std::string& a : absent) gone = gone || a == name;
            if (!gone) fs::create_symlink(e.path(), scenes / e.path().filename());
        }
        for (const std::string& p : present)
            if (!fs::exists(scenes / (p + ".json")))
                std::ofstream(scenes / (p + ".json")) << "{\"objects\": []}\n";
        assets_.emplace(dir_.path());
    }

  private:
    TempDir dir_;
    std::optional<ScopedAssetDir> assets_;
};

}  // namespace testing_support
