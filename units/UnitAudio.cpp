/*
 * Plays a unit's clips through AudioManager and skips those that are unset; Awake hands this
 * component to the Unit on the same object, if there is one.
 */
#include "units/UnitAudio.h"

#include "units/AudioManager.h"
#include "units/Unit.h"

namespace norvane {

namespace {

void PlayIfSet(const engine::AudioClipPtr& clip) {
    if (clip) AudioManager::PlaySound(clip);
}

}  // namespace

void UnitAudio::Awake() {
    if (Unit* u = object()->GetComponent<Unit>()) u->SetAudio(this);
}

void UnitAudio::Select() { PlayIfSet(selectSound); }
void UnitAudio::Move() { PlayIfSet(moveSound); }
void UnitAudio::Attack() { PlayIfSet(attackSound); }
void UnitAudio::Hit() { PlayIfSet(hitSound); }
void UnitAudio::Victory() { PlayIfSet(victorySound); }

float UnitAudio::Destroy() {
    // Leaves before length() could be called on an empty clip.
    if (!destroySound) return 0.0f;
    AudioManager::PlaySound(destroySound);
    return destroySound->length();
}

}  // namespace norvane
