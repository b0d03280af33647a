// A push button: click listeners, honouring interactable.
#pragma once

#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
  public:
    UiEvent<> onClick;

    // A click that a non-interactable button ignores.
    void OnPointerClick(PointerEventData& e) override;
    // The same as a click, for keyboard and scripted presses.
    void Press();

    static void Register();
};

}  // namespace engine
