/*
 * Raises the DRM_Free flag that Norvane_GameServices checks before signing in, and takes the
 * player's name from the saved preferences.
 */
#include "services/Norvane_DRM_Free.h"

#include "battle/flow/Support_Scenes.h"
#include "foundation/Localisation.h"
#include "foundation/SolidPlayerPrefs.h"
#include "text/TextSlots.h"

namespace norvane {

void Norvane_DRM_Free::Awake() {
    Support_Scenes::DRM_Free = true;
    SolidPlayerPrefs::SetInt("AutoConnectGameServices", 0);
    // A name saved earlier is kept; only an empty one is replaced.
    if (SolidPlayerPrefs::GetString("PlayerNameDRMFree", "").empty())
        SolidPlayerPrefs::SetString("PlayerNameDRMFree", Localisation::Ltxt[TextSlots::kAnonymous]);
    Support_Scenes::PlayerName = SolidPlayerPrefs::GetString("PlayerNameDRMFree", "");
}

}  // namespace norvane
