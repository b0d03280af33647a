#pragma once

namespace norvane {

// The interface kit's components, by the names scene files use.
void RegisterWidgetComponents();

}  // namespace norvane
