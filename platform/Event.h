// Static multicast event: handlers run in subscription order over a snapshot of the list.
#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Object.h"

namespace engine {

// What the events hold between scenes: handlers whose owner is no engine object (they outlive every scene),
// and handlers of destroyed owners that no raise has dropped yet.
struct EventCensus {
    std::size_t foreign = 0;
    std::size_t ofDestroyed = 0;
};

namespace detail {
// Every event that ever had a handler, linked on its first subscription so tests can look at all of them
// between scenes; adding beyond the first and raising never touch the links.
class EventLinks {
public:
    static EventCensus CountAll() {
        EventCensus c;
        for (const EventLinks* e = head_; e; e = e->next_) e->count_(*e, c);
        return c;
    }
    static void DropDestroyedAll() {
        for (EventLinks* e = head_; e; e = e->next_) e->drop_(*e);
    }

protected:
    constexpr EventLinks() = default;
    // A copy links itself when it gets a handler of its own.
    EventLinks(const EventLinks&) {}
    EventLinks& operator=(const EventLinks&) { return *this; }
    ~EventLinks() {
        if (!linked_) return;
        (prev_ ? prev_->next_ : head_) = next_;
        if (next_) next_->prev_ = prev_;
    }
    void Link(void (*count)(const EventLinks&, EventCensus&), void (*drop)(EventLinks&)) {
        if (linked_) return;
        linked_ = true;
        count_ = count;
        drop_ = drop;
        next_ = head_;
        if (next_) next_->prev_ = this;
        head_ = this;
    }

private:
    static inline EventLinks* head_ = nullptr;
    EventLinks* prev_ = nullptr;
    EventLinks* next_ = nullptr;
    bool linked_ = false;
    void (*count_)(const EventLinks&, EventCensus&) = nullptr;
    void (*drop_)(EventLinks&) = nullptr;
};
}  // namespace detail

// Over every event of the process; for tests, between scenes.
inline EventCensus CountEventHandlers() { return detail::EventLinks::CountAll(); }
inline void DropDestroyedHandlers() { detail::EventLinks::DropDestroyedAll(); }

template <class... Args>
class Event : private detail::EventLinks {
public:
    constexpr Event() = default;
    Event(const Event& other) : detail::EventLinks(other), handlers_(other.handlers_) {
        if (handlers_) LinkSelf();
    }
    Event& operator=(const Event& other) {
        handlers_ = other.handlers_;
        if (handlers_) LinkSelf();
        return *this;
    }

    using Function = std::function<void(Args...)>;

    // A member function of an object; skipped and dropped once an engine object owner is destroyed.
    template <class C>
    void Add(C* object, void (C::*method)(Args...)) {
        Handler h;
        h.target = object;
        h.method = MethodKey(method);
        SetOwner(h, object);
        h.fn = [object, method](Args... args) { (object->*method)(args...); };
        Append(std::move(h));
    }
    template <class C>
    void Remove(C* object, void (C::*method)(Args...)) {
        RemoveFirst(object, MethodKey(method));
    }

    void Add(void (*function)(Args...)) {
        Handler h;
        h.target = reinterpret_cast<const void*>(function);
        h.fn = function;
        Append(std::move(h));
    }
    void Remove(void (*function)(Args...)) { RemoveFirst(reinterpret_cast<const void*>(function), {}); }

    // A callable identified by a key (usually its owner); removing by key takes out one copy.
    template <class K>
    void Add(const K* key, Function fn) {
        Handler h;
        h.target = key;
        h.method = "fn";
        SetOwner(h, key);
        h.fn = std::move(fn);
        Append(std::move(h));
    }
    template <class K>
    void Remove(const K* key) {
        RemoveFirst(key, "fn");
    }

    bool HasSubscribers() const { return handlers_ && !handlers_->empty(); }
    explicit operator bool() const { return HasSubscribers(); }
    std::size_t Count() const { return handlers_ ? handlers_->size() : 0; }
    void Clear() { handlers_.reset(); }

    void Raise(Args... args) {
        auto snapshot = handlers_;
        if (!snapshot) return;
        bool dropped = false;
        for (const Handler& h : *snapshot) {
            if (h.owned && (!h.owner || !h.owner->alive)) {
                dropped = true;
                continue;
            }
            h.fn(args...);
        }
        if (dropped) DropDead();
    }
    void operator()(Args... args) { Raise(args...); }

private:
    struct Handler {
        const void* target = nullptr;
        std::string method;
        bool owned = false;
        std::shared_ptr<detail::Life> owner;
        Function fn;
    };
    using List = std::vector<Handler>;

    template <class M>
    static std::string MethodKey(M method) {
        std::string key(sizeof(M), '\0');
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }
    template <class C>
    static void SetOwner(Handler& h, const C* object) {
        if constexpr (std::is_base_of_v<Object, C>) {
            if (object) {
                h.owned = true;
                h.owner = static_cast<const Object*>(object)->LifeToken();
            }
        }
    }
    void Append(Handler h) {
        LinkSelf();
        auto next = handlers_ ? std::make_shared<List>(*handlers_) : std::make_shared<List>();
        next->push_back(std::move(h));
        handlers_ = std::move(next);
    }
    void RemoveFirst(const void* target, const std::string& method) {
        if (!handlers_) return;
        for (std::size_t i = 0; i < handlers_->size(); ++i) {
            const Handler& h = (*handlers_)[i];
            if (h.target == target && h.method == method) {
                auto next = std::make_shared<List>(*handlers_);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                handlers_ = std::move(next);
                return;
            }
        }
    }
    void LinkSelf() {
        Link(
            [](const detail::EventLinks& e, EventCensus& c) {
                const auto& list = static_cast<const Event&>(e).handlers_;
                if (!list) return;
                for (const Handler& h : *list) {
                    if (!h.owned) ++c.foreign;
                    else if (!h.owner || !h.owner->alive) ++c.ofDestroyed;
                }
            },
            [](detail::EventLinks& e) {
                auto& self = static_cast<Event&>(e);
                if (self.handlers_) self.DropDead();
            });
    }
    void DropDead() {
        auto next = std::make_shared<List>();
        for (const Handler& h : *handlers_)
            if (!h.owned || (h.owner && h.owner->alive)) next->push_back(h);
        handlers_ = std::move(next);
    }

    std::shared_ptr<List> handlers_;
};

}  // namespace engine
