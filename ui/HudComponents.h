// Registers the battle HUD's component types for scene files.
#pragma once

namespace norvane {
void RegisterHudServices();
}
