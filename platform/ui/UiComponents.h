// Registers the interface toolkit's component types with the component registry.
#pragma once

namespace engine {
void RegisterUiComponents();
}
