/*
 * Plays the clip held in the matching field whenever one of its two methods is called.
 */
#include "ui/menus/AnimationMainMenu.h"

#include "units/AudioManager.h"

namespace norvane {

void AnimationMainMenu::_MainMenu_Sort() {
    AudioManager::PlaySound(SonSort);
}

void AnimationMainMenu::_MainMenu_Rewind() {
    AudioManager::PlaySound(SonRewind);
}

}  // namespace norvane
