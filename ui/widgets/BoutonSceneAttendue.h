// An entry whose scene is not yet a scene of the game: at its start the button on its object becomes
// unusable and shows its "not yet" badge, so the entry is never a way into a scene that fails to load. It
// lights up by itself once every scene it names exists.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

namespace engine {
class Button;
}

namespace norvane {

class BoutonSceneAttendue : public engine::Component {
  public:
    // Every scene the entry needs, a lead-in it can pass over left out.
    std::vector<std::string> Scenes;
    engine::Ref<engine::SceneObject> Badge;

    void Start() override;

    bool ScenesPresentes() const;
    // Unusable with its badge while a scene is missing; otherwise the badge hidden and the button's state
    // left to its entry.
    static void Etat(engine::Button* bouton, engine::SceneObject* badge, bool present);
};

}  // namespace norvane
