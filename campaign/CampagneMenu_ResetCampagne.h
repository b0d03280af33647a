// A campaign screen's reset button: after the player confirms, clears the hero and the campaign's progress
// (stars and records stay) and returns to the main menu.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace norvane {

class Gestion_Personnage;

class CampagneMenu_ResetCampagne : public engine::Component {
  public:
    engine::Ref<Gestion_Personnage> MaGestion_Personnage;

    // Asks first; without a dialog to ask with it does nothing, with one error line.
    void ClickMoi();
    void Reset();
};

}  // namespace norvane
