#include "platform/services/GameServices.h"

#include <filesystem>
#include <memory>
#include <string>

#include "platform/Paths.h"
#include "platform/PrefStore.h"

namespace engine {

namespace {

// The local profile's file, reopened when the user-data folder changes.
PrefStore& Profile() {
    static std::unique_ptr<PrefStore> store;
    static std::filesystem::path openedAt;
    const std::filesystem::path path = Paths::UserDataDir() / "local_game_services.db";
    if (!store || openedAt != path) {
        store = std::make_unique<PrefStore>();
        store->Open(path);
        openedAt = path;
    }
    return *store;
}

std::string UnlockedKey(std::string_view id) {
    return "unlocked:" + std::string(id);
}

std::string StepsKey(std::string_view id) {
    return "steps:" + std::string(id);
}

}  // namespace

bool GameServices::IsAuthenticated() {
    return authenticated_;
}

void GameServices::SignInLocal() {
    authenticated_ = true;
}

void GameServices::SignOutLocal() {
    authenticated_ = false;
}

bool GameServices::ReportAchievement(std::string_view id) {
    if (!authenticated_) return false;
    PrefStore& p = Profile();
    p.SetInt(UnlockedKey(id), 1);
    p.Save();
    return true;
}

bool GameServices::IsAchievementUnlocked(std::string_view id) {
    return Profile().GetInt(UnlockedKey(id), 0) == 1;
}

bool GameServices::IncrementAchievement(std::string_view id, int steps) {
    if (!authenticated_) return false;
    PrefStore& p = Profile();
    p.SetInt(StepsKey(id), p.GetInt(StepsKey(id), 0) + steps);
    p.Save();
    return true;
}

int GameServices::GetAchievementSteps(std::string_view id) {
    return Profile().GetInt(StepsKey(id), 0);
}

}  // namespace engine
