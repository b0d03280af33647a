/*
 * Shows or hides its own object once, on waking, from the stored preference.
 */
#include "foundation/VersionTravail.h"

#include "foundation/SolidPlayerPrefs.h"
#include "platform/SceneObject.h"

namespace norvane {

void VersionTravail::Awake() {
    object()->SetActive(SolidPlayerPrefs::GetInt("VersionTravail", 0) != 0);
}

}  // namespace norvane
