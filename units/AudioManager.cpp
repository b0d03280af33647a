#include "units/AudioManager.h"

#include <string>

#include "foundation/SolidPlayerPrefs.h"
#include "platform/AudioListener.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"

namespace norvane {

void AudioManager::PlaySound(const engine::AudioClipPtr& clip) {
    if (!clip) return;
    Init();
    if (AudioManager* manager = instance.get()) manager->_PlaySound(clip);
}

void AudioManager::Init() {
    if (instance) return;
    engine::CreateObject("AudioManager")->AddComponent<AudioManager>();
}

void AudioManager::Awake() {
    if (instance && instance.get() != this) {
        engine::Destroy(object());
        return;
    }
    instance = this;
    thisT = &transform();
    if (auto* own = GetComponent<engine::AudioSource>()) own->SetIgnoreListenerVolume(true);
    for (int i = 1; i <= kPoolSize; ++i) {
        engine::SceneObject* holder = engine::CreateObject(std::to_string(i), thisT);
        auto* source = holder->AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
        source->loop = false;
        audioSourceList.emplace_back(source);
    }
    engine::AudioListener::SetVolume(SolidPlayerPrefs::GetFloat("VolumeSons", 0.0f));
}

void AudioManager::_PlaySound(const engine::AudioClipPtr& clip) {
    if (audioSourceList.empty()) return;
    engine::AudioSource* source = audioSourceList[static_cast<std::size_t>(GetUnusedAudioSourceID())].get();
    if (!source) return;
    source->clip = clip;
    source->Play();
}

int AudioManager::GetUnusedAudioSourceID() const {
    for (std::size_t i = 0; i < audioSourceList.size(); ++i)
        if (const engine::AudioSource* s = audioSourceList[i].get(); s && !s->isPlaying()) return static_cast<int>(i);
    return 0;
}

}  // namespace norvane
