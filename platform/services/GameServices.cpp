/*
 * Keeps a player profile, achievement unlocks, step counts and progress in a key-value file, and
 * answers callers either directly or through MainThreadQueue. Whether the player is signed in
 * lives in memory alone, so each run starts signed out, while the profile data stays on disk.
 * Writes of achievement data are refused while signed out, but reads work at any time. The calls
 * with a completion do their profile work at once and post just the outcome.
 */
#include "platform/services/GameServices.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <variant>

#include "platform/Engine.h"
#include "platform/MainThreadQueue.h"
#include "platform/Scene.h"
#include "platform/services/AchievementsOverlay.h"
#include "platform/Paths.h"
#include "platform/PrefStore.h"

namespace engine {

namespace {

// The local profile's file, reopened when the user-data folder changes.
PrefStore& Profile() {
    static std::unique_ptr<PrefStore> store;
    static std::filesystem::path openedAt;
    const std::filesystem::path path = Paths::UserDataDir() / "local_game_services.db";
    // Comparing paths at each call lets a changed user-data folder take effect without a restart.
    // A failed Open is not reported here; EnsureProfile finds it through IsOpen.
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

bool g_available = true;
constexpr const char* kIdKey = "profile:id";
constexpr const char* kNameKey = "profile:name";
constexpr const char* kAliasKey = "profile:alias";

std::string NewPlayerId() {
    std::random_device rd;
    std::string id;
    static const char* hex = "0123456789abcdef";
    // 16 divides the generator's range evenly, so no digit is favoured.
    for (int i = 0; i < 32; ++i) id += hex[rd() % 16];
    return id;
}

// Makes the profile's identity once; false when the file cannot be opened or written.
bool EnsureProfile() {
    PrefStore& p = Profile();
    if (!p.IsOpen()) return false;
    // A stored id marks the profile as made, so a name or alias set later is not overwritten.
    if (!p.GetString(kIdKey).empty()) return true;
    const std::string id = NewPlayerId();
    p.SetString(kIdKey, id);
    p.SetString(kNameKey, "");
    // The alias takes the first four digits of the id: an id starting with 3fa9 gives
    // "Commander-3fa9".
    p.SetString(kAliasKey, "Commander-" + id.substr(0, 4));
    return p.Save();
}

std::string PrintDouble(double v) {
    char buf[40];
    // 17 significant digits are enough to read the same double back: 0.1 is written as
    // 0.10000000000000001. The longest such text is well under 40 characters.
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}
}  // namespace

bool GameServices::IsAvailable() { return g_available; }

void GameServices::SetAvailable(bool available) { g_available = available; }

GameServices::LocalPlayer GameServices::Local() {
    LocalPlayer lp;
    lp.authenticated = authenticated_;
    // Without a usable profile the id, name and alias stay empty, but the sign-in state and the
    // description are still filled in.
    if (EnsureProfile()) {
        PrefStore& p = Profile();
        lp.id = p.GetString(kIdKey);
        lp.name = p.GetString(kNameKey);
        lp.alias = p.GetString(kAliasKey);
    }
    lp.description = "LocalPlayer id=" + lp.id + " name=" + lp.name + " alias=" + lp.alias +
                     (lp.authenticated ? " signed in" : " signed out");
    return lp;
}

void GameServices::SetProfileName(std::string_view name, std::string_view alias) {
    if (!EnsureProfile()) return;
    PrefStore& p = Profile();
    p.SetString(kNameKey, name);
    p.SetString(kAliasKey, alias);
    p.Save();
}

void GameServices::Authenticate(Completion done) {
    // The profile is checked now; its outcome reaches the caller on the next frame.
    const bool ok = g_available && EnsureProfile() && [] {
        PrefStore& p = Profile();
        p.SetString("profile:last_sign_in", "1");
        return p.Save();
    }();
    const std::string error = !g_available ? "Game services are not available"
                              : ok         ? ""
                                           : "The local profile " + (Paths::UserDataDir() / "local_game_services.db").string() +
                                         " cannot be opened or written";
    MainThreadQueue::Post([done = std::move(done), ok, error] {
        // Set just before the completion, so the callback already sees the player signed in. A
        // failed attempt does not sign out a player who was signed in before.
        if (ok) authenticated_ = true;
        if (done) done(ok, error);
    });
}

void GameServices::SignOut(Completion done) {
    MainThreadQueue::Post([done = std::move(done)] {
        // The player counts as signed in until the queue runs this; SignOutLocal takes effect at
        // once.
        authenticated_ = false;
        if (done) done(true, "");
    });
}

void GameServices::LoadFriends(std::function<void(const std::vector<std::string>&)> done) {
    MainThreadQueue::Post([done = std::move(done)] {
        // There are no friends in a local profile, so the caller gets an empty list.
        if (done) done({});
    });
}

std::vector<std::string> GameServices::AchievementIds() {
    std::vector<std::string> ids;
    // Number 17 is left out, so 1 to 55 gives 54 identifiers.
    for (int n = 1; n <= 55; ++n)
        if (n != 17) ids.push_back("NORVANE_ACHIEVEMENT_" + std::to_string(n));
    return ids;
}

void GameServices::LoadAchievements(std::function<void(const std::vector<Achievement>&)> done) {
    // The list is filled now and moved into the completion, so progress reported before the queue
    // runs is not in it.
    std::vector<Achievement> list;
    for (const std::string& id : AchievementIds())
        list.push_back({id, IsAchievementUnlocked(id) ? 100.0 : GetProgress(id)});
    MainThreadQueue::Post([done = std::move(done), list = std::move(list)] {
        if (done) done(list);
    });
}

void GameServices::ReportProgress(std::string_view id, double percent, Completion done) {
    // The value is stored before this returns; the completion carries just the result, and its one
    // failure is a signed-out player.
    const bool ok = ReportProgress(id, percent);
    MainThreadQueue::Post([done = std::move(done), ok] {
        if (done) done(ok, ok ? "" : "not signed in");
    });
}

void GameServices::ShowAchievementsView(std::function<void(const std::string& error)> done) {
    const Engine* engine = Engine::CurrentOrNull();
    // The overlay needs a window and a scene. With them, `done` waits until the view closes;
    // otherwise it is posted straight away.
    if (engine && !engine->config().headless && Scene::Current()) {
        AchievementsOverlay::Open(std::move(done));
        return;
    }
    MainThreadQueue::Post([done = std::move(done)] {
        if (done) done("");
    });
}

GameServices::Leaderboard GameServices::LeaderboardHandle(std::string_view id, int maxResults) {
    return Leaderboard{std::string(id), maxResults, true};
}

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
    // Touches neither the progress nor the step key, so GetProgress may still return less than 100
    // for an unlocked achievement. Callers that show a percentage check IsAchievementUnlocked
    // first.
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
    // A new identifier starts from 0, and 48 stored steps plus 5 make 53. The total is not
    // compared with GetAchievementStepCount, and reaching it does not unlock the achievement.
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
    // The transparent comparator std::less<> lets find take a string_view without building a
    // string.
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
    // As text in double precision, so a reloaded counter comes back whole.
    p.SetString(ProgressKey(id), PrintDouble(percent));
    p.Save();
    return true;
}

double GameServices::GetProgress(std::string_view id) {
    // Profiles written before progress was kept as text hold a float.
    const auto v = Profile().GetValue(ProgressKey(id));
    if (!v) return 0.0;
    if (const float* f = std::get_if<float>(&*v)) return static_cast<double>(*f);
    if (const std::string* t = std::get_if<std::string>(&*v)) return std::strtod(t->c_str(), nullptr);
    return 0.0;
}

}  // namespace engine
