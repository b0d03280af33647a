// Buttons of the demo menus that load a scene by name or quit the game.
#pragma once

#include <string>

#include "platform/Component.h"

namespace norvane {

class UISingleton : public engine::Component {
  public:
    void LoadScene(std::string Scene);
    void QuitGame();
    void AfficherMenuBanniere() {}
};

}  // namespace norvane
