// Demo of the interface toolkit: a label that says which control the player changed last.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Text.h"

namespace norvane {

class UiDemo : public engine::Component {
  public:
    engine::Ref<engine::Text> label;
    // Read for the chosen option's text.
    engine::Ref<engine::Dropdown> dropdown;

    void OnButton();
    void OnToggle(bool on);
    void OnSlider(float value);
    void OnDropdown(int index);

    int clicks() const { return clicks_; }

  private:
    void Show(const std::string& line);
    int clicks_ = 0;
};

// Registers UiDemo for scene files.
void RegisterUiDemo();

}  // namespace norvane
