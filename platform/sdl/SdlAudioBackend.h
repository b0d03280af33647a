// Plays the audio sources' sounds through SDL2_mixer: a channel per sound, and one music channel.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/AudioBackend.h"
#include "platform/sdl/SdlHandles.h"

namespace engine::sdl {

// Tones are synthesised into chunks; files come from data/sounds/ (WAV or OGG). A looping sound file of
// twenty seconds or more is music: it streams on the mixer's music channel, one at a time. Sound volumes
// arrive with the source's and the listener's volume already applied.
class SdlAudioBackend : public AudioBackend {
  public:
    SdlAudioBackend() = default;
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    // Needs SDL's audio started; false (and a log line) when there is no audio device.
    bool Open();

    void Play(const Sound& sound) override;
    void Stop(int sourceId) override;
    void Pause(int sourceId) override;
    void Resume(int sourceId) override;
    void SetVolume(int sourceId, float volume) override;
    // The audio the mixer has produced, counted in its callback.
    double Clock() const override;

  private:
    struct Channel {
        int sourceId = -1;
        Mix_Chunk* chunk = nullptr;
        bool oneShot = false;
    };

    Mix_Chunk* ChunkFor(const AudioClip& clip, float pitch);
    bool PlayMusic(const Sound& sound);
    int FreeChannel();
    // The channel still plays what this source started on it.
    bool Owns(int channel, int sourceId, bool includeOneShots) const;

    static void CountMixed(void* self, Uint8* stream, int bytes);

    std::atomic<std::int64_t> mixedFrames_{0};
    bool open_ = false;
    int rate_ = 44100;
    int outputChannels_ = 2;
    std::map<std::string, ChunkPtr> chunks_;
    std::vector<Channel> channels_;
    MusicPtr music_;
    int musicSource_ = -1;
};

}  // namespace engine::sdl
