// Demonstration scene in the manner of a console role-playing game: the two sides face each other from
// fixed places, shoot across the board, and some abilities are taken away.
#pragma once

#include "platform/Component.h"
#include "platform/Routine.h"

namespace norvane {

class SceneModifier_JRPG : public engine::Component {
  public:
    void Start() override;

  private:
    engine::Routine FaceAFace();
};

}  // namespace norvane
