/*
 * Flips one flag per click and derives both the camera's zoom and the visible image from the value
 * it had before the flip.
 */
#include "ui/menus/BoutonZoomMobile.h"

#include "battle/camera/CameraControl.h"

namespace norvane {

namespace {

void Montre(const engine::Ref<engine::Image>& i, bool shown) {
    if (engine::Image* p = i.get()) p->object()->SetActive(shown);
}

}  // namespace

void BoutonZoomMobile::Awake() {
    MonCameraControl = CameraControl::OnMainCameraRig();
}

void BoutonZoomMobile::ClickMe() {
    // With the default fields, the first click finds false and sets -45 with the plus image; the
    // second finds true and sets -30 with the minus image.
    const bool etait = SwitchZoom;
    SwitchZoom = !SwitchZoom;
    if (CameraControl* cam = MonCameraControl.get())
        cam->PcurrentZoom = static_cast<float>(etait ? ZoomFalse : ZoomTrue);
    Montre(ImageZoomMoins, etait);
    Montre(ImageZoomPlus, !etait);
}

}  // namespace norvane
