/*
 * Maps event names and numbers from scene data to callback lists and runs those lists when an
 * event arrives. Listeners come from code through AddListener or from scene data through the entry
 * codec; both end up in triggers, which Fire scans by type. One table serves the name lookup and
 * the number check, so a type without a row there can't be loaded from a scene.
 */
#include "platform/ui/EventTrigger.h"

#include <utility>

namespace engine {
namespace {

const std::pair<const char*, EventTrigger::Type> kTypes[] = {
    {"PointerEnter", EventTrigger::Type::PointerEnter},
    {"PointerExit", EventTrigger::Type::PointerExit},
    {"PointerDown", EventTrigger::Type::PointerDown},
    {"PointerUp", EventTrigger::Type::PointerUp},
    {"PointerClick", EventTrigger::Type::PointerClick},
    {"Drag", EventTrigger::Type::Drag},
    {"Drop", EventTrigger::Type::Drop},
    {"Scroll", EventTrigger::Type::Scroll},
    {"Select", EventTrigger::Type::Select},
    {"Deselect", EventTrigger::Type::Deselect},
    {"BeginDrag", EventTrigger::Type::BeginDrag},
    {"EndDrag", EventTrigger::Type::EndDrag},
};

}  // namespace

bool EventTrigger::TypeFromName(std::string_view name, Type& out) {
    for (auto& [n, t] : kTypes)
        if (name == n) {
            out = t;
            return true;
        }
    return false;
}

// Joins the first entry of the type and appends a new one only when there is none.
void EventTrigger::AddListener(Type type, std::function<void()> fn) {
    for (Entry& e : triggers)
        if (e.type == type) {
            e.callback.AddListener(std::move(fn));
            return;
        }
    triggers.push_back({type, {}});
    triggers.back().callback.AddListener(std::move(fn));
}

// Doesn't stop at the first match, so several scene entries for one event all run, in list order.
void EventTrigger::Fire(Type type) {
    // Index loop: a callback may add entries.
    for (std::size_t i = 0; i < triggers.size(); ++i)
        if (triggers[i].type == type) triggers[i].callback.Invoke();
}

std::string FieldCodec<EventTrigger::Entry>::Read(const nlohmann::json& v, EventTrigger::Entry& out,
                                                  LoadContext& ctx) {
    if (!v.is_object()) return "expected {\"event\", \"callbacks\"}";
    for (auto it = v.begin(); it != v.end(); ++it)
        if (it.key() != "event" && it.key() != "callbacks") return it.key() + ": unknown key";
    auto ev = v.find("event");
    if (ev == v.end()) return "event: missing";
    if (ev->is_string()) {
        if (!EventTrigger::TypeFromName(ev->get<std::string>(), out.type))
            return "event: unknown event '" + ev->get<std::string>() + "'";
    } else if (ev->is_number_integer()) {
        // Checked against the table before the cast because the enum has gaps: 9 becomes Select,
        // while 8 is refused.
        const int n = ev->get<int>();
        bool known = false;
        for (auto& entry : kTypes) known = known || static_cast<int>(entry.second) == n;
        if (!known) return "event: unknown event " + std::to_string(n);
        out.type = static_cast<EventTrigger::Type>(n);
    } else {
        return "event: expected an event name";
    }
    // Optional. An error that starts with an index is joined without a colon, as in
    // "callbacks[2]".
    if (auto cb = v.find("callbacks"); cb != v.end())
        if (auto err = FieldCodec<UiEvent<>>::Read(*cb, out.callback, ctx); !err.empty())
            return "callbacks" + (err.front() == '[' ? err : ": " + err);
    return "";
}

void EventTrigger::Register() {
    ComponentRegistry::Register<EventTrigger>("EventTrigger").Field("triggers", &EventTrigger::triggers);
}

}  // namespace engine
