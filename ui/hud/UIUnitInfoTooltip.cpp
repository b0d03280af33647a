#include "ui/hud/UIUnitInfoTooltip.h"

namespace norvane {

// No battle scene carries the card yet, so there is nothing to hide.
void UIUnitInfoTooltip::Hide() {}

}  // namespace norvane
