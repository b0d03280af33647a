/*
 * Reads the battle rules from a JSON asset into a SettingDB value. LoadDB starts from the header's
 * defaults and lets Read replace them key by key, so one bad or absent entry does not affect the
 * others.
 */
#include "battle/flow/SettingDB.h"

#include <string>
#include <type_traits>

#include "platform/Assets.h"
#include "platform/Log.h"

namespace norvane {

namespace {

constexpr const char* kPath = "DB_Vyrn/SettingDB";

// An absent key keeps the default silently; a value of the wrong kind keeps it with an error.
// Kinds are strict for bool, so 1 is refused where true is expected, while a float also accepts a
// whole number such as 1.
template <class T>
void Read(const nlohmann::json& doc, const char* key, T& out) {
    auto it = doc.find(key);
    if (it == doc.end()) return;
    bool ok = false;
    if constexpr (std::is_same_v<T, bool>) {
        ok = it->is_boolean();
        if (ok) out = it->template get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        ok = it->is_number_integer();
        if (ok) out = static_cast<T>(it->template get<int>());
    } else {
        ok = it->is_number();
        if (ok) out = it->template get<T>();
    }
    if (!ok) engine::Log::Error(std::string(kPath) + ": '" + key + "' has the wrong kind of value");
}

}  // namespace

std::optional<SettingDB> SettingDB::LoadDB() {
    const nlohmann::json* doc = engine::Assets::Exists(kPath) ? engine::Assets::Json(kPath) : nullptr;
    // A document whose root is not an object counts as missing too.
    if (!doc || !doc->is_object()) {
        engine::Log::Info("no object");
        return std::nullopt;
    }
    // A partial asset still yields a full set of rules. With only "enableCover" in it, the
    // controller also receives peekFactor 0.4 and the other defaults, replacing what the scene had
    // set.
    SettingDB db;
    Read(*doc, "generateGridOnStart", db.generateGridOnStart);
    Read(*doc, "generateUnitOnStart", db.generateUnitOnStart);
    Read(*doc, "turnMode", db.turnMode);
    Read(*doc, "moveOrder", db.moveOrder);
    Read(*doc, "enableManualUnitDeployment", db.enableManualUnitDeployment);
    Read(*doc, "enableActionAfterAttack", db.enableActionAfterAttack);
    Read(*doc, "enableCounter", db.enableCounter);
    Read(*doc, "counterAPMultiplier", db.counterAPMultiplier);
    Read(*doc, "counterDamageMultiplier", db.counterDamageMultiplier);
    Read(*doc, "restoreUnitAPOnTurn", db.restoreUnitAPOnTurn);
    Read(*doc, "useAPForMove", db.useAPForMove);
    Read(*doc, "useAPForAttack", db.useAPForAttack);
    Read(*doc, "attackThroughObstacle", db.attackThroughObstacle);
    Read(*doc, "enableFogOfWar", db.enableFogOfWar);
    Read(*doc, "peekFactor", db.peekFactor);
    Read(*doc, "enableCover", db.enableCover);
    Read(*doc, "exposedCritBonus", db.exposedCritBonus);
    Read(*doc, "fullCoverBonus", db.fullCoverBonus);
    Read(*doc, "halfCoverBonus", db.halfCoverBonus);
    Read(*doc, "enableFlanking", db.enableFlanking);
    Read(*doc, "flankingAngle", db.flankingAngle);
    Read(*doc, "flankingBonus", db.flankingBonus);
    Read(*doc, "savePerk", db.savePerk);
    return db;
}

}  // namespace norvane
