// Headless audio: plays nothing and records every sound started, so tests can assert on what was heard.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/AudioBackend.h"

namespace engine {

class NullAudioBackend : public AudioBackend {
  public:
    struct Record {
        std::string clip;    // the clip's name
        std::string source;  // the source's object path
        int sourceId = 0;
        float volume = 0.0f;
        float pitch = 1.0f;
        bool loop = false;
        bool oneShot = false;
        double time = 0.0;   // scaled game time when it started
        double clock = 0.0;  // the audio clock when it started
    };

    void Play(const Sound& sound) override;
    void Stop(int sourceId) override { stops_.push_back(sourceId); }
    void Pause(int) override {}
    void Resume(int) override {}
    void SetVolume(int sourceId, float volume) override;

    const std::vector<Record>& plays() const { return plays_; }
    // Starts of one clip, by its name.
    std::vector<Record> PlaysOf(std::string_view clip) const;
    const std::vector<int>& stops() const { return stops_; }
    // The last volume set for the source's current sound, or -1 when it never played.
    float VolumeOf(int sourceId) const;
    void Clear();

  private:
    std::vector<Record> plays_;
    std::vector<int> stops_;
    std::vector<std::pair<int, float>> volumes_;
};

}  // namespace engine
