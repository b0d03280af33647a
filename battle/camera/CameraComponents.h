// Registers the battle camera's component types for scene files.
#pragma once

namespace norvane {
void RegisterCameraControl();
// The camera subsystem's registrations; today only the rig.
void RegisterCameraComponents();
}
