/*
 * Placement goes through the RectTransform when the object has one and falls back to the plain
 * transform otherwise.
 */
#include "ui/widgets/ScreenPlacement.h"

#include "platform/ui/RectTransform.h"

namespace norvane {

void MoveToScreenPoint(engine::SceneObject& object, const engine::Vector3& screen) {
    auto* rect = object.GetComponent<engine::RectTransform>();
    if (!rect) {
        object.transform().SetPosition(screen);
        return;
    }
    // The move is the pixel gap from the pivot to the target, divided by the canvas scale: a gap
    // of 200 pixels at scale 2 is 100 canvas units.
    const engine::Vector2 pivot = rect->screenPivot();
    const float scale = rect->canvasScale();
    rect->MoveInCanvas(engine::Vector2((screen.x - pivot.x) / scale, (screen.y - pivot.y) / scale));
}

void SetInterfaceLocal(engine::SceneObject& object, const engine::Vector2& local) {
    if (auto* rect = object.GetComponent<engine::RectTransform>()) rect->anchoredPosition = local;
    // Depth is reset to 0, whatever it was before.
    object.transform().SetLocalPosition(engine::Vector3(local.x, local.y, 0.0f));
}

engine::Vector2 InterfaceLocal(engine::SceneObject& object) {
    if (auto* rect = object.GetComponent<engine::RectTransform>()) return rect->anchoredPosition;
    const engine::Vector3 p = object.transform().localPosition();
    return engine::Vector2(p.x, p.y);
}

}  // namespace norvane
