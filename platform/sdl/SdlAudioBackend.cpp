/*
 * Plays sounds on SDL_mixer channels and keeps enough records to find them again by source id.
 * Play stops what the source held, sends long looping files to the music channel, and plays the
 * rest as cached chunks on a free channel. channels_ notes which source started which chunk on
 * each mixer channel, and Stop, Pause, Resume and SetVolume search it through Owns. The mixer's
 * callback counts produced frames on the audio thread, and Clock turns that count into seconds.
 * Until Open succeeds the playing calls return without effect.
 */
#include "platform/sdl/SdlAudioBackend.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/sdl/SdlToneSynth.h"

namespace engine::sdl {
namespace {

// FreeChannel doubles the pool from the first number up to the second: 32, 64, 128, 256.
constexpr int kStartChannels = 32;
constexpr int kMaxChannels = 256;
constexpr float kMusicSeconds = 20.0f;

int MixVolume(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// A chunk that owns its samples through SDL's allocator, so Mix_FreeChunk releases both.
ChunkPtr ChunkOf(const std::int16_t* samples, std::size_t count) {
    auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
    if (!chunk) return nullptr;
    const std::size_t bytes = count * sizeof(std::int16_t);
    // This flag tells Mix_FreeChunk that the sample buffer belongs to the chunk and must be freed
    // with it.
    chunk->allocated = 1;
    // An empty clip still gets a small buffer, so a null result here means that memory ran out;
    // alen keeps the true size, 0.
    chunk->abuf = static_cast<Uint8*>(SDL_malloc(std::max<std::size_t>(bytes, 4)));
    chunk->alen = static_cast<Uint32>(bytes);
    chunk->volume = MIX_MAX_VOLUME;
    if (!chunk->abuf) {
        SDL_free(chunk);
        return nullptr;
    }
    if (bytes) std::memcpy(chunk->abuf, samples, bytes);
    return ChunkPtr(chunk);
}

// SDL_mixer has no pitch: a pitched file sound is played from a resampled copy.
ChunkPtr Resampled(const Mix_Chunk& source, float pitch, int channels) {
    const auto* in = reinterpret_cast<const std::int16_t*>(source.abuf);
    const std::size_t width = static_cast<std::size_t>(std::max(1, channels));
    // A frame is one sample for each output channel, interleaved, so four bytes in 16-bit stereo.
    const std::size_t frames = source.alen / sizeof(std::int16_t) / width;
    // Pitch 2 turns 44100 frames into 22050, and pitch 0.5 into 88200. The floor keeps the copy
    // within twenty times the source. An empty source gives no output frames, so the loop's frames
    // - 1 is never reached with zero.
    const auto outFrames = static_cast<std::size_t>(static_cast<double>(frames) / std::max(0.05f, pitch));
    std::vector<std::int16_t> out(outFrames * width);
    for (std::size_t i = 0; i < outFrames; ++i) {
        const double at = static_cast<double>(i) * pitch;
        // Interpolates between neighbouring frames: at pitch 1.5, output frame 3 falls at 4.5 and
        // is the mean of frames 4 and 5. Past the end the last frame is held.
        const auto a = std::min(frames - 1, static_cast<std::size_t>(at));
        const std::size_t b = std::min(frames - 1, a + 1);
        const double t = at - static_cast<double>(a);
        for (std::size_t c = 0; c < width; ++c)
            out[i * width + c] =
                static_cast<std::int16_t>(std::lround(in[a * width + c] * (1.0 - t) + in[b * width + c] * t));
    }
    return ChunkOf(out.data(), out.size());
}

// Identifies a rendered chunk by what shapes its sound. Pitch is rounded to hundredths, so 1.0 and
// 1.004 share a key, and whichever was made first serves both.
std::string KeyOf(const AudioClip& clip, float pitch) {
    std::string key = clip.name() + '|' + clip.file() + '|' + std::to_string(clip.length());
    if (const AudioClip::Tone* t = clip.tone())
        key += '|' + std::to_string(t->frequency) + '|' + std::to_string(static_cast<int>(t->waveform)) +
               '|' + std::to_string(t->volume);
    return key + '|' + std::to_string(std::lround(pitch * 100.0f));
}

}  // namespace

// The callback holds a pointer to this object, so it is removed first. Playback then stops before
// the music and chunks are freed, because the mixer reads their samples while they play, and the
// mixer closes last.
SdlAudioBackend::~SdlAudioBackend() {
    if (&AudioBackend::Current() == this) AudioBackend::SetCurrent(nullptr);
    if (!open_) return;
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    music_.reset();
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
}

bool SdlAudioBackend::Open() {
    Mix_Init(MIX_INIT_OGG);
    // No format changes allowed: the mixer converts, and generated tones can be written in one known format.
    if (Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        Log::Warning(std::string("Audio: no sound device (") + Mix_GetError() + "); the game runs silent");
        Mix_Quit();
        return false;
    }
    int format = 0;
    // The rate and channel count are stored before the callback is registered, since the callback
    // and the tone rendering depend on them.
    Mix_QuerySpec(&rate_, reinterpret_cast<Uint16*>(&format), &outputChannels_);
    // The index in channels_ is the mixer's channel number, so both must grow together.
    channels_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kStartChannels)), Channel{});
    Mix_SetPostMix(&SdlAudioBackend::CountMixed, this);
    open_ = true;
    return true;
}

