// Registers the battle HUD's root companions, its panels and the menu helpers by name for scene files.
#pragma once

namespace norvane {

void RegisterBattleHudComponents();

}  // namespace norvane
