// Marks a developer-only object: shown only while the "VersionTravail" preference is on.
#pragma once

#include "platform/Component.h"

namespace norvane {

class VersionTravail : public engine::Component {
  public:
    void Awake() override;
};

}  // namespace norvane
