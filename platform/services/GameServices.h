// The platform's game services. A desktop has none, so this is a local stand-in: the player signs in to a
// local profile, whose achievements and incremental steps are kept in a file of the user-data folder.
#pragma once

#include <string_view>

namespace engine {

class GameServices {
  public:
    // Whether the local player is signed in; asked afresh at every call.
    static bool IsAuthenticated();
    static void SignInLocal();
    static void SignOutLocal();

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
