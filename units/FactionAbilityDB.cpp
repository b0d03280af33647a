/*
 * Loads the faction-ability records from JSON into a cache and hands them out as shared records or
 * as copies. LoadDB fills the cache, Load gives callers a list even when there is no database, and
 * LoadClone localises and copies what Load returns. Reset destroys the cached records, so
 * references to them must not be kept past it.
 */
#include "units/FactionAbilityDB.h"

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "foundation/Localisation.h"
#include "platform/Assets.h"
#include "platform/Log.h"
#include "units/DBRead.h"
#include "units/UnitAbilityDB.h"

namespace norvane {

namespace {

constexpr const char* kPath = "DB_Vyrn/FactionAbilityDB";

std::unique_ptr<FactionAbilityDB>& Cache() {
    static std::unique_ptr<FactionAbilityDB> db;
    return db;
}

FactionAbility ReadRecord(const nlohmann::json& rec) {
    FactionAbility a;
    if (!rec.is_object()) {
        engine::Log::Error(std::string(kPath) + ": a record is not an object");
        return a;
    }
    // The shared ability fields read as the unit-ability records do; the kind is the faction one.
    nlohmann::json base = rec;
    // The key is erased from a copy because rec must still supply the faction type below.
    base.erase("type");
    static_cast<Ability&>(a) = static_cast<const Ability&>(UnitAbilityDB::ReadRecord(base));
    // The assignment above overwrote the whole Ability part, including this flag set by the
    // constructor, so it is set again.
    a.isFactionAbility = true;
    ReadField(rec, "factionIndex", a.factionIndex, kPath);
    ReadField(rec, "type", a.type, kPath);
    ReadField(rec, "useDefaultEffect", a.useDefaultEffect, kPath);
    // ReadField accepts any integer for an enum; a type of 3, for example, is logged and becomes
    // Generic.
    if (static_cast<int>(a.type) < 0 || static_cast<int>(a.type) > 2) {
        engine::Log::Error(std::string(kPath) + ": ability " + std::to_string(a.prefabID) + " has an unknown type");
        a.type = FactionAbility::_AbilityType::Generic;
    }
    return a;
}

}  // namespace

FactionAbilityDB* FactionAbilityDB::LoadDB() {
    std::unique_ptr<FactionAbilityDB>& db = Cache();
    if (db) return db.get();
    const nlohmann::json* doc = engine::Assets::Exists(kPath) ? engine::Assets::Json(kPath) : nullptr;
    if (!doc || !doc->is_object()) {
        engine::Log::Info("no object");
        return nullptr;
    }
    // The cache is filled before the list is checked, so a missing or malformed list leaves an
    // empty database cached until Reset. A missing asset caches nothing, and the next call tries
    // again.
    db = std::make_unique<FactionAbilityDB>();
    auto list = doc->find("factionAbilityList");
    if (list == doc->end()) return db.get();
    if (!list->is_array()) {
        engine::Log::Error(std::string(kPath) + ": 'factionAbilityList' is not a list");
        return db.get();
    }
    for (const nlohmann::json& rec : *list) db->factionAbilityList.push_back(ReadRecord(rec));
    return db.get();
}

std::vector<FactionAbility>& FactionAbilityDB::Load() {
    static std::vector<FactionAbility> none;
    FactionAbilityDB* db = LoadDB();
    if (db) return db->factionAbilityList;
    // Callers get a mutable reference and may have added to the list, so it is emptied before each
    // use.
    none.clear();
    return none;
}

std::vector<FactionAbility> FactionAbilityDB::LoadClone() {
    std::vector<FactionAbility> out;
    for (FactionAbility& rec : Load()) {
        // The name and description sit side by side in the text table: a reference of 40 uses
        // entries 40 and 41.
        rec.name = Localisation::Ltxt[rec.RefLocalisation];
        rec.desp = Localisation::Ltxt[rec.RefLocalisation + 1];
        out.push_back(rec.Clone(true));
    }
    return out;
}

void FactionAbilityDB::Reset() {
    Cache().reset();
}

}  // namespace norvane
