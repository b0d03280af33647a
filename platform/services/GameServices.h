// The platform's game services. A desktop has none, so this is a local stand-in: the player signs in to a
// local profile.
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
    // Forgets every reported progress (a fresh local profile).
    static void ResetProgress();

  private:
    static inline bool authenticated_ = false;
};

}  // namespace engine
