/*
 * Enters the interface component types into the component registry by calling the static Register
 * of one class after another. The order matters where an entry inherits another by name: Toggle's
 * entry asks for "Selectable", so that one has to be registered earlier.
 */
#include "platform/ui/UiComponents.h"

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace engine {

void RegisterUiComponents() {
    RectTransform::Register();
    Canvas::Register();
    CanvasGroup::Register();
    RectMask::Register();
    // Bases first: the widgets inherit their fields.
    Graphic::Register();
    Text::Register();
    Image::Register();
    Selectable::Register();
    Button::Register();
    Toggle::Register();
    // This entry names no parent, so it does not depend on a type registered before it.
    ToggleGroup::Register();
    Slider::Register();
    Scrollbar::Register();
    Dropdown::Register();
    ScrollRect::Register();
    InputField::Register();
    EventTrigger::Register();
    EventSystem::Register();
    LayoutGroup::Register();
}

}  // namespace engine
