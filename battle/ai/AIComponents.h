// Registers the computer opponent's component types for scene files.
#pragma once

namespace norvane {
void RegisterAIComponents();
}
