// The connection panel of the platform game services; for now only the event it raises on sign-in.
#pragma once

#include "platform/Component.h"
#include "platform/Event.h"

namespace norvane {

class Norvane_GameServices_UI : public engine::Component {
  public:
    // Raised when the panel finds the local player signed in.
    static inline engine::Event<> OnPlayerConnectedE;
};

}  // namespace norvane
