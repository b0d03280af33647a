// Where the game reads its data files and where it keeps the player's own files.
#pragma once

#include <filesystem>

namespace engine {

class Paths {
  public:
    // NORVANE_ASSETS if set, else the folder the build was configured with.
    static std::filesystem::path AssetDir();

    // The explicit folder if one was set, else NORVANE_DATA_DIR, $XDG_DATA_HOME/norvane,
    // $HOME/.local/share/norvane, ./norvane-data. Created on first use.
    static std::filesystem::path UserDataDir();

    // An empty path drops the explicit folder and goes back to the environment.
    static void SetUserDataDir(const std::filesystem::path& path);
};

}  // namespace engine
