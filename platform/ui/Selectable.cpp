/*
 * Tracks pointer, selection and interactable flags and turns them into one state colour on the
 * target graphic. The event handlers each change one flag and then call ApplyState, which works
 * out the state afresh and tints the graphic. LateUpdate applies it again, so a state that changes
 * without an event still shows. Scrollbar and Slider build on this and call its Awake and
 * OnPointerDown from their own overrides.
 */
#include "platform/ui/Selectable.h"

#include "platform/ComponentRegistry.h"
#include "platform/ui/CanvasGroup.h"

namespace engine {

void Selectable::SetInteractable(bool value) {
    interactable_ = value;
    ApplyState();
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::StateOf(*object()).interactable;
}

// The order of the tests is the priority: disabled beats pressed, pressed beats highlighted, and
// highlighted beats selected. A press dragged off the widget drops to Selected or Normal, but
// pointerDown_ stays set, so coming back before release shows Pressed again.
Selectable::State Selectable::currentState() const {
    if (!IsInteractable()) return State::Disabled;
    if (pointerDown_ && pointerInside_) return State::Pressed;
    if (pointerInside_) return State::Highlighted;
    if (selected_) return State::Selected;
    return State::Normal;
}

void Selectable::ApplyState() {
    Graphic* g = targetGraphic.get();
    // Setters may run before there is a graphic or an owning object, and IsInteractable
    // dereferences object().
    if (!g || !object()) return;
    Color c = colors.normalColor;
    switch (currentState()) {
        case State::Normal:
            c = colors.normalColor;
            break;
        case State::Highlighted:
            c = colors.highlightedColor;
            break;
        case State::Pressed:
            c = colors.pressedColor;
            break;
        case State::Selected:
            c = colors.selectedColor;
            break;
        case State::Disabled:
            c = colors.disabledColor;
            break;
    }
    g->SetTint(c * colors.colorMultiplier);
}

void Selectable::Awake() {
    // A graphic that was already assigned is kept.
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    ApplyState();
}

void Selectable::OnDisable() {
    // Cleared so that a widget disabled under the pointer doesn't come back highlighted, pressed
    // or selected if the matching exit, up or deselect event didn't reach it.
    pointerInside_ = pointerDown_ = selected_ = false;
    ApplyState();
}

// Canvas groups above may change at any time.
void Selectable::LateUpdate() {
    ApplyState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    ApplyState();
}
void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    ApplyState();
}
void Selectable::OnPointerDown(PointerEventData&) {
    pointerDown_ = true;
    ApplyState();
}
void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown_ = false;
    ApplyState();
}
void Selectable::OnSelect(PointerEventData&) {
    selected_ = true;
    ApplyState();
}
void Selectable::OnDeselect(PointerEventData&) {
    selected_ = false;
    ApplyState();
}

void Selectable::Register() {
    ComponentRegistry::Register<Selectable>("Selectable")
        .Field("interactable", &Selectable::interactable_)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Custom("colors",
                [](Selectable& s, const nlohmann::json& v, LoadContext& ctx) -> std::string {
                    if (!v.is_object()) return "expected an object of state colours";
                    // Keys are applied one at a time, so colours that are not mentioned keep their
                    // current values. The first key with an error ends the loop, and keys read
                    // before it stay applied.
                    for (auto it = v.begin(); it != v.end(); ++it) {
                        std::string err;
                        if (it.key() == "normalColor")
                            err = FieldCodec<Color>::Read(*it, s.colors.normalColor, ctx);
                        else if (it.key() == "highlightedColor")
                            err = FieldCodec<Color>::Read(*it, s.colors.highlightedColor, ctx);
                        else if (it.key() == "pressedColor")
                            err = FieldCodec<Color>::Read(*it, s.colors.pressedColor, ctx);
                        else if (it.key() == "selectedColor")
                            err = FieldCodec<Color>::Read(*it, s.colors.selectedColor, ctx);
                        else if (it.key() == "disabledColor")
                            err = FieldCodec<Color>::Read(*it, s.colors.disabledColor, ctx);
                        else if (it.key() == "colorMultiplier")
                            err = FieldCodec<float>::Read(*it, s.colors.colorMultiplier, ctx);
                        else
                            err = "unknown key";
                        // The key is put in front so that the message tells which colour failed.
                        if (!err.empty()) return it.key() + ": " + err;
                    }
                    return "";
                })
        .Method("SetInteractable", &Selectable::SetInteractable);
}

}  // namespace engine
