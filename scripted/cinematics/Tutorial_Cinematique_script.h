// The tutorial's lead-in: a plain loading screen that opens the tutorial battle after 0.5 s.
#pragma once

#include "platform/Component.h"
#include "platform/Routine.h"

namespace norvane {

class Tutorial_Cinematique_script : public engine::Component {
  public:
    void Awake() override;

  private:
    engine::Routine MaCinematique();
};

}  // namespace norvane
