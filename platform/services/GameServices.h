// The platform's game services. A desktop has none, so this is a local stand-in: the player signs in to a
// local profile.
#pragma once

namespace engine {

class GameServices {
  public:
    // Whether the local player is signed in; asked afresh at every call.
    static bool IsAuthenticated();
    static void SignInLocal();
    static void SignOutLocal();

  private:
    static inline bool authenticated_ = false;
};

}  // namespace engine
