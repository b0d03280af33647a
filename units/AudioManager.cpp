/*
 * Plays one-shot sounds through a small pool of child audio sources owned by a single manager.
 * Awake claims the static instance and builds the pool, and OnEnable then subscribes to the
 * game-over and ability events. Event handlers and the static PlaySound all end in _PlaySound,
 * which picks a source and starts the clip.
 */
#include "units/AudioManager.h"

#include <string>

#include "battle/flow/FactionManager.h"
#include "battle/flow/GameControl.h"
#include "foundation/SolidPlayerPrefs.h"
#include "platform/AudioListener.h"
#include "platform/Scene.h"
#include "units/AbilityManagerFaction.h"
#include "units/AbilityManagerUnit.h"

namespace norvane {

void AudioManager::Awake() {
    // A duplicate leaves before live_ is set, so its OnEnable and OnDisable do nothing and the
    // first manager stays in instance.
    if (instance && instance.get() != this) {
        engine::Destroy(object());
        return;
    }
    live_ = true;
    instance = this;
    thisT = &transform();
    // The listener volume carries the sound-effect setting, so a source on the manager's own
    // object is exempted from it; the pooled sources below still follow it.
    if (auto* own = object()->GetComponent<engine::AudioSource>()) own->SetIgnoreListenerVolume(true);
    for (int i = 1; i <= kPoolSize; ++i) {
        engine::SceneObject* child = engine::CreateObject(std::to_string(i), thisT);
        child->transform().SetLocalPosition(engine::Vector3(0, 0, 0));
        auto* src = child->AddComponent<engine::AudioSource>();
        src->playOnAwake = false;
        src->loop = false;
        audioSourceList.emplace_back(src);
    }
    engine::AudioListener::SetVolume(SolidPlayerPrefs::GetFloat("VolumeSons", 0));
}

void AudioManager::OnEnable() {
    // A second manager removes itself and never listens.
    if (!live_) return;
    GameControl::onGameOverE.Add(this, &AudioManager::OnGameOver);
    AbilityManagerUnit::onAbilityActivatedE.Add(this, &AudioManager::OnAbilityActivated);
    AbilityManagerFaction::onAbilityActivatedE.Add(this, &AudioManager::OnAbilityActivated);
}

void AudioManager::OnDisable() {
    if (!live_) return;
    GameControl::onGameOverE.Remove(this, &AudioManager::OnGameOver);
    AbilityManagerUnit::onAbilityActivatedE.Remove(this, &AudioManager::OnAbilityActivated);
    AbilityManagerFaction::onAbilityActivatedE.Remove(this, &AudioManager::OnAbilityActivated);
}

void AudioManager::Init() {
    if (instance) return;
    engine::CreateObject("AudioManager")->AddComponent<AudioManager>();
}

void AudioManager::PlaySound(const engine::AudioClipPtr& clip) {
    Init();
    // instance is read again after Init because a newly created manager registers itself in Awake;
    // if none is registered, the sound is dropped.
    if (AudioManager* m = instance.get()) m->_PlaySound(clip);
}

void AudioManager::_PlaySound(const engine::AudioClipPtr& clip) {
    if (!clip) return;
    const int id = GetUnusedAudioSourceID();
    // An empty pool also yields ID 0, and this check stops it from indexing the empty list.
    if (id >= static_cast<int>(audioSourceList.size())) return;
    engine::AudioSource* src = audioSourceList[static_cast<std::size_t>(id)].get();
    if (!src) return;
    src->clip = clip;
    src->Play();
}

int AudioManager::GetUnusedAudioSourceID() const {
    for (std::size_t i = 0; i < audioSourceList.size(); ++i) {
        const engine::AudioSource* src = audioSourceList[i].get();
        if (src && !src->isPlaying()) return static_cast<int>(i);
    }
    return 0;
}

void AudioManager::OnGameOver(int factionID) {
    _PlaySound(FactionManager::IsPlayerFaction(factionID) ? gameWonSound : gameLostSound);
}

void AudioManager::OnAbilityActivated() {
    _PlaySound(abilityActivatedSound);
}

void AudioManager::SetSFXVolume(float val) {
    sfxVolume = val;
    // Takes effect at once on the listener, but does not write the stored preference that Awake
    // reads.
    engine::AudioListener::SetVolume(val);
}

}  // namespace norvane
