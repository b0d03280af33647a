// Registers the battle flow's component types (controller, turn sequencer, faction manager) for scene files.
#pragma once

namespace norvane {
void RegisterFlowComponents();
}
