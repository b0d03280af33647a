#include "platform/services/GameServices.h"

#include <map>
#include <string>

namespace engine {

bool GameServices::IsAuthenticated() {
    return authenticated_;
}

void GameServices::SignInLocal() {
    authenticated_ = true;
}

void GameServices::SignOutLocal() {
    authenticated_ = false;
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

std::map<std::string, double, std::less<>>& Progress() {
    static std::map<std::string, double, std::less<>> progress;
    return progress;
}

}  // namespace

int GameServices::GetAchievementStepCount(std::string_view id) {
    const auto it = StepCounts().find(id);
    return it == StepCounts().end() ? -1 : it->second;
}

bool GameServices::ReportProgress(std::string_view id, double percent) {
    if (!authenticated_) return false;
    Progress()[std::string(id)] = percent;
    return true;
}

double GameServices::GetProgress(std::string_view id) {
    const auto it = Progress().find(id);
    return it == Progress().end() ? 0.0 : it->second;
}

void GameServices::ResetProgress() {
    Progress().clear();
}

}  // namespace engine
