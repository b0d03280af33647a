/*
 * Builds immutable sound assets from JSON or from tone settings. Load normalises the path, asks
 * the shared cache, and on a miss has FromJson check the document and build the clip. A document
 * with "tone" goes through MakeTone; any other needs a length and may name a sound file.
 */
#include "platform/AudioClip.h"

#include <map>

#include "platform/AssetCache.h"
#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/Mathf.h"

namespace engine {
namespace {
AssetCache<AudioClipPtr>& cache() {
    static AssetCache<AudioClipPtr> c;
    return c;
}

std::string ResourceOf(std::string_view path) {
    // Strips the prefix before adding it back, so "UI/Click" and "sounds/UI/Click" share one cache
    // entry.
    if (path.rfind("sounds/", 0) == 0) path.remove_prefix(7);
    return "sounds/" + std::string(path);
}

// Leaves `out` untouched for an unknown name; the match is case-sensitive.
bool ReadWaveform(std::string_view text, AudioClip::Waveform& out) {
    using W = AudioClip::Waveform;
    static const std::pair<const char*, W> kNames[] = {{"sine", W::Sine},
                                                       {"square", W::Square},
                                                       {"triangle", W::Triangle},
                                                       {"sawtooth", W::Sawtooth},
                                                       {"noise", W::Noise}};
    for (const auto& [name, w] : kNames)
        if (text == name) {
            out = w;
            return true;
        }
    return false;
}
}  // namespace

// Takes frequency and volume as given; the checks and the clamp to 0..1 are in FromJson. A
// negative duration becomes 0 in the constructor.
AudioClipPtr AudioClip::MakeTone(std::string name, float frequency, float duration, Waveform waveform,
                                 float volume) {
    auto clip = std::make_shared<AudioClip>(std::move(name), duration);
    clip->tone_ = std::make_shared<const Tone>(Tone{frequency, waveform, volume});
    return clip;
}

AudioClipPtr AudioClip::FromJson(const nlohmann::json& doc, std::string_view fallbackName,
                                 std::string& error) {
    auto fail = [&](std::string what) -> AudioClipPtr {
        error = std::move(what);
        return nullptr;
    };
    if (!doc.is_object()) return fail("expected an object");
    if (doc.contains("name") && !doc["name"].is_string()) return fail("name: expected a string");
    const std::string name = doc.value("name", std::string(fallbackName));
    // A tone takes precedence: "length" and "file" beside it are not read.
    if (doc.contains("tone")) {
        const auto& t = doc["tone"];
        if (!t.is_object()) return fail("tone: expected an object");
        if (!t.contains("frequency") || !t["frequency"].is_number() || t["frequency"].get<float>() <= 0.0f)
            return fail("tone.frequency: expected a positive number");
        if (!t.contains("duration") || !t["duration"].is_number() || t["duration"].get<float>() < 0.0f)
            return fail("tone.duration: expected a number of seconds");
        Waveform w = Waveform::Sine;
        if (t.contains("waveform") &&
            (!t["waveform"].is_string() || !ReadWaveform(t["waveform"].get<std::string>(), w)))
            return fail("tone.waveform: expected sine, square, triangle, sawtooth or noise");
        if (t.contains("volume") && !t["volume"].is_number()) return fail("tone.volume: expected a number");
        return MakeTone(name, t["frequency"].get<float>(), t["duration"].get<float>(), w,
                        Mathf::Clamp01(t.value("volume", 1.0f)));
    }
    if (!doc.contains("length") || !doc["length"].is_number() || doc["length"].get<float>() < 0.0f)
        return fail("length: expected a number of seconds");
    auto clip = std::make_shared<AudioClip>(name, doc["length"].get<float>());
    if (doc.contains("file")) {
        if (!doc["file"].is_string()) return fail("file: expected a file name");
        clip->file_ = doc["file"].get<std::string>();
    }
    return clip;
}

AudioClipPtr AudioClip::Load(std::string_view path) {
    const std::string resource = ResourceOf(path);
    // The file's last path part serves as the default name: "sounds/UI/Click" gives "Click". The
    // view points into `resource`, which must outlive the Get call.
    const std::string_view fallback = std::string_view(resource).substr(resource.find_last_of('/') + 1);
    return cache().Get(resource, "Sound", path, [&](const nlohmann::json& doc, std::string& error) {
        return FromJson(doc, fallback, error);
    });
}

// Clips still held elsewhere stay alive through their shared pointers. Assets keeps its own JSON
// documents, so rereading changed files also needs Assets::ClearCache.
void AudioClip::ClearCache() {
    cache().Clear();
}

}  // namespace engine
