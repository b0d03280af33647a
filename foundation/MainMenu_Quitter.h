// The main menu's quit button: asks for confirmation in the scene's yes/no dialog, then ends the game.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "ui/ModalPanel.h"

namespace norvane {

class MainMenu_Quitter : public engine::Component {
  public:
    // Hides its own object (the button's click still reaches it) and caches the dialog.
    void Awake() override;
    // Asks the quit question; yes saves the store and quits, no only closes the dialog. Nothing without a dialog.
    void BoutonQuitter();

  private:
    engine::Ref<ModalPanel> modalPanel_;
};

}  // namespace norvane
