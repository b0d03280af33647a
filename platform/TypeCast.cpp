/*
 * Answers casts from a table per concrete component type. NewLookupType numbers the types asked
 * for, BindCastTable ties a component to its type's table, and LearnCast fills an entry the first
 * time CastById or the header's template finds it unknown.
 */
#include "platform/TypeCast.h"

#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "platform/Component.h"

namespace engine::detail {
namespace {

// A function-local static, so it exists even when an initialiser in another source file asks
// first.
std::vector<CastFn>& Casts() {
    static std::vector<CastFn> casts;
    return casts;
}

// Components hold raw pointers to these tables, so an entry must never be removed.
std::unordered_map<std::type_index, std::unique_ptr<CastTable>>& Tables() {
    static std::unordered_map<std::type_index, std::unique_ptr<CastTable>> tables;
    return tables;
}

CastTable& TableOf(const std::type_info& type) {
    auto& entry = Tables()[std::type_index(type)];
    if (!entry) entry = std::make_unique<CastTable>();
    return *entry;
}

}  // namespace

LookupTypeId NewLookupType(CastFn cast) {
    Casts().push_back(cast);
    return static_cast<LookupTypeId>(Casts().size() - 1);
}

CastTable& BindCastTable(Component& c, CastTable*& slot) {
    // typeid sees the dynamic type, so a component must be fully constructed before it is bound.
    slot = &TableOf(typeid(c));
    return *slot;
}

void RecordPhases(const std::type_info& type, std::uint8_t phases) { TableOf(type).phases = phases; }

std::uint8_t PhasesOf(Component& c) {
    return (c.castTable_ ? *c.castTable_ : BindCastTable(c, c.castTable_)).phases;
}

std::ptrdiff_t LearnCast(CastTable& table, LookupTypeId id, Component& c) {
    if (table.offsets.size() <= id) table.offsets.resize(Casts().size(), CastTable::kUnknown);
    void* as = Casts()[id](&c);
    // The offset is the same in all objects of one concrete type, so measuring one object is
    // enough.
    const std::ptrdiff_t off =
        as ? static_cast<const char*>(as) - reinterpret_cast<const char*>(&c) : CastTable::kNotOne;
    table.offsets[id] = off;
    return off;
}

void* CastById(Component* c, LookupTypeId id) {
    if (!c) return nullptr;
    CastTable& table = c->castTable_ ? *c->castTable_ : BindCastTable(*c, c->castTable_);
    std::ptrdiff_t off = id < table.offsets.size() ? table.offsets[id] : CastTable::kUnknown;
    if (off == CastTable::kUnknown) off = LearnCast(table, id, *c);
    if (off == CastTable::kNotOne) return nullptr;
    return reinterpret_cast<char*>(c) + off;
}

}  // namespace engine::detail
