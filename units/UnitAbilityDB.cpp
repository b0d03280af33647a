#include "units/UnitAbilityDB.h"

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "foundation/Localisation.h"
#include "platform/Assets.h"
#include "platform/Log.h"
#include "units/DBRead.h"

namespace norvane {

namespace {

constexpr const char* kPath = "DB_Vyrn/UnitAbilityDB";

std::unique_ptr<UnitAbilityDB>& Cache() {
    static std::unique_ptr<UnitAbilityDB> db;
    return db;
}

}  // namespace

UnitAbility UnitAbilityDB::ReadRecord(const nlohmann::json& doc) {
    UnitAbility a;
    if (!doc.is_object()) {
        engine::Log::Error(std::string(kPath) + ": a record is not an object");
        return a;
    }
    ReadField(doc, "prefabID", a.prefabID, kPath);
    ReadField(doc, "icon", a.icon, kPath);
    ReadField(doc, "name", a.name, kPath);
    ReadField(doc, "desp", a.desp, kPath);
    ReadField(doc, "RefLocalisation", a.RefLocalisation, kPath);
    ReadField(doc, "duration", a.duration, kPath);
    ReadField(doc, "HPMin", a.HPMin, kPath);
    ReadField(doc, "HPMax", a.HPMax, kPath);
    ReadField(doc, "APMin", a.APMin, kPath);
    ReadField(doc, "APMax", a.APMax, kPath);
    ReadField(doc, "stun", a.stun, kPath);
    ReadUnitStat(doc, "unitStat", a.unitStat, kPath);
    ReadField(doc, "onlyAvailableViaPerk", a.onlyAvailableViaPerk, kPath);
    ReadField(doc, "targetType", a.targetType, kPath);
    ReadField(doc, "TriggerAnimation", a.TriggerAnimation, kPath);
    ReadField(doc, "cost", a.cost, kPath);
    ReadField(doc, "cooldown", a.cooldown, kPath);
    ReadField(doc, "useLimit", a.useLimit, kPath);
    ReadField(doc, "useCount", a.useCount, kPath);
    ReadField(doc, "requireConfirmation", a.requireConfirmation, kPath);
    ReadField(doc, "requireTargetSelection", a.requireTargetSelection, kPath);
    ReadField(doc, "range", a.range, kPath);
    ReadField(doc, "aoeRange", a.aoeRange, kPath);
    ReadField(doc, "shoot", a.shoot, kPath);
    ReadField(doc, "shootObject", a.shootObject, kPath);
    ReadField(doc, "effectObject", a.effectObject, kPath);
    ReadField(doc, "effectObjectSource", a.effectObjectSource, kPath);
    ReadField(doc, "effectObjectOnTarget", a.effectObjectOnTarget, kPath);
    ReadField(doc, "delayDuration", a.delayDuration, kPath);
    ReadField(doc, "AbilityDuration", a.AbilityDuration, kPath);
    ReadField(doc, "spawnUnit", a.spawnUnit, kPath);
    ReadField(doc, "enableMoveAfterCast", a.enableMoveAfterCast, kPath);
    ReadField(doc, "enableAttackAfterCast", a.enableAttackAfterCast, kPath);
    ReadField(doc, "enableAbilityAfterCast", a.enableAbilityAfterCast, kPath);
    ReadField(doc, "type", a.type, kPath);
    return a;
}

UnitAbilityDB* UnitAbilityDB::LoadDB() {
    std::unique_ptr<UnitAbilityDB>& db = Cache();
    if (db) return db.get();
    const nlohmann::json* doc = engine::Assets::Exists(kPath) ? engine::Assets::Json(kPath) : nullptr;
    if (!doc || !doc->is_object()) {
        engine::Log::Info("no object");
        return nullptr;
    }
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
