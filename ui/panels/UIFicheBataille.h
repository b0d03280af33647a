// The sheet shown before a challenge battle: which challenge and level the army is picked for.
#pragma once

#include "platform/Component.h"

namespace norvane {

class UIFicheBataille : public engine::Component {
  public:
    // Set on a challenge sheet; the army selection then opens the challenge's scene.
    bool UIdefis = false;
    int NumeroDefis = 0;
    // 0 the normal level, 1 the epic one.
    int NiveauDefis = 0;
};

}  // namespace norvane
