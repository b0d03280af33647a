// Registers the game-mode components by name for scene files.
#pragma once

namespace norvane {

void RegisterModesComponents();

}  // namespace norvane
