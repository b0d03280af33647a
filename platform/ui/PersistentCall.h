// A listener stored in scene data: a registered method of a component on a target object, with its argument.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "platform/ComponentRegistry.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

namespace engine {

struct PersistentCall {
    // Dynamic passes the event's own value (a toggle's bool, a slider's float...).
    enum class Argument { None, Int, Float, Bool, String, Object, Dynamic };

    Ref<SceneObject> target;
    // Registered type name; "SceneObject" reaches the object itself (SetActive); empty calls every
    // component of the target that registered the method.
    std::string component;
    std::string method;
    Argument argument = Argument::None;
    nlohmann::json value;
    Ref<SceneObject> objectValue;
    std::string targetPath;

    // Runs the call; `eventValue` is the event's value as JSON (null for events that pass none).
    void Invoke(const nlohmann::json& eventValue) const;

    // {"target": path, "component": type, "method": name, "argument":
    // "none|int|float|bool|string|object|dynamic",
    //  "value": ...}. The target, component and method are checked once every object of the file exists.
    static std::string Read(const nlohmann::json& v, PersistentCall& out, LoadContext& ctx,
                            bool eventHasValue);
};

}  // namespace engine
