// Registers the foundation's components for scene files.
#pragma once

namespace norvane {
void RegisterFoundationComponents();
}
