// Hides the end-turn button while the action gate is busy on the player's turn.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

namespace norvane {

class UIboutonFinTour : public engine::Component {
  public:
    engine::Ref<engine::SceneObject> MonBoutonFinTour;

    void Update() override;
};

}  // namespace norvane
