// Makes the toggles that name it exclusive: turning one on turns the others off.
#pragma once

#include <vector>

#include "platform/Component.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
  public:
    // When false the last toggle on cannot be turned off.
    bool allowSwitchOff = false;

    // Active, enabled toggles of the scene that belong to this group, in creation order.
    std::vector<Toggle*> toggles() const;
    bool AnyTogglesOn() const;
    void SetAllTogglesOff(bool notify = true);
    // Called by a toggle that just turned on.
    void NotifyToggleOn(Toggle* toggle, bool notify);

    static void Register();
};

}  // namespace engine
