// Registers every game component type with the engine's registry, once.
#pragma once

namespace norvane {
void RegisterGameComponents();
}
