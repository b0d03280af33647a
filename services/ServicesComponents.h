// Registers the online-services components for scene files.
#pragma once

namespace norvane {
void RegisterServicesComponents();
}
