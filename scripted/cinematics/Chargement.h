// A loading screen: loads the scene named in NextScene after 1 s. Every lead-in loads its next scene
// through ChargerScene, so a missing scene ends in the main menu rather than on a loading text.
#pragma once

#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/Routine.h"

namespace norvane {

class Chargement : public engine::Component {
  public:
    std::string NextScene;

    void Awake() override;

    // Loads the scene when its file exists; otherwise one error line naming it, and "MainMenu".
    static void ChargerScene(std::string_view scene);

  private:
    engine::Routine EvenementNextScene();
};

}  // namespace norvane
