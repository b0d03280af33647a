// Test entry point: every test process gets its own empty user data folder, never the player's, and no
// web service but those its tests start.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/Paths.h"
#include "platform/PrefStore.h"
#include "services/OnlineSettings.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    std::string pattern = (std::filesystem::temp_directory_path() / "norvane-tests-XXXXXX").string();
    const bool made = mkdtemp(pattern.data()) != nullptr;
    if (made) {
        setenv("NORVANE_DATA_DIR", pattern.c_str(), 1);
        engine::Paths::SetUserDataDir(pattern);
    }
    // Never the player's own service on the shipped port: a closed one, unless a test starts its own.
    norvane::OnlineSettings online;
    online.web_service = "http://127.0.0.1:1";
    norvane::OnlineSettings::Set(online);
    const int rc = RUN_ALL_TESTS();
    // Close the store while its folder still exists; a save at exit would find it gone.
    engine::PrefStore::ResetDefault();
    if (made) {
        std::error_code ec;
        std::filesystem::remove_all(pattern, ec);
    }
    return rc;
}
