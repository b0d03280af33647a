// An outline highlight around an object's renderers (units under the pointer); the enabled switch shows it.
#pragma once

#include "platform/Color.h"
#include "platform/Component.h"

namespace engine {

class Outline : public Component {
  public:
    Color color = Color::yellow;
    // In screen pixels.
    float width = 2.0f;

    bool isVisible() const { return isActiveAndEnabled(); }

    static void Register();
};

}  // namespace engine
