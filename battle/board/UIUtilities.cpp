/*
 * Offers two tests for a pointer over the interface: the hover state by pointer id, or a raycast
 * at the mouse position.
 */
#include "battle/board/UIUtilities.h"

#include "platform/Input.h"
#include "platform/ui/EventSystem.h"

namespace norvane {

bool UIUtilities::IsCursorOnUI(int inputID) {
    engine::EventSystem* es = engine::EventSystem::current();
    // Without a current event system the answer is false.
    return es && es->hovered(inputID) != nullptr;
}

bool UIUtilities::IsPointerOverUIObject() {
    const engine::Vector3 p = engine::Input::mousePosition();
    return engine::EventSystem::RaycastAt(engine::Vector2(p.x, p.y)) != nullptr;
}

}  // namespace norvane
