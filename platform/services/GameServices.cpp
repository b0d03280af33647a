#include "platform/services/GameServices.h"

#include <filesystem>
#include <map>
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

namespace {

// The local profile's incremental achievements and their steps, as a store would configure them.
const std::map<std::string, int, std::less<>>& StepCounts() {
    static const std::map<std::string, int, std::less<>> steps = {
        {"NORVANE_ACHIEVEMENT_18", 50},   {"NORVANE_ACHIEVEMENT_19", 250}, {"NORVANE_ACHIEVEMENT_20", 1000},
        {"NORVANE_ACHIEVEMENT_54", 5000}, {"NORVANE_ACHIEVEMENT_24", 100}, {"NORVANE_ACHIEVEMENT_25", 1000},
        {"NORVANE_ACHIEVEMENT_27", 10},   {"NORVANE_ACHIEVEMENT_28", 100}, {"NORVANE_ACHIEVEMENT_32", 25},
        {"NORVANE_ACHIEVEMENT_33", 10},
    };
    return steps;
}

std::string ProgressKey(std::string_view id) {
    return "progress:" + std::string(id);
}

}  // namespace

int GameServices::GetAchievementStepCount(std::string_view id) {
    const auto it = StepCounts().find(id);
    return it == StepCounts().end() ? -1 : it->second;
}

bool GameServices::ReportProgress(std::string_view id, double percent) {
    if (!authenticated_) return false;
    PrefStore& p = Profile();
    p.SetFloat(ProgressKey(id), static_cast<float>(percent));
    p.Save();
    return true;
}

double GameServices::GetProgress(std::string_view id) {
    return Profile().GetFloat(ProgressKey(id), 0.0f);
}

}  // namespace engine
