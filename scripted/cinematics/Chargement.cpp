#include "scripted/cinematics/Chargement.h"

#include "platform/Assets.h"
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
    const bool nomSur = !scene.empty() && scene.find('/') == std::string_view::npos &&
                        scene.find('\\') == std::string_view::npos &&
                        scene.find("..") == std::string_view::npos;
    if (nomSur && engine::Assets::Exists("scenes/" + std::string(scene))) {
        engine::SceneManager::LoadScene(scene);
        return;
    }
    engine::Log::Error("Scene \"" + std::string(scene) + "\" not found; loading \"MainMenu\" instead");
    engine::SceneManager::LoadScene("MainMenu");
}

}  // namespace norvane
