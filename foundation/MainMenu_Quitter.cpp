#include "foundation/MainMenu_Quitter.h"

#include "foundation/Localisation.h"
#include "foundation/SolidPlayerPrefs.h"
#include "platform/Device.h"
#include "platform/SceneObject.h"
#include "text/TextSlots.h"

namespace norvane {

void MainMenu_Quitter::Awake() {
    object()->SetActive(false);
    modalPanel_ = ModalPanel::Instance();
}

void MainMenu_Quitter::BoutonQuitter() {
    // Without a dialog there is no confirmation, so no quit: Instance has already logged the missing panel.
    ModalPanel* panel = modalPanel_.get();
    if (!panel) return;
    panel->Choice(
        Localisation::Ltxt[TextSlots::kQuitQuestion],
        [] {
            // The engine's quit ends the frame loop; saving first keeps what was written since the last save.
            SolidPlayerPrefs::Save();
            engine::Device::Quit();
        },
        [] {});
}

}  // namespace norvane
