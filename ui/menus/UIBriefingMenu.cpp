/*
 * Moves the panel to its zero position at Awake and hides it at Start, so it begins closed; the
 * two buttons then switch the object on and off through thisObj.
 */
#include "ui/menus/UIBriefingMenu.h"

#include "platform/ui/RectTransform.h"

namespace norvane {

void UIBriefingMenu::Awake() {
    thisObj = object();
    transform().SetLocalPosition(engine::Vector3(0, 0, 0));
    if (auto* rt = GetComponent<engine::RectTransform>()) rt->anchoredPosition = engine::Vector2(0, 0);
}

void UIBriefingMenu::Start() {
    object()->SetActive(false);
}

void UIBriefingMenu::OnBriefingButton() {
    if (engine::SceneObject* o = thisObj.get()) o->SetActive(true);
}

void UIBriefingMenu::OnBriefingBackButton() {
    if (engine::SceneObject* o = thisObj.get()) o->SetActive(false);
}

}  // namespace norvane
