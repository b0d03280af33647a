/*
 * Starts the loading countdown in Awake, with the slide text and picture hidden, so the battle's
 * scene loads whether or not the player advances a slide.
 */
#include "scripted/cinematics/Cinematiques.h"

#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scripted/cinematics/Chargement.h"

namespace norvane {

void Cinematiques::Awake() {
    Pointeur = 0;
    VerifieImages();
    if (engine::Text* texte = MonTexte.get()) texte->object()->SetActive(false);
    if (engine::Image* image = MonImage.get()) image->object()->SetActive(false);
    StartRoutine(FinAffichage());
}

engine::Routine Cinematiques::FinAffichage() {
    // Shown before the wait, so the loading text stands for the whole second.
    if (engine::SceneObject* loading = MonTexteLoading.get()) loading->SetActive(true);
    co_await engine::WaitSeconds{1.0f};
    Chargement::ChargerScene(NextScene);
}

void Cinematiques::FinDuDiaporama() {
    StartRoutine(FinAffichage());
}

}  // namespace norvane
