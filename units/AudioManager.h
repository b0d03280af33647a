// The scene's sound manager: the one way sound effects are played, on a pool of five one-shot sources.
#pragma once

#include <vector>

#include "platform/AudioClip.h"
#include "platform/AudioSource.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Transform.h"

namespace norvane {

class AudioManager : public engine::Component {
  public:
    std::vector<engine::Ref<engine::AudioSource>> audioSourceList;
    static inline engine::Ref<AudioManager> instance;
    engine::Transform* thisT = nullptr;

    static constexpr int kPoolSize = 5;

    // Plays the clip once on a free pooled source, creating the manager when the scene has none; an empty
    // clip plays nothing.
    static void PlaySound(const engine::AudioClipPtr& clip);
    static void Init();

    void _PlaySound(const engine::AudioClipPtr& clip);
    // The first pooled source that is not playing; 0 when all are, which cuts that one off.
    int GetUnusedAudioSourceID() const;

    void Awake() override;
};

}  // namespace norvane
