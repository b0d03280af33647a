/*
 * Builds animation clips from JSON and keeps their events sorted by time, which lets a player stop
 * scanning at the first event beyond its range. Load hands the parsed document to FromJson, which
 * checks the header fields, then passes each event through ReadEvent and AddEvent. The first
 * problem abandons the whole clip with a message naming the field, so a caller never receives a
 * partly read clip.
 */
#include "platform/AnimationClip.h"

#include <algorithm>

#include "platform/AssetCache.h"
#include "platform/Assets.h"
#include "platform/Log.h"

namespace engine {

// A negative length becomes 0, so code that plays the clip has only zero and positive lengths to
// handle.
AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(std::max(0.0f, length)), loop_(loop) {}

void AnimationClip::AddEvent(float time, std::string method, nlohmann::json argument) {
    Event e{time, std::move(method), std::move(argument)};
    // upper_bound finds the place after any equal times: with events at 0.2 and 0.5, another at
    // 0.5 goes last. lower_bound would reverse events that share a time.
    auto at = std::upper_bound(events_.begin(), events_.end(), time,
                               [](float t, const Event& other) { return t < other.time; });
    events_.insert(at, std::move(e));
}

namespace {
// Returns an empty string on success, otherwise the reason. The outputs may be partly written on
// failure, so the caller must check the result before using them.
std::string ReadEvent(const nlohmann::json& e, float& time, std::string& method, nlohmann::json& argument) {
    if (!e.is_object()) return "expected an object";
    if (!e.contains("time") || !e["time"].is_number()) return "time: expected a number";
    if (!e.contains("method") || !e["method"].is_string() || e["method"].get<std::string>().empty())
        return "method: expected a method name";
    time = e["time"].get<float>();
    method = e["method"].get<std::string>();
    const std::string kind = e.value("argument", std::string("none"));
    const nlohmann::json value = e.contains("value") ? e["value"] : nlohmann::json();
    if (kind == "none") {
        argument = nullptr;
    } else if (kind == "int") {
        // A number written as 2.0 is a float in JSON and is refused here, even though its value is
        // whole.
        if (!value.is_number_integer()) return "value: expected a whole number";
        argument = value;
    } else if (kind == "float") {
        if (!value.is_number()) return "value: expected a number";
        // Converting to double stores a whole number such as 2 as a float too, so the argument's
        // type follows the declared kind.
        argument = value.get<double>();
    } else if (kind == "string") {
        if (!value.is_string()) return "value: expected a string";
        argument = value;
    } else {
        return "argument: unknown kind '" + kind + "'";
    }
    return "";
}
}  // namespace

std::shared_ptr<const AnimationClip> AnimationClip::FromJson(const nlohmann::json& doc, std::string& error) {
    if (!doc.is_object()) {
        error = "expected an object";
        return nullptr;
    }
    if (!doc.contains("name") || !doc["name"].is_string()) {
        error = "name: expected a string";
        return nullptr;
    }
    // A negative length in a file is reported as an error, before the constructor could quietly
    // raise it to 0.
    if (!doc.contains("length") || !doc["length"].is_number() || doc["length"].get<float>() < 0.0f) {
        error = "length: expected a number of seconds";
        return nullptr;
    }
    if (doc.contains("loop") && !doc["loop"].is_boolean()) {
        error = "loop: expected a boolean";
        return nullptr;
    }
    auto clip = std::make_shared<AnimationClip>(doc["name"].get<std::string>(), doc["length"].get<float>(),
                                                doc.value("loop", false));
    if (doc.contains("events")) {
        const auto& events = doc["events"];
        if (!events.is_array()) {
            error = "events: expected a list";
            return nullptr;
        }
        for (std::size_t i = 0; i < events.size(); ++i) {
            float time = 0.0f;
            std::string method;
            nlohmann::json argument;
            std::string why = ReadEvent(events[i], time, method, argument);
            if (!why.empty()) {
                // The index is joined to the reason, giving for example "events[2].time: expected
                // a number".
                error = "events[" + std::to_string(i) + "]." + why;
                return nullptr;
            }
            clip->AddEvent(time, std::move(method), std::move(argument));
        }
    }
    // The clip becomes const on return, so holders of the shared pointer cannot add events to it.
    return clip;
}

std::shared_ptr<const AnimationClip> AnimationClip::Load(std::string_view path) {
    return ParseAsset("animation/clips/" + std::string(path), "Animation clip", path,
                      [](const nlohmann::json& doc, std::string& error) { return FromJson(doc, error); });
}

}  // namespace engine
