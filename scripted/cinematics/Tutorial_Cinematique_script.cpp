/*
 * Loads the fixed scene "Tutorial" through Chargement::ChargerScene, so the main menu opens if
 * that scene is not found.
 */
#include "scripted/cinematics/Tutorial_Cinematique_script.h"

#include "scripted/cinematics/Chargement.h"

namespace norvane {

void Tutorial_Cinematique_script::Awake() {
    StartRoutine(MaCinematique());
}

engine::Routine Tutorial_Cinematique_script::MaCinematique() {
    co_await engine::WaitSeconds{0.5f};
    Chargement::ChargerScene("Tutorial");
}

}  // namespace norvane
