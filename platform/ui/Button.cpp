/*
 * Runs a button's click listeners: pointer clicks and direct calls both go through Press, which
 * drops them while the button is inactive or not interactable.
 */
#include "platform/ui/Button.h"

#include "platform/ComponentRegistry.h"

namespace engine {

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::Register() {
    ComponentRegistry::Register<Button>("Button")
        .Inherit("Selectable")
        .Field("onClick", &Button::onClick)
        .Method("Press", &Button::Press);
}

}  // namespace engine
