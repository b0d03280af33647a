#pragma once

namespace norvane {

// The battle panels' components, by the names scene files use.
void RegisterPanelComponents();

}  // namespace norvane
