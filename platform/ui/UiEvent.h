// An interface event: runtime listeners plus the persistent calls scene data binds to it.
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/ComponentRegistry.h"
#include "platform/Vector2.h"
#include "platform/ui/PersistentCall.h"

namespace engine {

template <class... Args>
class UiEvent {
  public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for RemoveListener.
    int AddListener(Listener fn) {
        listeners_.push_back({++lastId_, std::move(fn)});
        return lastId_;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    // Runtime listeners only: the calls bound in scene data stay.
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t listenerCount() const { return listeners_.size(); }

    std::vector<PersistentCall>& persistentCalls() { return persistent_; }
    const std::vector<PersistentCall>& persistentCalls() const { return persistent_; }

    // Bound calls first, then listeners in the order they were added; listeners added during the call
    // run from the next one.
    void Invoke(Args... args) {
        if (!persistent_.empty()) {
            const nlohmann::json value = EventValue(args...);
            const auto calls = persistent_;
            for (const PersistentCall& c : calls) c.Invoke(value);
        }
        const auto snapshot = listeners_;
        for (const Entry& e : snapshot) e.fn(args...);
    }

    static constexpr bool kHasValue = sizeof...(Args) > 0;

  private:
    struct Entry {
        int id;
        Listener fn;
    };

    template <class T>
    static nlohmann::json ToJson(const T& v) {
        using V = std::remove_cvref_t<T>;
        if constexpr (std::is_same_v<V, bool> || std::is_arithmetic_v<V> || std::is_same_v<V, std::string>)
            return nlohmann::json(v);
        else if constexpr (std::is_same_v<V, Vector2>)
            return nlohmann::json::array({v.x, v.y});
        else
            return nlohmann::json();
    }
    static nlohmann::json EventValue() { return nlohmann::json(); }
    template <class First, class... Rest>
    static nlohmann::json EventValue(const First& first, const Rest&...) {
        return ToJson(first);
    }

    std::vector<Entry> listeners_;
    std::vector<PersistentCall> persistent_;
    int lastId_ = 0;
};

// Scene files give an event as its list of persistent calls.
template <class... Args>
struct FieldCodec<UiEvent<Args...>> {
    static std::string Read(const nlohmann::json& v, UiEvent<Args...>& out, LoadContext& ctx) {
        if (!v.is_array()) return "expected a list of calls";
        auto& calls = out.persistentCalls();
        // A scene that overrides a template's list: the template's calls still have checks pending
        // that point at them, so they stay alive (moved, same storage) until the load has resolved.
        if (!calls.empty()) {
            auto earlier = std::make_shared<std::vector<PersistentCall>>(std::move(calls));
            ctx.Defer([earlier]() -> std::string { return ""; });
        }
        calls.clear();
        calls.resize(v.size());
        for (std::size_t i = 0; i < v.size(); ++i) {
            std::string err = PersistentCall::Read(v[i], calls[i], ctx, UiEvent<Args...>::kHasValue);
            if (!err.empty()) {
                std::string where = "[";
                where += std::to_string(i);
                where += "]: ";
                return where.append(err);
            }
        }
        return "";
    }
};

}  // namespace engine
