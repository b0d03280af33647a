/*
 * The path variant loads its clip and goes through PlayMySound, ignoring an empty path.
 * HeuredeMourir destroys the whole object, not just this component.
 */
#include "ui/widgets/UIDestroyMe.h"

#include "platform/Scene.h"
#include "units/AudioManager.h"

namespace norvane {

void UIDestroyMe::PlayMySound(const engine::AudioClipPtr& MonSon) { AudioManager::PlaySound(MonSon); }

void UIDestroyMe::PlayMySoundPath(std::string path) {
    if (!path.empty()) PlayMySound(engine::AudioClip::Load(path));
}

void UIDestroyMe::HeuredeMourir() { engine::Destroy(object()); }

}  // namespace norvane
