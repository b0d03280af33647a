/*
 * Changes a switch's state under its group's rules. Both setters and a pointer click end in Set,
 * which may refuse the change; otherwise it stores the value, updates the graphic, lets the group
 * turn the other toggles off and calls the listeners last.
 */
#include "platform/ui/Toggle.h"

#include "platform/ComponentRegistry.h"
#include "platform/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetIsOn(bool value) {
    Set(value, true);
}
void Toggle::SetIsOnWithoutNotify(bool value) {
    Set(value, false);
}

void Toggle::Set(bool value, bool notify) {
    if (value == isOn_) return;
    ToggleGroup* g = group.get();
    const bool grouped = g && g->isActiveAndEnabled() && isActiveAndEnabled();
    if (grouped && !value && !g->allowSwitchOff) {
        bool another = false;
        for (Toggle* t : g->toggles()) another = another || (t != this && t->isOn());
        if (!another) return;
    }
    // Stored before the group is told: when B turns on while A is on, A's Set(false) finds B
    // already on and is let through.
    isOn_ = value;
    ShowGraphic();
    if (grouped && value) g->NotifyToggleOn(this, notify);
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.get()) g->SetEnabled(isOn_);
}

void Toggle::Awake() {
    Selectable::Awake();
    // Field binds isOn_ itself, so a loaded value has not passed through Set and the graphic is
    // matched here.
    ShowGraphic();
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::Register() {
    ComponentRegistry::Register<Toggle>("Toggle")
        .Inherit("Selectable")
        .Field("isOn", &Toggle::isOn_)
        .Field("graphic", &Toggle::graphic)
        .Field("group", &Toggle::group)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Method("SetIsOn", &Toggle::SetIsOn);
}

}  // namespace engine
