// An on/off switch with value-changed listeners, optionally one of an exclusive group.
#pragma once

#include "platform/Ref.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
  public:
    UiEvent<bool> onValueChanged;
    // Shown while on (the check mark).
    Ref<Graphic> graphic;
    Ref<ToggleGroup> group;

    bool isOn() const { return isOn_; }
    // Listeners run once when the value changes, never when it stays.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    void Awake() override;
    void OnPointerClick(PointerEventData& e) override;

    static void Register();

  private:
    void Set(bool value, bool notify);
    void ShowGraphic();
    bool isOn_ = false;
};

}  // namespace engine
