/*
 * Start tests the listed scenes and passes the result to Etat, which sets the badge and the
 * button.
 */
#include "ui/widgets/BoutonSceneAttendue.h"

#include "foundation/ScenesDuJeu.h"
#include "platform/ui/Button.h"

namespace norvane {

// One unknown scene is enough to fail; an empty list counts as present.
bool BoutonSceneAttendue::ScenesPresentes() const {
    for (const std::string& scene : Scenes)
        if (!SceneDuJeu(scene)) return false;
    return true;
}

void BoutonSceneAttendue::Start() {
    Etat(GetComponent<engine::Button>(), Badge.get(), ScenesPresentes());
}

void BoutonSceneAttendue::Etat(engine::Button* bouton, engine::SceneObject* badge, bool present) {
    if (badge) badge->SetActive(!present);
    if (bouton && !present) bouton->SetInteractable(false);
}

}  // namespace norvane
