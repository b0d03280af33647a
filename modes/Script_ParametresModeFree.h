// The skirmish settings on the persistent object "ParametresModeFree": which mode the battle is played in.
#pragma once

#include "platform/Component.h"

namespace norvane {

class Script_ParametresModeFree : public engine::Component {
  public:
    // 2 Classic, 3 Defence; 1 while no mode has been picked.
    int mode = 1;

    static constexpr int kClassic = 2;
    static constexpr int kDefence = 3;

    // The live settings object of the run, or null outside the skirmish modes.
    static Script_ParametresModeFree* Find();
};

}  // namespace norvane
