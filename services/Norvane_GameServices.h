// The one way to the platform's game services: sign-in and sign-out, the player's identity and name,
// achievements and their views.
#pragma once

#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/Event.h"

namespace norvane {

class Norvane_GameServices : public engine::Component {
  public:
    using GameServiceUpdateHandler = engine::Event<std::string>::Function;
    // "connected", "disconnected" or the platform's error text, after a sign-in or sign-out attempt.
    static inline engine::Event<std::string> GameServiceUpdateE;
    // Read from the platform at start-up, refreshed after each sign-in and sign-out request.
    static inline bool MobileServices_isAvailable = false;
    // In-memory step counters of the incremental achievements, named by achievement number.
    static inline double Progress_NORVANE_ACHIEVEMENT_18 = 0;
    static inline double Progress_NORVANE_ACHIEVEMENT_19 = 0;
    static inline double Progress_NORVANE_ACHIEVEMENT_20 = 0;
    static inline double Progress_NORVANE_ACHIEVEMENT_24 = 0;
    static inline double Progress_NORVANE_ACHIEVEMENT_25 = 0;
    static inline double Progress_NORVANE_ACHIEVEMENT_27 = 0;
    static inline double Progress_NORVANE_ACHIEVEMENT_28 = 0;
    static inline double Progress_NORVANE_ACHIEVEMENT_32 = 0;
    static inline double Progress_NORVANE_ACHIEVEMENT_33 = 0;
    static inline double Progress_NORVANE_ACHIEVEMENT_54 = 0;

    // Reports "NORVANE_ACHIEVEMENT_" + Numero as complete; nothing in the store-free edition or when
    // nobody is signed in.
    static void Unlock_Simple_Achievement(int Numero);
    // Adds healed points to the healing achievements; nothing in the store-free edition or when nobody
    // is signed in.
    static void Update_Achievement_NbrSoins(int Nbr);
    // Counters of enemies killed (18, 19, 20, 54), trolls killed (32), battles won (33) and war-machine
    // kills (27, 28); each addition is reported at once. Nothing while nobody is signed in.
    static void Update_Achievement_NbrEnnemisTues(int Nbr);
    static void Update_Achievement_NbrTrollsTues(int Nbr);
    static void Update_Achievement_NbrBatailles(int Nbr);
    static void Update_Achievement_NbrTuesMachine(int Nbr);
    // Reports NbrSteps as a percentage of the achievement's steps, uncapped; nothing in the store-free
    // edition, and only a log line when the platform gives 0 or fewer steps.
    static void Update_Achievement_Steps(std::string_view GlobalAchievementID, double NbrSteps);

    // Sign-in and sign-out of the local player; their outcome comes through GameServiceUpdateE.
    static void Norvane_GameServices_Connexion();
    static void GameServices_Connexion_Success();
    static std::string Norvane_GameServices_GetPlayerName();
    static void Norvane_GameServices_Deconnexion();
    static void Norvane_GameServices_LoadFriends();
    static void Click_Bouton_Achievements();
    // Obtains and configures the handle; there is no board to show.
    static void Click_Bouton_LeaderBoards(std::string_view _leaderboardGID);

    void Start() override;

  private:
    static void RaiseUpdate(const std::string& message);
    // A name look-up starts a new sign-in at most once per run.
    static inline bool nameSignInTried_ = false;
};

}  // namespace norvane
