/*
 * Reads the damage and armour types from JSON and answers lookups in the resulting static lists.
 * LoadDB fills a local database and returns it whole or not at all, and Awake moves its lists into
 * DamageTable. Lookups go by position in those lists, not by the ID stored in a record.
 */
#include "units/DamageTable.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/Assets.h"
#include "platform/Log.h"

namespace norvane {

namespace {

constexpr const char* kPath = "DB_Vyrn/DamageArmorDB";

// A missing key takes its default, but a value of the wrong type makes value() throw, which LoadDB
// catches. False means only that the entry is not an object.
template <class T>
bool ReadItem(const nlohmann::json& e, T& item) {
    if (!e.is_object()) return false;
    item.ID = e.value("ID", 0);
    item.name = e.value("name", std::string());
    item.icon = e.value("icon", std::string());
    item.desp = e.value("desp", std::string());
    return true;
}

}  // namespace

std::optional<DamageArmorDB> DamageArmorDB::LoadDB() {
    const nlohmann::json* doc = engine::Assets::Exists(kPath) ? engine::Assets::Json(kPath) : nullptr;
    if (!doc || !doc->is_object()) {
        engine::Log::Warning(std::string("damage table: no database at ") + kPath);
        return std::nullopt;
    }
    DamageArmorDB db;
    // JSON type errors and the explicit throws both derive from std::exception, so one handler
    // covers them and the partly filled db is discarded.
    try {
        for (const nlohmann::json& e : doc->value("damageTypeList", nlohmann::json::array())) {
            DamageType d;
            if (!ReadItem(e, d)) throw std::runtime_error("damage type is not an object");
            db.damageTypeList.push_back(d);
        }
        for (const nlohmann::json& e : doc->value("armorTypeList", nlohmann::json::array())) {
            ArmorType a;
            if (!ReadItem(e, a)) throw std::runtime_error("armour type is not an object");
            for (const nlohmann::json& m : e.value("modifiers", nlohmann::json::array()))
                a.modifiers.push_back(m.get<float>());
            db.armorTypeList.push_back(a);
        }
    } catch (const std::exception& ex) {
        engine::Log::Warning(std::string("damage table: malformed database ") + kPath + ": " + ex.what());
        return std::nullopt;
    }
    return db;
}

void DamageTable::Awake() {
    if (std::optional<DamageArmorDB> db = DamageArmorDB::LoadDB()) {
        // Both lists are replaced together, which keeps the factor positions in line with the
        // damage types.
        armorTypeList = std::move(db->armorTypeList);
        damageTypeList = std::move(db->damageTypeList);
    }
}

float DamageTable::GetModifier(int armorID, int dmgID) {
    armorID = std::max(0, armorID);
    dmgID = std::max(0, dmgID);
    // With empty lists every lookup ends here, so damage stays unscaled until a table has loaded.
    if (armorID >= static_cast<int>(armorTypeList.size()) || dmgID >= static_cast<int>(damageTypeList.size()))
        return 1;
    const std::vector<float>& mods = armorTypeList[static_cast<std::size_t>(armorID)].modifiers;
    // An armour type authored with fewer factors than damage types leaves the others unscaled.
    if (dmgID >= static_cast<int>(mods.size())) return 1;
    return mods[static_cast<std::size_t>(dmgID)];
}

// The pointer refers into the static list and becomes invalid when a later Awake replaces that
// list.
const ArmorType* DamageTable::GetArmorTypeInfo(int ID) {
    if (ID < 0 || ID >= static_cast<int>(armorTypeList.size())) {
        engine::Log::Info("ArmorType requested does not exist");
        return nullptr;
    }
    return &armorTypeList[static_cast<std::size_t>(ID)];
}

const DamageType* DamageTable::GetDamageTypeInfo(int ID) {
    if (ID < 0 || ID >= static_cast<int>(damageTypeList.size())) {
        engine::Log::Info("DamageType requested does not exist");
        return nullptr;
    }
    return &damageTypeList[static_cast<std::size_t>(ID)];
}

}  // namespace norvane
