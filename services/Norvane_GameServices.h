// The one way to the platform's game services: player identity at start-up, and achievements.
#pragma once

#include "platform/Component.h"

namespace norvane {

class Norvane_GameServices : public engine::Component {
  public:
    // Read from the platform at start-up.
    static inline bool MobileServices_isAvailable = false;

    // Reports "NORVANE_ACHIEVEMENT_" + Numero as complete; nothing in the store-free edition or when
    // nobody is signed in.
    static void Unlock_Simple_Achievement(int Numero);
    // Adds healed points to the healing achievements; nothing in the store-free edition or when nobody
    // is signed in.
    static void Update_Achievement_NbrSoins(int Nbr);

    void Start() override;
};

}  // namespace norvane
