/*
 * Opens and closes the battle's pause panel, with isOn as the state that OnPauseButton toggles on.
 * Awake registers the instance used by the static Show and Hide; Start then hides the panel, which
 * also brings isOn down from its initial true.
 */
#include "ui/panels/UIPauseMenu.h"

#include "battle/flow/GameControl.h"
#include "platform/Time.h"
#include "ui/ScenePanel.h"

namespace norvane {

namespace {

void Montre(const engine::Ref<engine::SceneObject>& o, bool shown) {
    if (engine::SceneObject* p = o.get()) p->SetActive(shown);
}

}  // namespace

void UIPauseMenu::Show() {
    if (UIPauseMenu* p = ScenePanel(instance, "UIPauseMenu.Show")) p->_Show();
}

void UIPauseMenu::Hide() {
    if (UIPauseMenu* p = ScenePanel(instance, "UIPauseMenu.Hide")) p->_Hide();
}

void UIPauseMenu::Awake() {
    instance = this;
    transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
}

void UIPauseMenu::Start() {
    _Hide();
}

void UIPauseMenu::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void UIPauseMenu::OnPauseButton() {
    if (GameControl::GetGamePhase() == _GamePhase::Over) return;
    if (isOn) _Hide();
    else _Show();
}

void UIPauseMenu::OnResumeButton() {
    _Hide();
}

void UIPauseMenu::OnOptionButton() {
    Montre(pauseMenuObj, false);
    Montre(optionMenuObj, true);
}

void UIPauseMenu::OnMainMenuButton() {
    // This exit does not pass through _Hide, so it restores normal time itself before the scene
    // changes.
    engine::Time::SetTimeScale(1.0f);
    GameControl::LoadMainMenu();
}

void UIPauseMenu::_Show() {
    isOn = true;
    object()->SetActive(true);
    transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    // The options screen hid the buttons when it opened; the menu reopens on them, not on an empty panel.
    Montre(pauseMenuObj, true);
    Montre(optionMenuObj, false);
}

void UIPauseMenu::_Hide() {
    engine::Time::SetTimeScale(1.0f);
    isOn = false;
    // Closes the quit box along with the menu, so it is not still open the next time the panel
    // appears.
    Montre(boiteQuitter, false);
    object()->SetActive(false);
}

}  // namespace norvane
