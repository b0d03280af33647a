/*
 * Starts the slide show without raising Pointeur, so slide 0 comes first; the later slides come
 * through IncrementePointeur, and NextScene is loaded after the last.
 */
#include "scripted/cinematics/Campagne1_Cinematique.h"

#include "scripted/cinematics/Chargement.h"

namespace norvane {

void Campagne1_Cinematique::Awake() {
    Pointeur = 0;
    VerifieImages();
    StartRoutine(InitAffichage());
}

engine::Routine Campagne1_Cinematique::InitAffichage() {
    co_await engine::WaitSeconds{3.0f};
    EcranNoir(false);
    StartRoutine(IncrementeAffichage());
}

void Campagne1_Cinematique::FinDuDiaporama() {
    EcranNoir(true);
    Chargement::ChargerScene(NextScene);
}

}  // namespace norvane
