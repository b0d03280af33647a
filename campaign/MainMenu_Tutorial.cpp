/*
 * A click loads the lead-in scene directly, without touching any preference.
 */
#include "campaign/MainMenu_Tutorial.h"

#include "platform/SceneManager.h"

namespace norvane {

void MainMenu_Tutorial::ClickMoi() { engine::SceneManager::LoadScene(kSceneSuivante); }

}  // namespace norvane
