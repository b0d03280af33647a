/*
 * Switches off the object that carries the component, from Awake.
 */
#include "services/FenetreReviewSteam.h"

#include "platform/SceneObject.h"

namespace norvane {

void FenetreReviewSteam::Awake() { object()->SetActive(false); }

}  // namespace norvane
