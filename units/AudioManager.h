// The scene's sound manager: one-off sound effects on a shared source.
#pragma once

#include "platform/AudioClip.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace norvane {

class AudioManager : public engine::Component {
  public:
    static inline engine::Ref<AudioManager> instance;

    void Awake() override;
    void OnDestroy() override;

    // Plays the clip once; creates the manager when the scene has none. A missing clip plays nothing.
    static void PlaySound(const engine::AudioClipPtr& clip);
};

}  // namespace norvane