// Runs on the audio thread, hence the atomic. 4096 bytes of 16-bit stereo count as 1024 frames.
// Relaxed order is enough because no other data is published through the counter.
void SdlAudioBackend::CountMixed(void* self, Uint8*, int bytes) {
    auto* backend = static_cast<SdlAudioBackend*>(self);
    const int frameBytes = static_cast<int>(sizeof(std::int16_t)) * std::max(1, backend->outputChannels_);
    backend->mixedFrames_.fetch_add(bytes / frameBytes, std::memory_order_relaxed);
}

// Moves in steps of one mixed buffer: 441000 frames at 44100 Hz read as 10 seconds. Without a
// device the base class's clock takes over.
double SdlAudioBackend::Clock() const {
    if (!open_) return AudioBackend::Clock();
    return static_cast<double>(mixedFrames_.load(std::memory_order_relaxed)) / std::max(1, rate_);
}

// Returns a pointer that chunks_ owns until the destructor, so channels may keep it. Failures are
// cached as null too: a missing file is logged once and not tried again.
Mix_Chunk* SdlAudioBackend::ChunkFor(const AudioClip& clip, float pitch) {
    const std::string key = KeyOf(clip, pitch);
    if (auto it = chunks_.find(key); it != chunks_.end()) return it->second.get();
    ChunkPtr chunk;
    if (const AudioClip::Tone* tone = clip.tone()) {
        const auto samples = SdlToneSynth::Render(*tone, clip.length() / std::max(0.05f, pitch), pitch, rate_,
                                                  outputChannels_);
        chunk = ChunkOf(samples.data(), samples.size());
    } else if (!clip.file().empty()) {
        // A pitched file is resampled from the copy at pitch 1, which is loaded and cached first,
        // so different pitches share one read from disk.
        const std::string plainKey = KeyOf(clip, 1.0f);
        Mix_Chunk* plain = nullptr;
        if (auto it = chunks_.find(plainKey); it != chunks_.end()) {
            plain = it->second.get();
        } else {
            const std::filesystem::path file = Paths::AssetDir() / "sounds" / clip.file();
            ChunkPtr loaded(Mix_LoadWAV(file.string().c_str()));
            if (!loaded) Log::Warning("Audio: cannot load " + file.string() + ": " + Mix_GetError());
            plain = loaded.get();
            chunks_[plainKey] = std::move(loaded);
        }
        if (plainKey == key || !plain) return plain;
        chunk = Resampled(*plain, pitch, outputChannels_);
    }
    Mix_Chunk* raw = chunk.get();
    chunks_[key] = std::move(chunk);
    return raw;
}

// Loads before halting, so a failed load leaves another source's music running and lets Play fall
// back to a chunk.
bool SdlAudioBackend::PlayMusic(const Sound& sound) {
    const std::filesystem::path file = Paths::AssetDir() / "sounds" / sound.clip->file();
    MusicPtr music(Mix_LoadMUS(file.string().c_str()));
    if (!music) {
        Log::Warning("Audio: cannot load music " + file.string() + ": " + Mix_GetError());
        return false;
    }
    Mix_HaltMusic();
    music_ = std::move(music);
    musicSource_ = sound.sourceId;
    Mix_VolumeMusic(MixVolume(sound.volume));
    Mix_PlayMusic(music_.get(), -1);
    return true;
}

