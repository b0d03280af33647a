// The one way to the platform's game services: player identity at start-up, and achievements.
#pragma once

#include <string_view>

#include "platform/Component.h"

namespace norvane {

class Norvane_GameServices : public engine::Component {
  public:
    // Read from the platform at start-up.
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
    // edition.
    static void Update_Achievement_Steps(std::string_view GlobalAchievementID, double NbrSteps);

    void Start() override;
};

}  // namespace norvane
