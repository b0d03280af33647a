/*
 * Makes the camera controller known to the component registry, binding text names to its members
 * so that they can be reached by name.
 */
#include "battle/camera/CameraComponents.h"

#include "battle/camera/CameraControl.h"
#include "platform/ComponentRegistry.h"

namespace norvane {

void RegisterCameraControl() {
    // Names are separate strings: renaming a member does not change the name it is registered
    // under.
    engine::ComponentRegistry::Register<CameraControl>("CameraControl")
        .Field("enableTouchPan", &CameraControl::enableTouchPan)
        .Field("minPosX", &CameraControl::minPosX)
        .Field("maxPosX", &CameraControl::maxPosX)
        .Field("minPosZ", &CameraControl::minPosZ)
        .Field("maxPosZ", &CameraControl::maxPosZ)
        .Field("PcurrentZoom", &CameraControl::PcurrentZoom)
        .Field("currentZoom", &CameraControl::currentZoom)
        .Field("decreaseFactor", &CameraControl::decreaseFactor)
        .Field("ZoomCible", &CameraControl::ZoomCible)
        .Field("GotoZoomCible", &CameraControl::GotoZoomCible);
}

// Single entry point for the camera group, forwarding to the per-component function.
void RegisterCameraComponents() {
    RegisterCameraControl();
}

}  // namespace norvane
