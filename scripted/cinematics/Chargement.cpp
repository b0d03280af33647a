/*
 * Loads the next scene after a wait, through a static method that the other lead-ins call without
 * an instance.
 */
#include "scripted/cinematics/Chargement.h"

#include "foundation/ScenesDuJeu.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"

namespace norvane {

void Chargement::Awake() {
    StartRoutine(EvenementNextScene());
}

engine::Routine Chargement::EvenementNextScene() {
    co_await engine::WaitSeconds{1.0f};
    ChargerScene(NextScene);
}

void Chargement::ChargerScene(std::string_view scene) {
    // Checked before loading, so a name that SceneDuJeu refuses reaches the fallback below instead
    // of LoadScene.
    if (SceneDuJeu(scene)) {
        engine::SceneManager::LoadScene(scene);
        return;
    }
    engine::Log::Error("Scene \"" + std::string(scene) + "\" not found; loading \"MainMenu\" instead");
    engine::SceneManager::LoadScene("MainMenu");
}

}  // namespace norvane
