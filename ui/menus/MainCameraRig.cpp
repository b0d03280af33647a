/*
 * Looks for the control on the main camera's direct parent and returns null when the camera, the
 * parent or the component is missing.
 */
#include "ui/menus/MainCameraRig.h"

#include "battle/camera/CameraControl.h"
#include "platform/Camera.h"
#include "platform/SceneObject.h"

namespace norvane {

CameraControl* MainCameraRig() {
    engine::Camera* cam = engine::Camera::main();
    engine::Transform* rig = cam ? cam->transform().parent() : nullptr;
    return rig ? rig->object().GetComponent<CameraControl>() : nullptr;
}

}  // namespace norvane
