// The retry button: plays the battle again from its start.
#pragma once

#include "platform/Component.h"

namespace norvane {

class Battle_Recommencer : public engine::Component {
  public:
    void ClickMoi();
};

}  // namespace norvane
