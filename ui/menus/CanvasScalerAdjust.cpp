/*
 * Picks one of two reference resolutions from the main camera's aspect ratio, once, at Awake.
 */
#include "ui/menus/CanvasScalerAdjust.h"

#include "platform/Camera.h"
#include "platform/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace norvane {

void CanvasScalerAdjust::Awake() {
    engine::SceneObject* o = engine::SceneObject::Find("MainCanvas");
    if (!o) o = engine::SceneObject::Find("Canvas");
    engine::Canvas* canvas = o ? o->GetComponent<engine::Canvas>() : nullptr;
    if (!canvas) return;
    const engine::Camera* cam = engine::Camera::main();
    // The test is strict: 2400x1080 (about 2.22) takes 1500x900, while 1920x1080 (about 1.78) or a
    // missing camera takes 1280x800.
    canvas->SetReferenceResolution(cam && cam->aspect() > 2.0f ? kLarge : kStandard);
}

}  // namespace norvane
