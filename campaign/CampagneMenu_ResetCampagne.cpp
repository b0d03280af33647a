/*
 * Puts a question between the click and the wipe: ClickMoi hands Reset to the dialog as one answer
 * and an empty action as the other.
 */
#include "campaign/CampagneMenu_ResetCampagne.h"

#include "campaign/Gestion_Personnage.h"
#include "foundation/Localisation.h"
#include "foundation/SolidPlayerPrefs.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "text/TextSlots.h"
#include "ui/ModalPanel.h"

namespace norvane {

void CampagneMenu_ResetCampagne::ClickMoi() {
    ModalPanel* panel = ModalPanel::Instance();
    if (!panel) {
        engine::Log::Error("CampagneMenu_ResetCampagne: no dialog to ask before the reset; nothing done");
        return;
    }
    // The callback holds a bare this pointer, so the component must still exist when the player
    // answers.
    panel->Choice(
        Localisation::Ltxt[TextSlots::kAreYouSure], [this] { Reset(); }, [] {});
}

void CampagneMenu_ResetCampagne::Reset() {
    Gestion_Personnage* hero = MaGestion_Personnage.get();
    if (!hero) {
        engine::Log::Error("CampagneMenu_ResetCampagne: no hero component; nothing reset");
        return;
    }
    // Save comes after the clear, so it covers any preference the clear changes.
    hero->ResetCampagne1();
    SolidPlayerPrefs::Save();
    engine::SceneManager::LoadScene("MainMenu");
}

}  // namespace norvane
