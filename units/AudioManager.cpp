#include "units/AudioManager.h"

#include "platform/AudioSource.h"
#include "platform/Scene.h"

namespace norvane {

void AudioManager::Awake() {
    if (!instance) instance = this;
}

void AudioManager::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void AudioManager::PlaySound(const engine::AudioClipPtr& clip) {
    if (!clip) return;
    AudioManager* manager = instance.get();
    if (!manager) manager = engine::CreateObject("AudioManager")->AddComponent<AudioManager>();
    engine::AudioSource* source = manager->GetComponent<engine::AudioSource>();
    if (!source) {
        source = manager->object()->AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
    }
    // One-shots play beside each other, so one source serves every effect.
    source->PlayOneShot(clip);
}

}  // namespace norvane
