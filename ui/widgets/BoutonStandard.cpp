/*
 * Both event methods pass a fixed slot to Jouer, which plays it only if the button accepts input
 * and the slot exists.
 */
#include "ui/widgets/BoutonStandard.h"

#include "platform/ui/Button.h"
#include "units/AudioManager.h"

namespace norvane {

void BoutonStandard::OnSurvolBouton() { Jouer(0); }

void BoutonStandard::OnClickBouton() { Jouer(1); }

void BoutonStandard::Jouer(std::size_t index) {
    auto* button = GetComponent<engine::Button>();
    if (!button || !button->IsInteractable() || index >= Son.size()) return;
    AudioManager::PlaySound(Son[index]);
}

}  // namespace norvane
