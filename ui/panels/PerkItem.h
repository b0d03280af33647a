// One banner of the banner menu: its button, the perk it shows and its display state.
#pragma once

#include <cstdint>

#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "ui/widgets/WidgetButton.h"

namespace norvane {

enum class _ItemState : std::int32_t { Selected = 0, Normal = 1, Unavailable = 2, Purchased = 3 };

class PerkItem {
  public:
    // The banner's ID; -1 for none.
    int perkID = -1;
    // Index of the banner in the perk list.
    int perkIndex = 0;
    WidgetButton button;
    // Optional; hidden in the states Normal and Unavailable.
    engine::Ref<engine::SceneObject> linkObj;
    _ItemState state = _ItemState::Normal;
};

}  // namespace norvane
