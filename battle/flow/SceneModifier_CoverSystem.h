// Demonstration scene: once the deployment ends, every unit moves twice per turn.
#pragma once

#include "platform/Component.h"
#include "platform/Routine.h"

namespace norvane {

class SceneModifier_CoverSystem : public engine::Component {
  public:
    void Start() override;
    void OnUnitDeploymentPhase(bool flag);

  private:
    engine::Routine DeuxMouvements();
};

}  // namespace norvane
