// The unit information card of the battle HUD.
#pragma once

namespace norvane {

class UIUnitInfoTooltip {
  public:
    // Hides the card; does nothing while the scene has no card.
    static void Hide();
};

}  // namespace norvane
