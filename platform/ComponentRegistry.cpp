/*
 * Keeps the process-wide tables of component types and looks up entries, fields and methods in
 * them. One table maps names to entries and the other maps C++ types to names, so a look-up by
 * type goes through the name. CallMethod uses that path to run a method by name on an object's
 * components.
 */
#include "platform/ComponentRegistry.h"

#include <functional>

#include "platform/Log.h"

namespace engine {
namespace {
struct Tables {
    std::map<std::string, ComponentRegistry::Entry, std::less<>> byName;
    std::map<std::type_index, std::string> byType;
};
// Built on first use, so a registration made during static initialisation still finds the tables
// ready.
Tables& tables() {
    static Tables t;
    return t;
}
}  // namespace

const ComponentRegistry::Field* ComponentRegistry::Entry::FindField(std::string_view field) const {
    // Later registrations of a name (a derived type's own) take precedence over inherited ones.
    for (auto it = fields.rbegin(); it != fields.rend(); ++it)
        if (it->name == field) return &*it;
    return nullptr;
}

const ComponentRegistry::MethodEntry* ComponentRegistry::Entry::FindMethod(std::string_view method) const {
    for (auto it = methods.rbegin(); it != methods.rend(); ++it)
        if (it->name == method) return &*it;
    return nullptr;
}

// Registering a name again reuses its entry and empties both lists, so repeated registration does
// not pile up duplicates. Map nodes stay put, so the returned reference survives later
// registrations.
ComponentRegistry::Entry& ComponentRegistry::Slot(const std::string& name, std::type_index type) {
    auto& t = tables();
    Entry& e = t.byName[name];
    e.name = name;
    e.type = type;
    e.fields.clear();
    e.methods.clear();
    t.byType.insert_or_assign(type, name);
    return e;
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view name) {
    auto& t = tables();
    auto it = t.byName.find(name);
    return it == t.byName.end() ? nullptr : &it->second;
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::type_index type) {
    auto& t = tables();
    auto it = t.byType.find(type);
    return it == t.byType.end() ? nullptr : Find(it->second);
}

std::string ComponentRegistry::NameOf(const Component& c) {
    // typeid on a reference gives the object's concrete type, so an unregistered derived type
    // yields an empty name even if its base is registered.
    const Entry* e = Find(std::type_index(typeid(c)));
    return e ? e->name : std::string();
}

int ComponentRegistry::CallMethod(SceneObject& target, std::string_view method, const nlohmann::json& argument) {
    const Ref<SceneObject> alive(&target);
    // A call may add or remove components; walk a snapshot and skip the ones gone since.
    std::vector<Ref<Component>> snapshot;
    for (auto& c : target.components()) snapshot.emplace_back(c.get());
    int calls = 0;
    for (auto& ref : snapshot) {
        // An earlier call may have destroyed the target itself, which ends the walk.
        if (!alive) break;
        Component* c = ref.get();
        if (!c) continue;
        const Entry* e = Find(std::type_index(typeid(*c)));
        const MethodEntry* m = e ? e->FindMethod(method) : nullptr;
        // Components that are unregistered or lack the method are skipped and not counted, so 0
        // means nobody was called.
        if (!m) continue;
        m->call(*c, argument);
        // Counts the call even when the bound method rejected its argument and only logged a
        // warning.
        ++calls;
    }
    return calls;
}

void ComponentRegistry::ReportBadArgument(std::string_view method, const nlohmann::json& argument) {
    Log::Warning("Method '" + std::string(method) + "' cannot take the argument " + argument.dump());
}

}  // namespace engine
