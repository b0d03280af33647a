/*
 * Forwards button presses straight to the scene manager and the device, passing the scene name on
 * unchanged.
 */
#include "ui/menus/UISingleton.h"

#include "platform/Device.h"
#include "platform/SceneManager.h"

namespace norvane {

void UISingleton::LoadScene(std::string Scene) {
    engine::SceneManager::LoadScene(Scene);
}

void UISingleton::QuitGame() {
    engine::Device::Quit();
}

}  // namespace norvane
