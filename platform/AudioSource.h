// Plays clips on its object: one clip at a time (music, a loop, a sound), plus one-shots beside it.
#pragma once

#include "platform/AudioClip.h"
#include "platform/Component.h"

namespace engine {

class AudioSource : public Component {
  public:
    AudioSource();

    AudioClipPtr clip;
    float pitch = 1.0f;
    bool loop = false;
    bool playOnAwake = true;

    int id() const { return id_; }

    float volume() const { return volume_; }
    void SetVolume(float volume);
    bool mute() const { return mute_; }
    void SetMute(bool mute);
    bool ignoreListenerVolume() const { return ignoreListenerVolume_; }
    void SetIgnoreListenerVolume(bool ignore);
    // Source volume, mute and (unless ignored) the listener volume.
    float effectiveVolume() const;

    // Restarts `clip` from its beginning; nothing without a clip.
    void Play();
    // Plays beside the current clip; it does not count in isPlaying.
    void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1.0f);
    // Plays `clip` when the audio clock reaches the time; a time at or before the clock plays at once. A
    // later call replaces a start still waiting; Stop drops it.
    void PlayScheduled(double audioTime);
    bool isScheduled() const { return scheduled_.IsRunning(); }
    void Stop();
    void Pause();
    void UnPause();
    // True from Play until the clip's length divided by the pitch has passed in game time (always when
    // looping); false while paused and for a zero-length clip.
    bool isPlaying() const;
    // Seconds into the clip.
    float time() const;

    // Sends the effective volume to the backend while a clip plays.
    void RefreshVolume();

    void OnEnable() override;
    void OnDisable() override;

    // The audio clock now (AudioBackend::Clock).
    static double dspTime();

    static void Register();

  private:
    double Position() const;
    Routine StartWhenDue(double audioTime);

    int id_;
    float volume_ = 1.0f;
    bool mute_ = false;
    bool ignoreListenerVolume_ = false;
    bool playing_ = false;
    bool paused_ = false;
    double startTime_ = 0.0;
    double pausedAt_ = 0.0;
    float playPitch_ = 1.0f;
    float playLength_ = 0.0f;
    bool playLoop_ = false;
    RoutineHandle scheduled_;
};

void RegisterAudioComponents();

}  // namespace engine
