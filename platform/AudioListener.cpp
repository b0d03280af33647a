/*
 * Clamps and stores the listener volume, then has the found audio sources refresh theirs.
 */
#include "platform/AudioListener.h"

#include "platform/AudioSource.h"
#include "platform/Mathf.h"
#include "platform/Scene.h"

namespace engine {

void AudioListener::SetVolume(float volume) {
    volume_ = Mathf::Clamp01(volume);
    for (AudioSource* s : FindObjectsOfType<AudioSource>()) s->RefreshVolume();
}

}  // namespace engine
