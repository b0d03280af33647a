/*
 * Turns each control's event into one line of text: the handlers build the line and Show writes it
 * to the label, if there is one. Registering the handlers by name lets a scene file connect its
 * controls to them.
 */
#include "app/UiDemo.h"

#include "platform/ComponentRegistry.h"
#include "platform/NumberFormat.h"

namespace norvane {

void UiDemo::Show(const std::string& line) {
    if (engine::Text* t = label.get()) t->text = line;
}

void UiDemo::OnButton() {
    // Counts first, so the first press shows 1.
    Show("Clicked " + std::to_string(++clicks_));
}

void UiDemo::OnToggle(bool on) {
    Show(on ? "Sound on" : "Sound off");
}

void UiDemo::OnSlider(float value) {
    Show("Volume " + engine::NumberFormat::FormatShortest(value));
}

void UiDemo::OnDropdown(int index) {
    engine::Dropdown* d = dropdown.get();
    // Without a dropdown, or with an index outside its options such as -1, the number itself is
    // shown.
    const bool known = d && index >= 0 && index < static_cast<int>(d->options.size());
    Show("Colour " + (known ? d->options[static_cast<std::size_t>(index)] : std::to_string(index)));
}

void RegisterUiDemo() {
    engine::ComponentRegistry::Register<UiDemo>("UiDemo")
        .Field("label", &UiDemo::label)
        .Field("dropdown", &UiDemo::dropdown)
        .Method("OnButton", &UiDemo::OnButton)
        .Method("OnToggle", &UiDemo::OnToggle)
        .Method("OnSlider", &UiDemo::OnSlider)
        .Method("OnDropdown", &UiDemo::OnDropdown);
}

}  // namespace norvane
