// What the engine learns once per concrete component type: where each type it is looked up by sits
// inside it (one dynamic_cast per pair, then a table read), and which per-frame calls it has a body for.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

class Component;

namespace detail {

using LookupTypeId = std::uint32_t;
using CastFn = void* (*)(Component*);

// The per-frame calls, as bits.
enum FramePhase : std::uint8_t {
    kFixedUpdatePhase = 1,
    kUpdatePhase = 2,
    kLateUpdatePhase = 4,
    kEveryPhase = 7,
};

// What a concrete component type is, per looked-up type: where the type sits inside it, or not one.
struct CastTable {
    static constexpr std::ptrdiff_t kUnknown = PTRDIFF_MIN;
    static constexpr std::ptrdiff_t kNotOne = PTRDIFF_MIN + 1;
    std::vector<std::ptrdiff_t> offsets;
    // The per-frame calls the type may have a body for; all of them until the type is known.
    std::uint8_t phases = kEveryPhase;
};

// Small dense ids, handed out on first use, so a table is indexed rather than searched.
LookupTypeId NewLookupType(CastFn cast);

template <class T>
void* DynamicCastTo(Component* c) {
    return dynamic_cast<T*>(c);
}

template <class T>
LookupTypeId LookupTypeOf() {
    static const LookupTypeId id = NewLookupType(&DynamicCastTo<T>);
    return id;
}

// The table of the component's concrete type, found once per component and kept on it.
CastTable& BindCastTable(Component& c, CastTable*& slot);
// First query of a (concrete type, looked-up type) pair: one dynamic_cast, remembered.
std::ptrdiff_t LearnCast(CastTable& table, LookupTypeId id, Component& c);
// The component as the looked-up type given by id, or null.
void* CastById(Component* c, LookupTypeId id);

// C is always Component; being a template parameter, its members are looked up where it is complete.
template <class T, class C>
T* CastComponent(C* c) {
    using U = std::remove_cv_t<T>;
    if (!c) return nullptr;
    if constexpr (std::is_base_of_v<U, C>) {
        return c;
    } else {
        const LookupTypeId id = LookupTypeOf<U>();
        CastTable& table = c->castTable_ ? *c->castTable_ : BindCastTable(*c, c->castTable_);
        std::ptrdiff_t off = id < table.offsets.size() ? table.offsets[id] : CastTable::kUnknown;
        if (off == CastTable::kUnknown) off = LearnCast(table, id, *c);
        if (off == CastTable::kNotOne) return nullptr;
        return reinterpret_cast<U*>(reinterpret_cast<char*>(c) + off);
    }
}

// True unless T's final overrider is Component's own empty body; true too when that cannot be seen
// (an override that is not public, or one name from two bases), so a guess never skips a call.
template <class T, class = void>
struct OwnsFixedUpdate : std::true_type {};
template <class T>
struct OwnsFixedUpdate<T, std::void_t<decltype(&T::FixedUpdate)>>
    : std::bool_constant<!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>> {};
template <class T, class = void>
struct OwnsUpdate : std::true_type {};
template <class T>
struct OwnsUpdate<T, std::void_t<decltype(&T::Update)>>
    : std::bool_constant<!std::is_same_v<decltype(&T::Update), void (Component::*)()>> {};
template <class T, class = void>
struct OwnsLateUpdate : std::true_type {};
template <class T>
struct OwnsLateUpdate<T, std::void_t<decltype(&T::LateUpdate)>>
    : std::bool_constant<!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>> {};

void RecordPhases(const std::type_info& type, std::uint8_t phases);
// The component's per-frame calls, as far as its type is known.
std::uint8_t PhasesOf(Component& c);

// Called where a T is made as exactly that type, so the frame's passes can leave out the calls it lacks.
template <class T>
void LearnPhases() {
    static const bool once = (RecordPhases(typeid(T), (OwnsFixedUpdate<T>::value ? kFixedUpdatePhase : 0) |
                                                          (OwnsUpdate<T>::value ? kUpdatePhase : 0) |
                                                          (OwnsLateUpdate<T>::value ? kLateUpdatePhase : 0)),
                              true);
    (void)once;
}

}  // namespace detail

// dynamic_cast<T*>(c) for a component, at the cost of a table read once the pair has been seen.
template <class T>
T* ComponentCast(Component* c) {
    return detail::CastComponent<T, Component>(c);
}
template <class T>
const T* ComponentCast(const Component* c) {
    // The table is a cache beside the component's state, so binding it through a const view is sound.
    return detail::CastComponent<const T, Component>(const_cast<Component*>(c));
}

}  // namespace engine
