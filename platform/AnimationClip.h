// An animation clip as data: its length, whether it loops, and the events it fires at set times.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ComponentRegistry.h"

namespace engine {

class AnimationClip {
  public:
    // A method called by name on the animated object's components when the clip passes `time`.
    struct Event {
        float time = 0.0f;
        std::string method;
        nlohmann::json argument;  // null for none, else an int, a float or a string
    };

    AnimationClip() = default;
    AnimationClip(std::string name, float length, bool loop = false);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool loop() const { return loop_; }
    // In time order; events at the same time keep the order they were added in.
    const std::vector<Event>& events() const { return events_; }
    void AddEvent(float time, std::string method, nlohmann::json argument = {});

    // {"name", "length", "loop", "events": [{"time", "method", "argument": "none|int|float|string",
    // "value"}]}
    static std::shared_ptr<const AnimationClip> FromJson(const nlohmann::json& doc, std::string& error);
    // "Units/Walk" -> data/animation/clips/Units/Walk.json; null and one log line when missing or malformed.
    static std::shared_ptr<const AnimationClip> Load(std::string_view path);

  private:
    std::string name_;
    float length_ = 0.0f;
    bool loop_ = false;
    std::vector<Event> events_;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

// Scene files name a clip by its path.
template <>
struct FieldCodec<AnimationClipPtr> {
    static std::string Read(const nlohmann::json& v, AnimationClipPtr& out, LoadContext&) {
        if (v.is_null()) {
            out.reset();
            return "";
        }
        if (!v.is_string()) return "expected an animation clip path";
        out = AnimationClip::Load(v.get<std::string>());
        return out ? "" : "no animation clip '" + v.get<std::string>() + "'";
    }
};

}  // namespace engine
