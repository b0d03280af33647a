/*
 * Start hides the lock mark, tests for a campaign at once and leaves a routine to repeat the test
 * after a short delay. Both tests go through Verrouille, which can lock the entry but not unlock
 * it.
 */
#include "campaign/MainMenu_PoursuivreCampagne.h"

#include "campaign/BatailleCampagne.h"
#include "platform/SceneManager.h"
#include "platform/ui/Button.h"

namespace norvane {

void MainMenu_PoursuivreCampagne::Start() {
    if (engine::SceneObject* v = Verrou.get()) v->SetActive(false);
    Verrouille();
    StartRoutine(EventInitBouton());
}

engine::Routine MainMenu_PoursuivreCampagne::EventInitBouton() {
    co_await engine::WaitSeconds{kDelaiVerification};
    Verrouille();
}

void MainMenu_PoursuivreCampagne::Verrouille() {
    // An existing campaign leaves the button and the mark untouched.
    if (LireCampagne1() != 0) return;
    if (auto* bouton = GetComponent<engine::Button>()) bouton->SetInteractable(false);
    if (engine::SceneObject* v = Verrou.get()) v->SetActive(true);
}

void MainMenu_PoursuivreCampagne::ClickMoi() {
    engine::SceneManager::LoadScene(kCarte);
}

}  // namespace norvane
