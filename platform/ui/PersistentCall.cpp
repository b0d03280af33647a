/*
 * Turns a JSON description of a call into a PersistentCall and later runs it through the component
 * registry. Read checks the keys and the value's type at once, and defers the checks that need the
 * target object itself. Invoke chooses the argument, then looks up the components and methods
 * afresh, since the target may have changed since loading. Read reports a problem as a string,
 * where an empty one means success.
 */
#include "platform/ui/PersistentCall.h"

#include <vector>

#include "platform/Log.h"

namespace engine {
namespace {

using Argument = PersistentCall::Argument;

bool ArgumentFromName(const std::string& name, Argument& out) {
    static const std::pair<const char*, Argument> names[] = {
        {"none", Argument::None},      {"int", Argument::Int},       {"float", Argument::Float},
        {"bool", Argument::Bool},      {"string", Argument::String}, {"object", Argument::Object},
        {"dynamic", Argument::Dynamic}};
    for (auto& [n, a] : names)
        if (name == n) {
            out = a;
            return true;
        }
    return false;
}

// Returns the error text, or an empty string when the value fits. Int refuses 2.0 because the JSON
// library keeps it as a floating number, while Float takes both 2 and 2.0.
std::string CheckValue(Argument a, const nlohmann::json& v) {
    switch (a) {
        case Argument::Int:
            return v.is_number_integer() ? "" : "value: expected a whole number";
        case Argument::Float:
            return v.is_number() ? "" : "value: expected a number";
        case Argument::Bool:
            return v.is_boolean() ? "" : "value: expected a boolean";
        case Argument::String:
            return v.is_string() ? "" : "value: expected a string";
        case Argument::Object:
            return v.is_string() ? "" : "value: expected an object path";
        case Argument::None:
        // A missing value is null too, so leaving the key out and writing null are treated alike.
        case Argument::Dynamic:
            return v.is_null() ? "" : "value: this argument kind takes no value";
    }
    return "";
}

}  // namespace

std::string PersistentCall::Read(const nlohmann::json& v, PersistentCall& out, LoadContext& ctx,
                                 bool eventHasValue) {
    if (!v.is_object()) return "expected a call {\"target\", \"component\", \"method\"}";
    // Rejecting unknown keys keeps a misspelled optional one, such as "argument", from silently
    // falling back to its default.
    for (auto it = v.begin(); it != v.end(); ++it)
        if (it.key() != "target" && it.key() != "component" && it.key() != "method" &&
            it.key() != "argument" && it.key() != "value")
            return it.key() + ": unknown key";
    // Clears what an earlier read left, so optional keys that are absent end up at their defaults.
    out = PersistentCall{};
    auto target = v.find("target");
    if (target == v.end() || !target->is_string()) return "target: expected an object path";
    out.targetPath = target->get<std::string>();
    if (auto e = FieldCodec<Ref<SceneObject>>::Read(*target, out.target, ctx); !e.empty())
        return "target: " + e;
    auto method = v.find("method");
    if (method == v.end() || !method->is_string() || method->get<std::string>().empty())
        return "method: expected a method name";
    out.method = method->get<std::string>();
    if (auto c = v.find("component"); c != v.end()) {
        if (!c->is_string()) return "component: expected a component type name";
        out.component = c->get<std::string>();
    }
    // Without this key the kind stays None, and a value given alongside is then refused below.
    if (auto a = v.find("argument"); a != v.end()) {
        if (!a->is_string() || !ArgumentFromName(a->get<std::string>(), out.argument))
            return "argument: expected none, int, float, bool, string, object or dynamic";
    }
    if (out.argument == Argument::Dynamic && !eventHasValue) return "argument: this event passes no value";
    if (auto val = v.find("value"); val != v.end()) out.value = *val;
    // Runs even when there is no value: the null fails for Int, Float, Bool, String and Object,
    // which makes the key required for those kinds.
    if (auto e = CheckValue(out.argument, out.value); !e.empty()) return e;
    // So far the path is only known to be a string; here it is read as an object reference.
    if (out.argument == Argument::Object)
        if (auto e = FieldCodec<Ref<SceneObject>>::Read(out.value, out.objectValue, ctx); !e.empty())
            return "value: " + e;

    // Deferred after the target's own resolution, so the object is known by then.
    PersistentCall* slot = &out;
    // The check holds the address of out, not a copy, so the call must stay in place until the
    // deferred work has run. A vector holding it must not reallocate in between.
    ctx.Defer([slot]() -> std::string {
        SceneObject* o = slot->target.get();
        // A target that did not resolve raises no error here; Invoke logs a warning and skips the
        // call.
        if (!o) return "";
        if (slot->component == "SceneObject") {
            if (slot->method != "SetActive") return "no method '" + slot->method + "' on SceneObject";
            // Dynamic is let through because the type of the event's value is not known until the
            // event fires.
            if (slot->argument != Argument::Bool && slot->argument != Argument::Dynamic)
                return "SceneObject.SetActive takes a bool";
            return "";
        }
        // With no component named, one component that has the method is enough to pass.
        if (slot->component.empty()) {
            for (auto& c : o->components())
                if (const auto* e = ComponentRegistry::Find(std::type_index(typeid(*c)));
                    e && e->FindMethod(slot->method))
                    return "";
            return "no component of '" + slot->targetPath + "' has a method '" + slot->method + "'";
        }
        // The type and method names are checked before the object's components, so a misspelled
        // name gets its own message rather than a report of a missing component.
        const auto* entry = ComponentRegistry::Find(slot->component);
        if (!entry) return "unknown component '" + slot->component + "'";
        if (!entry->FindMethod(slot->method)) return "no method '" + slot->method + "' on " + slot->component;
        for (auto& c : o->components())
            if (ComponentRegistry::NameOf(*c) == slot->component) return "";
        return "object '" + slot->targetPath + "' has no " + slot->component;
    });
    return "";
}

void PersistentCall::Invoke(const nlohmann::json& eventValue) const {
    SceneObject* o = target.get();
    if (!o) {
        Log::Warning("Bound call " + component + "." + method + ": target '" + targetPath + "' is gone");
        return;
    }
    nlohmann::json arg;
    switch (argument) {
        case Argument::None:
            break;
        case Argument::Dynamic:
            arg = eventValue;
            break;
        case Argument::Object:
            // Passes the path the object reports now, not the one read from the file. If the
            // object is gone, the argument stays null.
            if (SceneObject* v = objectValue.get()) arg = v->Path();
            break;
        default:
            arg = value;
    }
    if (component == "SceneObject") {
        // A Dynamic value that is not a boolean is ignored without a warning.
        if (arg.is_boolean()) o->SetActive(arg.get<bool>());
        return;
    }
    if (component.empty()) {
        ComponentRegistry::CallMethod(*o, method, arg);
        return;
    }
    // A call may add or remove components: walk a snapshot.
    std::vector<Ref<Component>> snapshot;
    for (auto& c : o->components())
        if (ComponentRegistry::NameOf(*c) == component) snapshot.emplace_back(c.get());
    // The call goes to each component of the named type, not just the first. One destroyed by an
    // earlier call in this loop is skipped, and one added meanwhile is not called.
    for (auto& ref : snapshot) {
        Component* c = ref.get();
        if (!c) continue;
        if (const auto* entry = ComponentRegistry::Find(std::type_index(typeid(*c))))
            if (const auto* m = entry->FindMethod(method)) m->call(*c, arg);
    }
}

}  // namespace engine