// Paused channels still count as playing to the mixer and are not reused. With 32 busy channels
// the pool grows to 64 and channel 32 is returned; with 256 busy the result is -1 and Play drops
// the sound.
int SdlAudioBackend::FreeChannel() {
    for (std::size_t i = 0; i < channels_.size(); ++i)
        if (!Mix_Playing(static_cast<int>(i))) return static_cast<int>(i);
    const int now = static_cast<int>(channels_.size());
    if (now >= kMaxChannels) return -1;
    channels_.resize(static_cast<std::size_t>(Mix_AllocateChannels(std::min(kMaxChannels, now * 2))));
    return now < static_cast<int>(channels_.size()) ? now : -1;
}

// Records are not cleared when a sound ends, so the id alone proves nothing: the channel must
// still be playing, and playing the recorded chunk.
bool SdlAudioBackend::Owns(int channel, int sourceId, bool includeOneShots) const {
    const Channel& c = channels_[static_cast<std::size_t>(channel)];
    return c.sourceId == sourceId && (includeOneShots || !c.oneShot) && Mix_Playing(channel) &&
           Mix_GetChunk(channel) == c.chunk;
}

void SdlAudioBackend::Play(const Sound& sound) {
    if (!open_ || !sound.clip) return;
    // A source has one ordinary sound at a time, so a new one replaces the old; one-shots skip
    // this and may overlap.
    if (!sound.oneShot) {
        for (std::size_t i = 0; i < channels_.size(); ++i)
            if (Owns(static_cast<int>(i), sound.sourceId, false)) Mix_HaltChannel(static_cast<int>(i));
        if (musicSource_ == sound.sourceId) {
            Mix_HaltMusic();
            musicSource_ = -1;
        }
        if (sound.loop && !sound.clip->file().empty() && sound.clip->length() >= kMusicSeconds &&
            PlayMusic(sound))
            return;
    }
    Mix_Chunk* chunk = ChunkFor(*sound.clip, sound.pitch);
    if (!chunk) return;
    const int channel = FreeChannel();
    if (channel < 0) return;
    // Channel volume outlasts the sound that set it, so it is set before the start to keep the
    // last user's level from being heard.
    Mix_Volume(channel, MixVolume(sound.volume));
    if (Mix_PlayChannel(channel, chunk, sound.loop ? -1 : 0) < 0) return;
    channels_[static_cast<std::size_t>(channel)] = Channel{sound.sourceId, chunk, sound.oneShot};
}

void SdlAudioBackend::Stop(int sourceId) {
    if (!open_) return;
    for (std::size_t i = 0; i < channels_.size(); ++i)
        if (Owns(static_cast<int>(i), sourceId, true)) Mix_HaltChannel(static_cast<int>(i));
    if (musicSource_ == sourceId) {
        Mix_HaltMusic();
        musicSource_ = -1;
    }
}

void SdlAudioBackend::Pause(int sourceId) {
    if (!open_) return;
    for (std::size_t i = 0; i < channels_.size(); ++i)
        if (Owns(static_cast<int>(i), sourceId, true)) Mix_Pause(static_cast<int>(i));
    if (musicSource_ == sourceId) Mix_PauseMusic();
}

void SdlAudioBackend::Resume(int sourceId) {
    if (!open_) return;
    for (std::size_t i = 0; i < channels_.size(); ++i)
        if (Owns(static_cast<int>(i), sourceId, true)) Mix_Resume(static_cast<int>(i));
    if (musicSource_ == sourceId) Mix_ResumeMusic();
}

// One-shots are left out and keep the volume they started with, unlike in Stop, Pause and Resume,
// which reach them.
void SdlAudioBackend::SetVolume(int sourceId, float volume) {
    if (!open_) return;
    for (std::size_t i = 0; i < channels_.size(); ++i)
        if (Owns(static_cast<int>(i), sourceId, false)) Mix_Volume(static_cast<int>(i), MixVolume(volume));
    if (musicSource_ == sourceId) Mix_VolumeMusic(MixVolume(volume));
}

}  // namespace engine::sdl
