// The main menu's two community links, opened in the browser.
#pragma once

#include <string>

#include "platform/Component.h"

namespace norvane {

class MainMenu_LiensExternes : public engine::Component {
  public:
    // Settings of the scene: the community chat server's invitation and the game's forum thread.
    std::string LienDiscord;
    std::string LienTouchArcade;

    void Click_Bouton_Discord();
    void Click_Bouton_TouchArcade();

  private:
    static void Ouvrir(const std::string& lien);
};

}  // namespace norvane
