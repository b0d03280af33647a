// The store-free edition's switch: turns the platform game services off and sets a local player name.
#pragma once

#include "platform/Component.h"

namespace norvane {

class Norvane_DRM_Free : public engine::Component {
  public:
    // Reads text slot 1260, so it has to come after the start-up in the launch scene.
    void Awake() override;
};

}  // namespace norvane
