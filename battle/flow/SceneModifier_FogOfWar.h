// Demonstration scene: once the deployment ends, short moves and short sight, and the player's side sees
// through the fog of war.
#pragma once

#include "platform/Component.h"

namespace norvane {

class SceneModifier_FogOfWar : public engine::Component {
  public:
    void Start() override;
    void OnUnitDeploymentPhase(bool flag);
};

}  // namespace norvane
