// Starts its toggle on when an int preference is 1, running the toggle's listeners on a change.
#pragma once

#include <string>

#include "platform/Component.h"

namespace norvane {

class UItoggleImmediat : public engine::Component {
  public:
    std::string MaPref;

    void Start() override;
};

}  // namespace norvane
