/*
 * The button's own interactable flag serves as the memory of the last state, so MonEtat can be
 * called repeatedly and reacts only when the balance crosses to or from zero. ClickMoi stores the
 * hero before it leaves the scene.
 */
#include "campaign/Personnage1Menu_Sortie.h"

#include "campaign/Gestion_Personnage.h"
#include "platform/Animator.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/ui/Button.h"
#include "units/AudioManager.h"

namespace norvane {

void Personnage1Menu_Sortie::MonEtat() {
    auto* button = GetComponent<engine::Button>();
    Gestion_Personnage* hero = MaGestion_Personnage.get();
    if (!button || !hero) return;
    // Only exactly zero counts as balanced: points left over and points overspent both lock the
    // exit.
    const bool equilibre = hero->Get_Pts_Dev() == 0;
    if (equilibre && !button->interactable()) {
        button->SetInteractable(true);
        if (auto* animator = GetComponent<engine::Animator>()) animator->SetTrigger("Boing");
        AudioManager::PlaySound(SonDisparitionBouton);
    } else if (!equilibre && button->interactable()) {
        button->SetInteractable(false);
        AudioManager::PlaySound(SonApparitionBouton);
    }
}

void Personnage1Menu_Sortie::ClickMoi() {
    Gestion_Personnage* hero = MaGestion_Personnage.get();
    // Without a hero the player stays on the sheet instead of leaving with nothing saved.
    if (!hero) {
        engine::Log::Error("Personnage1Menu_Sortie on '" + object()->name() + "' has no hero to save");
        return;
    }
    hero->EnregistrementPrefsPersonnage();
    engine::SceneManager::LoadScene("Campagne1");
}

}  // namespace norvane
