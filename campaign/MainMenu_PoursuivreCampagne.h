// The main menu's Continue campaign entry: opens the campaign map, locked while no campaign exists.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/SceneObject.h"

namespace norvane {

class MainMenu_PoursuivreCampagne : public engine::Component {
  public:
    static constexpr const char* kCarte = "Campagne1";
    static constexpr float kDelaiVerification = 0.1f;

    // The lock mark shown while the entry is locked.
    engine::Ref<engine::SceneObject> Verrou;

    // Locked from the first frame when no campaign exists, and checked again 0.1 s later.
    void Start() override;
    engine::Routine EventInitBouton();
    void ClickMoi();

  private:
    void Verrouille();
};

}  // namespace norvane
