/*
 * Awake starts a coroutine that waits Delai, then hands Son to the audio manager.
 */
#include "ui/widgets/AudioClipImmediat.h"

#include "units/AudioManager.h"

namespace norvane {

void AudioClipImmediat::Awake() { StartRoutine(JouerLeSon()); }

engine::Routine AudioClipImmediat::JouerLeSon() {
    co_await engine::WaitSeconds{Delai};
    AudioManager::PlaySound(Son);
}

}  // namespace norvane
