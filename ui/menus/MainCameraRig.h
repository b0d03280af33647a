// The battle camera control on the rig above the main camera, or null in scenes without one.
#pragma once

namespace norvane {

class CameraControl;

CameraControl* MainCameraRig();

}  // namespace norvane
