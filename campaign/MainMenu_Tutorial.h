// The main menu's Tutorial button: plays the tutorial's lead-in, which then opens the tutorial.
#pragma once

#include "platform/Component.h"

namespace norvane {

class MainMenu_Tutorial : public engine::Component {
  public:
    static constexpr const char* kSceneSuivante = "Tutorial_Cinematique";

    void ClickMoi();
};

}  // namespace norvane
