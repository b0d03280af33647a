/*
 * Logs each start with the game time and audio clock, and keeps one current volume per source
 * apart from that history.
 */
#include "platform/NullAudioBackend.h"

#include "platform/Time.h"

namespace engine {

void NullAudioBackend::Play(const Sound& play) {
    plays_.push_back({play.clip ? play.clip->name() : std::string(), play.sourceName, play.sourceId,
                      play.volume, play.pitch, play.loop, play.oneShot, Time::time(), Clock()});
    // A one-shot has its own volume, which must not replace that of the source's current sound.
    if (!play.oneShot) SetVolume(play.sourceId, play.volume);
}

void NullAudioBackend::SetVolume(int sourceId, float volume) {
    // Updating in place keeps one entry per source, which VolumeOf relies on to return the latest
    // value.
    for (auto& [id, v] : volumes_)
        if (id == sourceId) {
            v = volume;
            return;
        }
    volumes_.emplace_back(sourceId, volume);
}

std::vector<NullAudioBackend::Record> NullAudioBackend::PlaysOf(std::string_view clip) const {
    std::vector<Record> out;
    for (const Record& r : plays_)
        if (r.clip == clip) out.push_back(r);
    return out;
}

float NullAudioBackend::VolumeOf(int sourceId) const {
    for (const auto& [id, v] : volumes_)
        if (id == sourceId) return v;
    // Negative, so it cannot be confused with a source muted at 0.
    return -1.0f;
}

void NullAudioBackend::Clear() {
    plays_.clear();
    stops_.clear();
    volumes_.clear();
}

}  // namespace engine
