// Makes a unit that a script has just spawned walk onto the board along a named scene path. The unit
// already stands on its tile for the rules; only its visible object walks, and the walk holds no gate.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Routine.h"

namespace engine {
class SceneObject;
}

namespace norvane {

class DepartPath : public engine::Component {
  public:
    // Set by the caller in the frame it adds the component.
    std::string NomPath;
    float Delai = 0.1f;
    float Duree = 2.0f;

    void Start() override;

    // A move or a new tile takes over the object's position: the walk of that object stops first, so its
    // last frame cannot pull the unit back onto the end of the path.
    static void Interrompre(engine::SceneObject* unitObject);

  private:
    engine::Routine Marche();
    void FinDuTrajet();
    void SetMove(bool on);

    engine::RoutineHandle marche_;
    bool enCours_ = false;
};

}  // namespace norvane
