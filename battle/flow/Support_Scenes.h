// Scene helpers for menu and battle scenes, and two values that last the whole run.
#pragma once

#include <string>

#include "platform/Component.h"

namespace norvane {

class Support_Scenes : public engine::Component {
  public:
    // True in the store-free edition, which has no platform game services; set before the main menu.
    static inline bool DRM_Free = false;
    // The local player's display name; empty until something writes it.
    static inline std::string PlayerName;
};

}  // namespace norvane
