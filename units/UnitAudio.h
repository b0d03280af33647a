// A unit template's fixed sounds: select, move, attack, hit, death and victory. Any clip may be empty.
#pragma once

#include "platform/AudioClip.h"
#include "platform/Component.h"

namespace norvane {

class UnitAudio : public engine::Component {
  public:
    engine::AudioClipPtr selectSound;
    engine::AudioClipPtr moveSound;
    engine::AudioClipPtr attackSound;
    engine::AudioClipPtr hitSound;
    engine::AudioClipPtr destroySound;
    engine::AudioClipPtr victorySound;

    void Awake() override;

    void Select();
    void Move();
    void Attack();
    void Hit();
    void Victory();
    // Seconds of the death sound, 0 without one.
    float Destroy();
};

}  // namespace norvane
