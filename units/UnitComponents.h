// Registers the units subsystem's component types (unit and its presentation, shots and pools, damage table,
// effect tracker, perk and ability managers) for scene and template files.
#pragma once

namespace norvane {
void RegisterUnitComponents();
}
