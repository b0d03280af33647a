// Where audio sources send their sounds: a null backend headless, a mixer later; one is current.
#pragma once

#include <string>

#include "platform/AudioClip.h"

namespace engine {

class AudioBackend {
  public:
    struct Sound {
        int sourceId = 0;
        std::string sourceName;  // the source's object path
        AudioClipPtr clip;
        float volume = 1.0f;  // effective: source volume, mute and listener volume applied
        float pitch = 1.0f;
        bool loop = false;
        bool oneShot = false;
    };

    virtual ~AudioBackend() = default;
    // A source plays one clip at a time; a one-shot plays beside it.
    virtual void Play(const Sound& sound) = 0;
    virtual void Stop(int sourceId) = 0;
    virtual void Pause(int sourceId) = 0;
    virtual void Resume(int sourceId) = 0;
    virtual void SetVolume(int sourceId, float volume) = 0;
    // The audio clock in seconds: never scaled by the time scale, never backwards. Without a mixer it is
    // the unscaled frame time.
    virtual double Clock() const;

    // Never null: a null backend until one is set; SetCurrent(nullptr) goes back to it.
    static AudioBackend& Current();
    static void SetCurrent(AudioBackend* backend);
};

}  // namespace engine
