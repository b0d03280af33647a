// A test's own asset folder: the game's asset folders linked in, all but the scenes, which the test lays out.
#pragma once

#include <filesystem>

#include "platform/Paths.h"

namespace testing_support {

inline void LinkGameAssetsButScenes(const std::filesystem::path& dir) {
    namespace fs = std::filesystem;
    for (const fs::directory_entry& e : fs::directory_iterator(engine::Paths::AssetDir()))
        if (e.path().filename() != "scenes") fs::create_directory_symlink(e.path(), dir / e.path().filename());
}

}  // namespace testing_support
