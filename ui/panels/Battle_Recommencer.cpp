/*
 * Loads the currently active scene again, looked up by name at the click.
 */
#include "ui/panels/Battle_Recommencer.h"

#include "platform/SceneManager.h"

namespace norvane {

void Battle_Recommencer::ClickMoi() {
    engine::SceneManager::LoadScene(engine::SceneManager::ActiveSceneName());
}

}  // namespace norvane
