// Points the user data folder (and so the default preference store) at a folder of its own while a test runs.
#pragma once

#include <filesystem>

#include "platform/Paths.h"
#include "platform/PrefStore.h"
#include "support/TestAssets.h"

namespace testing_support {

class ScopedUserData {
  public:
    // A fresh, empty folder.
    ScopedUserData() : path_(owned_.path()) { Enter(); }
    // An existing folder, such as one a child process has written.
    explicit ScopedUserData(const std::filesystem::path& dir) : path_(dir) { Enter(); }
    ~ScopedUserData() {
        engine::PrefStore::ResetDefault();
        engine::Paths::SetUserDataDir(previous_);
    }
    ScopedUserData(const ScopedUserData&) = delete;
    ScopedUserData& operator=(const ScopedUserData&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Closes the store (saving it) so the next use reads the file again, as a new run would.
    void Reopen() const { engine::PrefStore::ResetDefault(); }

  private:
    void Enter() {
        previous_ = engine::Paths::UserDataDir();
        engine::PrefStore::ResetDefault();
        engine::Paths::SetUserDataDir(path_);
    }

    TempDir owned_;
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

}  // namespace testing_support
