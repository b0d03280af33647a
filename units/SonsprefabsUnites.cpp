/*
 * Maps a sound name or a clip to playback through AudioManager, and spawns a death effect where
 * the object stands.
 */
#include "units/SonsprefabsUnites.h"

#include "platform/Quaternion.h"
#include "platform/SceneLoader.h"
#include "units/AudioManager.h"

namespace norvane {

void SonsprefabsUnites::PlayMySoundName(std::string MonSon) {
    // A pointer avoids copying the clip handle, and null marks an unmatched name.
    const engine::AudioClipPtr* clip = nullptr;
    if (MonSon == "Move") clip = &Son_Move;
    else if (MonSon == "Attack") clip = &Son_Attack;
    else if (MonSon == "Hit") clip = &Son_Hit;
    else if (MonSon == "Destroy") clip = &Son_Destroy;
    else if (MonSon == "Victory") clip = &Son_Victory;
    else if (MonSon == "SP1") clip = &Son_SP1;
    else if (MonSon == "SP2") clip = &Son_SP2;
    else if (MonSon == "SP3") clip = &Son_SP3;
    if (clip) PlayMySound(*clip);
}

void SonsprefabsUnites::PlayMySound(const engine::AudioClipPtr& MonSon) {
    // An unset clip is skipped here, so a unit need not fill every sound slot.
    if (MonSon) AudioManager::PlaySound(MonSon);
}

void SonsprefabsUnites::DeathEffect(const engine::TemplateRef& MonEffet) {
    if (MonEffet.empty()) return;
    engine::Instantiate(MonEffet.path, nullptr, transform().position(), engine::Quaternion::identity);
}

}  // namespace norvane
