// A sound as an asset: a sound file or a generated tone, with its length in seconds.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/ComponentRegistry.h"

namespace engine {

class AudioClip {
  public:
    enum class Waveform { Sine, Square, Triangle, Sawtooth, Noise };
    struct Tone {
        float frequency = 440.0f;
        Waveform waveform = Waveform::Sine;
        float volume = 1.0f;
    };

    AudioClip(std::string name, float length)
        : name_(std::move(name)), length_(length > 0.0f ? length : 0.0f) {}

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    // The sound file under data/sounds/ ("hit.wav"), empty for a tone.
    const std::string& file() const { return file_; }
    bool isTone() const { return tone_ != nullptr; }
    const Tone* tone() const { return tone_.get(); }

    static std::shared_ptr<const AudioClip> MakeTone(std::string name, float frequency, float duration,
                                                     Waveform waveform = Waveform::Sine, float volume = 1.0f);
    // {"name", "length", "file"} for a sound file, or {"name", "tone": {"frequency", "duration", "waveform":
    // "sine|square|triangle|sawtooth|noise", "volume"}}; the name defaults to `fallbackName`.
    static std::shared_ptr<const AudioClip> FromJson(const nlohmann::json& doc, std::string_view fallbackName,
                                                     std::string& error);
    // "UI/Click" (or "sounds/UI/Click") -> data/sounds/UI/Click.json, loaded once and shared; null and one
    // log line when missing or malformed.
    static std::shared_ptr<const AudioClip> Load(std::string_view path);
    static void ClearCache();

  private:
    std::string name_;
    float length_ = 0.0f;
    std::string file_;
    std::shared_ptr<const Tone> tone_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

// Scene files name a clip by its path.
template <>
struct FieldCodec<AudioClipPtr> {
    static std::string Read(const nlohmann::json& v, AudioClipPtr& out, LoadContext&) {
        if (v.is_null()) {
            out.reset();
            return "";
        }
        if (!v.is_string()) return "expected a sound path";
        out = AudioClip::Load(v.get<std::string>());
        return out ? "" : "no sound '" + v.get<std::string>() + "'";
    }
};

}  // namespace engine
