// The scene's sound manager: the one entry for sound effects (PlaySound), a pool of five one-shot sources,
// the stored sound-effect volume on the master listener, and the game-over and ability sounds.
#pragma once

#include <vector>

#include "platform/AudioClip.h"
#include "platform/AudioSource.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace norvane {

class AudioManager : public engine::Component {
  public:
    static constexpr int kPoolSize = 5;

    std::vector<engine::Ref<engine::AudioSource>> audioSourceList;
    static inline float musicVolume = 0.75f;
    static inline float sfxVolume = 0.75f;
    // Scene data that no operation reads: the music belongs to the interface sound bank.
    std::vector<engine::AudioClipPtr> musicList;
    bool playMusic = true;
    bool shuffle = false;
    engine::Ref<engine::AudioSource> musicSource;
    static inline engine::Ref<AudioManager> instance;
    engine::Transform* thisT = nullptr;
    engine::AudioClipPtr gameWonSound;
    engine::AudioClipPtr gameLostSound;
    engine::AudioClipPtr abilityActivatedSound;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Creates a manager when the scene has none; an empty clip plays nothing.
    static void PlaySound(const engine::AudioClipPtr& clip);
    static void Init();
    void _PlaySound(const engine::AudioClipPtr& clip);
    // The first idle pooled source; 0 when all are busy (its sound is cut off).
    int GetUnusedAudioSourceID() const;

    void OnGameOver(int factionID);
    void OnAbilityActivated();

    static void SetSFXVolume(float val);
    static void SetMusicVolume(float val) { musicVolume = val; }
    static float GetMusicVolume() { return musicVolume; }
    static float GetSFXVolume() { return sfxVolume; }

  private:
    bool live_ = false;
};

}  // namespace norvane
