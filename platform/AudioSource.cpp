/*
 * Tracks one main sound per source and sends its commands to the current backend. Playback state
 * is computed here from Time::time() and values captured by Play, not asked of the backend.
 * Scheduled starts follow the backend's clock instead, which is not time-scaled. One-shots go
 * straight to the backend and leave the tracked state alone.
 */
#include "platform/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/AudioBackend.h"
#include "platform/AudioListener.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"

namespace engine {
namespace {
int g_nextSourceId = 1;
}  // namespace

AudioSource::AudioSource() : id_(g_nextSourceId++) {}

void AudioSource::SetVolume(float volume) {
    volume_ = Mathf::Clamp01(volume);
    RefreshVolume();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    RefreshVolume();
}

void AudioSource::SetIgnoreListenerVolume(bool ignore) {
    ignoreListenerVolume_ = ignore;
    RefreshVolume();
}

float AudioSource::effectiveVolume() const {
    if (mute_) return 0.0f;
    return volume_ * (ignoreListenerVolume_ ? 1.0f : AudioListener::volume());
}

// Nothing is sent while idle, since Play computes the volume afresh.
void AudioSource::RefreshVolume() {
    if (playing_) AudioBackend::Current().SetVolume(id_, effectiveVolume());
}

void AudioSource::Play() {
    if (!clip) return;
    if (!isActiveAndEnabled()) {
        Log::Warning("Sound '" + clip->name() + "' not played: the source on '" + object()->Path() +
                     "' is disabled");
        return;
    }
    playing_ = true;
    paused_ = false;
    startTime_ = Time::time();
    // Pitch, length and loop are captured so that later changes to the public fields do not shift
    // the tracked position. The absolute value lets the position advance under a negative pitch
    // too.
    playPitch_ = std::fabs(pitch);
    playLength_ = clip->length();
    playLoop_ = loop;
    AudioBackend::Sound s;
    s.sourceId = id_;
    s.sourceName = object()->Path();
    s.clip = clip;
    s.volume = effectiveVolume();
    s.pitch = pitch;
    s.loop = loop;
    AudioBackend::Current().Play(s);
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
    if (!oneShot || !isActiveAndEnabled()) return;
    AudioBackend::Sound s;
    s.sourceId = id_;
    s.sourceName = object()->Path();
    s.clip = oneShot;
    // The scale has no upper limit, so a one-shot may be louder than the source's own volume.
    s.volume = effectiveVolume() * Mathf::Max(0.0f, volumeScale);
    s.pitch = pitch;
    s.oneShot = true;
    AudioBackend::Current().Play(s);
}

void AudioSource::PlayScheduled(double audioTime) {
    // A new schedule replaces the pending one; a time already reached plays at once.
    scheduled_.Stop();
    if (audioTime <= dspTime()) {
        Play();
        return;
    }
    scheduled_ = StartRoutine(StartWhenDue(audioTime));
}

Routine AudioSource::StartWhenDue(double audioTime) {
    co_await WaitUntil{[audioTime] { return AudioSource::dspTime() >= audioTime; }};
    Play();
}

double AudioSource::dspTime() {
    return AudioBackend::Current().Clock();
}

void AudioSource::Stop() {
    // Cancelled before the early return, because a source waiting for its start is not yet
    // playing.
    scheduled_.Stop();
    if (!playing_) return;
    playing_ = false;
    paused_ = false;
    AudioBackend::Current().Stop(id_);
}

void AudioSource::Pause() {
    if (!playing_ || paused_) return;
    paused_ = true;
    pausedAt_ = Time::time();
    AudioBackend::Current().Pause(id_);
}

void AudioSource::UnPause() {
    if (!playing_ || !paused_) return;
    paused_ = false;
    // Moves the start forward by the length of the pause: started at 10, paused at 12 and resumed
    // at 15 gives 13, so the position is still 2 at pitch 1.
    startTime_ += Time::time() - pausedAt_;
    AudioBackend::Current().Resume(id_);
}

double AudioSource::Position() const {
    if (!playing_) return 0.0;
    return ((paused_ ? pausedAt_ : Time::time()) - startTime_) * playPitch_;
}

// playing_ stays set when a clip runs out, so the end of a non-looping sound is found by comparing
// position with length.
bool AudioSource::isPlaying() const {
    if (!playing_ || paused_ || playLength_ <= 0.0f) return false;
    return playLoop_ || Position() < playLength_;
}

float AudioSource::time() const {
    if (!playing_ || playLength_ <= 0.0f) return 0.0f;
    const double p = Position();
    // A looping 2-second clip at position 5 reports 1; without looping it reports 2.
    return static_cast<float>(playLoop_ ? std::fmod(p, static_cast<double>(playLength_))
                                        : std::min(p, static_cast<double>(playLength_)));
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Register() {
    using Json = nlohmann::json;
    ComponentRegistry::Register<AudioSource>("AudioSource")
        .Field("clip", &AudioSource::clip)
        .Custom("volume",
                [](AudioSource& s, const Json& v, LoadContext&) -> std::string {
                    if (!v.is_number()) return "expected a number";
                    // Written directly, with the same clamp as SetVolume but no message to the
                    // backend.
                    s.volume_ = Mathf::Clamp01(v.get<float>());
                    return "";
                })
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("mute", &AudioSource::mute_)
        .Field("ignoreListenerVolume", &AudioSource::ignoreListenerVolume_)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
}

void RegisterAudioComponents() {
    AudioSource::Register();
    ComponentRegistry::Register<AudioListener>("AudioListener");
}

}  // namespace engine
