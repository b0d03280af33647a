/*
 * Switches its own object off at start unless the active scene's name contains
 * "BatailleDailyrun_".
 */
#include "modes/daily/Dailyrun_GameOver.h"

#include "platform/SceneManager.h"
#include "platform/SceneObject.h"

namespace norvane {

void GameOverPanelVictoireScript::Start() {
    if (engine::SceneManager::ActiveSceneName().find("BatailleDailyrun_") == std::string::npos)
        object()->SetActive(false);
}

}  // namespace norvane
