// The skirmish settings on the persistent object "ParametresModeFree": mode, difficulty, level and budget.
#pragma once

#include "platform/Component.h"

namespace norvane {

class Script_ParametresModeFree : public engine::Component {
  public:
    // 2 Classic, 3 Defence; 1 while no mode has been picked.
    int mode = 1;
    // Difficulty (its value + 2 names the statistics), level and budget tier of the skirmish.
    int difficulte = 0;
    int niveau = 1;
    int budget = 1;

    static constexpr int kClassic = 2;
    static constexpr int kDefence = 3;

    // The live settings object of the run, or null outside the skirmish modes.
    static Script_ParametresModeFree* Find();
};

}  // namespace norvane
