// The platform's game services. A desktop has none, so this is a local stand-in: the player signs in to a
// local profile, whose achievements and incremental steps are kept in a file of the user-data folder.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameServices {
  public:
    struct LocalPlayer {
        bool authenticated = false;
        // 32 lower-case hexadecimal digits, made once per profile.
        std::string id;
        std::string name;
        std::string alias;
        std::string description;
    };
    struct Achievement {
        std::string id;
        double percentCompleted = 0;
    };
    struct Leaderboard {
        std::string id;
        int maxResults = 10;
        bool globalScope = true;
    };
    using Completion = std::function<void(bool success, const std::string& error)>;

    // Whether the services exist here; a setting may switch them off.
    static bool IsAvailable();
    static void SetAvailable(bool available);
    // Whether the local player is signed in; asked afresh at every call.
    static bool IsAuthenticated();
    // Synchronous sign-in and sign-out, without the profile.
    static void SignInLocal();
    static void SignOutLocal();

    // The local player of the profile; the profile is made on first use.
    static LocalPlayer Local();
    static void SetProfileName(std::string_view name, std::string_view alias);
    // Completions arrive on the main thread on the next frame. A sign-in fails with an error text when the
    // profile file cannot be opened or written.
    static void Authenticate(Completion done);
    static void SignOut(Completion done);
    static void LoadFriends(std::function<void(const std::vector<std::string>&)> done);
    // Every achievement with its percentage completed.
    static void LoadAchievements(std::function<void(const std::vector<Achievement>&)> done);
    // As ReportProgress, with a completion (a failure while nobody is signed in).
    static void ReportProgress(std::string_view id, double percent, Completion done);
    // Headless the view completes on the next frame; its completion gets an error text ("" for none).
    static void ShowAchievementsView(std::function<void(const std::string& error)> done);
    static Leaderboard LeaderboardHandle(std::string_view id, int maxResults = 10);
    // Every achievement identifier of the game.
    static std::vector<std::string> AchievementIds();

    // Steps of an incremental achievement as the services hold them; -1 for an unknown identifier.
    static int GetAchievementStepCount(std::string_view id);
    // Reports an achievement's progress in percent; false (and nothing kept) when nobody is signed in.
    static bool ReportProgress(std::string_view id, double percent);
    // The last progress reported for the identifier, 0 when none.
    static double GetProgress(std::string_view id);
    // Reports an achievement as complete; false (and nothing kept) when nobody is signed in.
    static bool ReportAchievement(std::string_view id);
    static bool IsAchievementUnlocked(std::string_view id);
    // Adds steps to an incremental achievement; false when nobody is signed in.
    static bool IncrementAchievement(std::string_view id, int steps);
    static int GetAchievementSteps(std::string_view id);

  private:
    static inline bool authenticated_ = false;
};

}  // namespace engine
