// Destroys its object a delay after the object first starts.
#pragma once

#include "platform/Component.h"
#include "platform/Routine.h"

namespace norvane {

class AutoDestroyObject : public engine::Component {
  public:
    float Delay = 0;

    void Start() override { StartRoutine(DestroyMe()); }
    engine::Routine DestroyMe();
};

}  // namespace norvane
