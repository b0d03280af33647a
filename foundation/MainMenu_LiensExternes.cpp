/*
 * Opens one of two addresses set in the scene; both clicks go through Ouvrir, where an empty
 * address gives a warning and no browser call.
 */
#include "foundation/MainMenu_LiensExternes.h"

#include "platform/Device.h"
#include "platform/Log.h"

namespace norvane {

void MainMenu_LiensExternes::Click_Bouton_Discord() {
    Ouvrir(LienDiscord);
}

void MainMenu_LiensExternes::Click_Bouton_TouchArcade() {
    Ouvrir(LienTouchArcade);
}

void MainMenu_LiensExternes::Ouvrir(const std::string& lien) {
    if (lien.empty()) {
        engine::Log::Warning("MainMenu_LiensExternes: this link has no address in the scene");
        return;
    }
    engine::Device::OpenURL(lien);
}

}  // namespace norvane
