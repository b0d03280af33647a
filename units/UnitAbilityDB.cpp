/*
 * Turns a JSON asset into ability records, caches them and hands out copies. LoadDB fills the
 * cache on its first successful call, passing each list entry to ReadRecord, which fills the
 * fields through the typed Read helper. Load returns the cached records as they stand, while
 * LoadClone first writes localised text into the cache and then clones from it, so a Load after a
 * LoadClone returns that text too. Reset destroys the cached object, so a pointer obtained from
 * LoadDB must not be used after it.
 */
#include "units/UnitAbilityDB.h"

#include <memory>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "foundation/Localisation.h"
#include "platform/Assets.h"
#include "platform/Log.h"

namespace norvane {

namespace {

constexpr const char* kPath = "DB_Vyrn/UnitAbilityDB";

// Returned by reference so that LoadDB can fill the same pointer that Reset empties; the static
// inside is created on the first call.
std::unique_ptr<UnitAbilityDB>& Cache() {
    static std::unique_ptr<UnitAbilityDB> db;
    return db;
}

// A missing key is silent and leaves out untouched, so the record's default survives; a value of
// the wrong kind also leaves it untouched but is logged. The branch is picked at compile time from
// the field's type.
template <class T>
void Read(const nlohmann::json& doc, const char* key, T& out) {
    auto it = doc.find(key);
    if (it == doc.end()) return;
    bool ok = false;
    // Must come before the integral branch, because bool counts as an integral type in C++. Here a
    // JSON 1 is refused for a bool field instead of being converted.
    if constexpr (std::is_same_v<T, bool>) {
        ok = it->is_boolean();
        if (ok) out = it->template get<bool>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        ok = it->is_string();
        if (ok) out = it->template get<std::string>();
    } else if constexpr (std::is_same_v<T, engine::TemplateRef>) {
        // Null is accepted as "no template" and keeps the current path without an error.
        ok = it->is_string() || it->is_null();
        if (it->is_string()) out.path = it->template get<std::string>();
    } else if constexpr (std::is_enum_v<T>) {
        // Enums are stored as numbers: a "type" of 3 becomes ScanFogOfWar.
        ok = it->is_number_integer();
        if (ok) out = static_cast<T>(it->template get<int>());
    } else if constexpr (std::is_integral_v<T>) {
        // A JSON 2.0 is a float and is refused here, while the floating-point branch below accepts
        // both 2 and 2.5.
        ok = it->is_number_integer();
        if (ok) out = it->template get<T>();
    } else {
        ok = it->is_number();
        if (ok) out = it->template get<T>();
    }
    if (!ok) engine::Log::Error(std::string(kPath) + ": '" + key + "' has the wrong kind of value");
}

void ReadStat(const nlohmann::json& doc, UnitStat& s) {
    Read(doc, "HPBuff", s.HPBuff);
    Read(doc, "APBuff", s.APBuff);
    Read(doc, "moveAPCost", s.moveAPCost);
    Read(doc, "attackAPCost", s.attackAPCost);
    Read(doc, "turnPriority", s.turnPriority);
    Read(doc, "moveRange", s.moveRange);
    Read(doc, "attackRange", s.attackRange);
    Read(doc, "sight", s.sight);
    Read(doc, "movePerTurn", s.movePerTurn);
    Read(doc, "attackPerTurn", s.attackPerTurn);
    Read(doc, "counterPerTurn", s.counterPerTurn);
    Read(doc, "damage", s.damage);
    Read(doc, "hitChance", s.hitChance);
    Read(doc, "dodgeChance", s.dodgeChance);
    Read(doc, "critChance", s.critChance);
    Read(doc, "critAvoidance", s.critAvoidance);
    Read(doc, "critMultiplier", s.critMultiplier);
    Read(doc, "stunChance", s.stunChance);
    Read(doc, "stunAvoidance", s.stunAvoidance);
    Read(doc, "stunDuration", s.stunDuration);
    Read(doc, "silentChance", s.silentChance);
    Read(doc, "silentAvoidance", s.silentAvoidance);
    Read(doc, "silentDuration", s.silentDuration);
    Read(doc, "flankingBonus", s.flankingBonus);
    Read(doc, "flankedModifier", s.flankedModifier);
    Read(doc, "HPPerTurn", s.HPPerTurn);
    Read(doc, "APPerTurn", s.APPerTurn);
}

}  // namespace

UnitAbility UnitAbilityDB::ReadRecord(const nlohmann::json& doc) {
    UnitAbility a;
    // The default record is still returned and appended by LoadDB, so later records keep the same
    // index as in the JSON list.
    if (!doc.is_object()) {
        engine::Log::Error(std::string(kPath) + ": a record is not an object");
        return a;
    }
    Read(doc, "prefabID", a.prefabID);
    Read(doc, "icon", a.icon);
    Read(doc, "name", a.name);
    Read(doc, "desp", a.desp);
    Read(doc, "RefLocalisation", a.RefLocalisation);
    Read(doc, "duration", a.duration);
    Read(doc, "HPMin", a.HPMin);
    Read(doc, "HPMax", a.HPMax);
    Read(doc, "APMin", a.APMin);
    Read(doc, "APMax", a.APMax);
    Read(doc, "stun", a.stun);
    if (auto it = doc.find("unitStat"); it != doc.end()) {
        if (it->is_object())
            ReadStat(*it, a.unitStat);
        else
            engine::Log::Error(std::string(kPath) + ": 'unitStat' is not an object");
    }
    Read(doc, "onlyAvailableViaPerk", a.onlyAvailableViaPerk);
    Read(doc, "targetType", a.targetType);
    Read(doc, "TriggerAnimation", a.TriggerAnimation);
    Read(doc, "cost", a.cost);
    Read(doc, "cooldown", a.cooldown);
    Read(doc, "useLimit", a.useLimit);
    Read(doc, "useCount", a.useCount);
    Read(doc, "requireConfirmation", a.requireConfirmation);
    Read(doc, "requireTargetSelection", a.requireTargetSelection);
    Read(doc, "range", a.range);
    Read(doc, "aoeRange", a.aoeRange);
    Read(doc, "shoot", a.shoot);
    Read(doc, "shootObject", a.shootObject);
    Read(doc, "effectObject", a.effectObject);
    Read(doc, "effectObjectSource", a.effectObjectSource);
    Read(doc, "effectObjectOnTarget", a.effectObjectOnTarget);
    Read(doc, "delayDuration", a.delayDuration);
    Read(doc, "AbilityDuration", a.AbilityDuration);
    Read(doc, "spawnUnit", a.spawnUnit);
    Read(doc, "enableMoveAfterCast", a.enableMoveAfterCast);
    Read(doc, "enableAttackAfterCast", a.enableAttackAfterCast);
    Read(doc, "enableAbilityAfterCast", a.enableAbilityAfterCast);
    Read(doc, "type", a.type);
    return a;
}

UnitAbilityDB* UnitAbilityDB::LoadDB() {
    std::unique_ptr<UnitAbilityDB>& db = Cache();
    // Only a successful load is cached; after a failure the next call looks for the asset again.
    if (db) return db.get();
    const nlohmann::json* doc = engine::Assets::Exists(kPath) ? engine::Assets::Json(kPath) : nullptr;
    if (!doc || !doc->is_object()) {
        engine::Log::Info("no object");
        return nullptr;
    }
    // The cache is filled before the list is examined, so an asset without a usable list yields an
    // empty database that stays cached until Reset.
    db = std::make_unique<UnitAbilityDB>();
    auto list = doc->find("unitAbilityList");
    if (list == doc->end()) return db.get();
    if (!list->is_array()) {
        engine::Log::Error(std::string(kPath) + ": 'unitAbilityList' is not a list");
        return db.get();
    }
    for (const nlohmann::json& rec : *list) db->unitAbilityList.push_back(ReadRecord(rec));
    return db.get();
}

std::vector<UnitAbility> UnitAbilityDB::Load() {
    UnitAbilityDB* db = LoadDB();
    return db ? db->unitAbilityList : std::vector<UnitAbility>{};
}

std::vector<UnitAbility> UnitAbilityDB::LoadClone() {
    std::vector<UnitAbility> out;
    UnitAbilityDB* db = LoadDB();
    if (!db) return out;
    for (UnitAbility& rec : db->unitAbilityList) {
        // The loop variable is a reference, so the text goes into the cached record before it is
        // cloned. The description sits directly after the name in the text list: with
        // RefLocalisation 40, the name is entry 40 and the description entry 41.
        rec.name = Localisation::Ltxt[rec.RefLocalisation];
        rec.desp = Localisation::Ltxt[rec.RefLocalisation + 1];
        out.push_back(rec.Clone(true));
    }
    return out;
}

void UnitAbilityDB::Reset() {
    Cache().reset();
}

}  // namespace norvane
