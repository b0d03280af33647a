/*
 * Registers the battle flow components under the names used in scene data and binds their fields
 * and methods to keys. Plain fields go straight to a member, while a FactionManager's faction list
 * passes through ReadFactions, which calls ReadSpawnRules for the nested spawn rules and ReadKey
 * for single values. The readers share one convention: an empty string means success, and other
 * text is an error to which the callers prepend their position. Lists get their final size before
 * their elements are read, since references resolved later point into them.
 */
#include "battle/flow/FlowComponents.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "battle/board/Tile.h"
#include "battle/flow/FactionManager.h"
#include "battle/flow/GameControl.h"
#include "battle/flow/SceneModifier_CoverSystem.h"
#include "battle/flow/SceneModifier_FogOfWar.h"
#include "battle/flow/SceneModifier_JRPG.h"
#include "battle/flow/Support_Scenes.h"
#include "battle/flow/TurnControl.h"
#include "platform/ComponentRegistry.h"
#include "units/Unit.h"

namespace norvane {

namespace {

// Reads one optional key into out. An absent key counts as success and leaves out untouched, so
// the member's default stands; a codec error comes back with the key in front, as in "limit: ...".
template <class T>
std::string ReadKey(const nlohmann::json& f, const char* key, T& out, engine::LoadContext& ctx) {
    auto it = f.find(key);
    if (it == f.end()) return "";
    std::string err = engine::FieldCodec<T>::Read(*it, out, ctx);
    return err.empty() ? err : std::string(key) + ": " + err;
}

// "spawnInfoList": [{"limitType": 0, "limit": 2, "unitPrefabList": ["Units/Imp"], "unitLimitList": [1],
// "startingTileList": ["Vyrn_HexGrid/SquareGrid/Tile_7x0"], "startingTilePosList": [[x, y, z]]}]
std::string ReadSpawnRules(const nlohmann::json& f, Faction& fac, engine::LoadContext& ctx) {
    // A faction without this key keeps the empty rule list it was created with.
    auto it = f.find("spawnInfoList");
    if (it == f.end()) return "";
    const nlohmann::json& v = *it;
    if (!v.is_array()) return "spawnInfoList: expected a list of spawn rules";
    // A rule key has to appear both here and in the ReadKey calls below: left out here it is
    // rejected as unknown, left out there it is accepted but has no effect.
    static const char* const kKeys[] = {"limitType",        "limit",           "unitPrefabList",
                                        "unitLimitList",    "startingTileList", "startingTilePosList"};
    // Sized first: deferred tile references point into the list.
    fac.spawnInfoList.assign(v.size(), FactionSpawnInfo{});
    for (std::size_t i = 0; i < v.size(); ++i) {
        const nlohmann::json& r = v[i];
        // The position grows outwards as errors return: a bad limit in the second rule of the
        // first faction is "limit: ..." from ReadKey, "spawnInfoList[1].limit: ..." here and
        // "[0].spawnInfoList[1].limit: ..." from ReadFactions.
        const std::string at = "spawnInfoList[" + std::to_string(i) + "]";
        if (!r.is_object()) return at + ": expected a spawn rule";
        for (const auto& [key, value] : r.items()) {
            (void)value;
            // Unknown keys fail the load, so a misspelt key is reported instead of silently
            // leaving a default in place.
            if (std::find(std::begin(kKeys), std::end(kKeys), key) == std::end(kKeys))
                return at + "." + key + ": unknown spawn rule field";
        }
        // Must stay a reference to the list element. Values read into a local rule and copied over
        // afterwards would leave deferred tile references pointing at the local one.
        FactionSpawnInfo& rule = fac.spawnInfoList[i];
        // The braced list is built in full before the loop body runs, so all keys are read, in the
        // order written, even if an early one fails. The first error in that order is the one
        // returned.
        for (std::string err : {ReadKey(r, "limitType", rule.limitType, ctx), ReadKey(r, "limit", rule.limit, ctx),
                                ReadKey(r, "unitPrefabList", rule.unitPrefabList, ctx),
                                ReadKey(r, "unitLimitList", rule.unitLimitList, ctx),
                                ReadKey(r, "startingTileList", rule.startingTileList, ctx),
                                ReadKey(r, "startingTilePosList", rule.startingTilePosList, ctx)})
            if (!err.empty()) return at + "." + err;
    }
    return "";
}

// "factionList": [{"ID": 0, "name": ..., "isPlayerFaction": true, "startingUnitList": ["Units/Soldat"],
// "allUnitList": ["Units/Hero"], ...}]; unit templates by resource path, units and tiles by object path.
std::string ReadFactions(FactionManager& fm, const nlohmann::json& v, engine::LoadContext& ctx) {
    // The message carries no key of its own, unlike the one for spawnInfoList, because this
    // function is the reader of the whole "factionList" value.
    if (!v.is_array()) return "expected a list of factions";
    // Same pairing as for spawn rules: a new faction key needs an entry here and a read below.
    // Keys need not match member names; "startingUnitList" fills startingUnitPrefabs.
    static const char* const kKeys[] = {"ID",           "name",          "color",       "startingUnitList",
                                        "deployableTileList", "allUnitList", "isPlayerFaction", "loadFromData",
                                        "dataID",       "fullEnergy",    "energyGainPerTurn",
                                        "unavailableAbilityIDList", "deployTilePosList", "spawnInfoList"};
    // Sized first: deferred references point into the list.
    fm.factionList.assign(v.size(), Faction{});
    // Reading stops at the first faulty faction. The list already has its full length by then,
    // with the factions after the faulty one still at their defaults.
    for (std::size_t i = 0; i < v.size(); ++i) {
        const nlohmann::json& f = v[i];
        std::string at = "[";
        at += std::to_string(i);
        at += "]";
        if (!f.is_object()) return at + ": expected a faction";
        for (const auto& [key, value] : f.items()) {
            (void)value;
            if (std::find(std::begin(kKeys), std::end(kKeys), key) == std::end(kKeys))
                return at + "." + key + ": unknown faction field";
        }
        // Deferred references inside this faction hold addresses within fm.factionList, so the
        // list must not grow, shrink or be reordered until they are resolved.
        Faction& fac = fm.factionList[i];
        // ReadSpawnRules sits in the same list as the single keys, so its error gets the same
        // prefix and is reported only if no key before it failed.
        for (std::string err :
             {ReadKey(f, "ID", fac.ID, ctx), ReadKey(f, "name", fac.name, ctx), ReadKey(f, "color", fac.color, ctx),
              ReadKey(f, "startingUnitList", fac.startingUnitPrefabs, ctx),
              ReadKey(f, "deployableTileList", fac.deployableTileList, ctx),
              ReadKey(f, "allUnitList", fac.allUnitList, ctx),
              ReadKey(f, "isPlayerFaction", fac.isPlayerFaction, ctx),
              ReadKey(f, "loadFromData", fac.loadFromData, ctx), ReadKey(f, "dataID", fac.dataID, ctx),
              ReadKey(f, "fullEnergy", fac.fullEnergy, ctx),
              ReadKey(f, "energyGainPerTurn", fac.energyGainPerTurn, ctx),
              ReadKey(f, "unavailableAbilityIDList", fac.unavailableAbilityIDList, ctx),
              ReadKey(f, "deployTilePosList", fac.deployTilePosList, ctx),
              ReadSpawnRules(f, fac, ctx)})
            if (!err.empty()) return at + "." + err;
    }
    return "";
}

}  // namespace

// The strings are the contract with scene data: a member can be renamed freely in code, but
// changing its string cuts off scenes that use the old key.
void RegisterFlowComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<GameControl>("GameControl")
        .Field("useGlobalSetting", &GameControl::useGlobalSetting)
        .Field("enableManualUnitDeployment", &GameControl::enableManualUnitDeployment)
        .Field("enableActionAfterAttack", &GameControl::enableActionAfterAttack)
        .Field("enableCounter", &GameControl::enableCounter)
        .Field("counterAPMultiplier", &GameControl::counterAPMultiplier)
        .Field("counterDamageMultiplier", &GameControl::counterDamageMultiplier)
        .Field("restoreUnitAPOnTurn", &GameControl::restoreUnitAPOnTurn)
        .Field("useAPForMove", &GameControl::useAPForMove)
        .Field("useAPForAttack", &GameControl::useAPForAttack)
        .Field("attackThroughObstacle", &GameControl::attackThroughObstacle)
        .Field("enableFogOfWar", &GameControl::enableFogOfWar)
        .Field("peekFactor", &GameControl::peekFactor)
        .Field("enableCover", &GameControl::enableCover)
        .Field("exposedCritBonus", &GameControl::exposedCritBonus)
        .Field("fullCoverBonus", &GameControl::fullCoverBonus)
        .Field("halfCoverBonus", &GameControl::halfCoverBonus)
        .Field("enableFlanking", &GameControl::enableFlanking)
        .Field("flankingAngle", &GameControl::flankingAngle)
        .Field("flankingBonus", &GameControl::flankingBonus)
        .Field("mainMenu", &GameControl::mainMenu)
        .Field("defaultShootObject", &GameControl::defaultShootObject)
        .Field("allowUnitSelect", &GameControl::allowUnitSelect);

    ComponentRegistry::Register<TurnControl>("TurnControl")
        .Field("turnMode", &TurnControl::turnMode)
        .Field("moveOrder", &TurnControl::moveOrder);

    // Only these two keys are bound for FactionManager. Its other public members, such as the
    // selected faction and the deployment state, start from their initialisers and are set by code
    // during the battle.
    ComponentRegistry::Register<FactionManager>("FactionManager")
        .Field("generateUnitOnStart", &FactionManager::generateUnitOnStart)
        .Custom("factionList", ReadFactions);

    // Besides its field, this component binds methods by name, so those three names must be kept
    // along with the field keys.
    ComponentRegistry::Register<Support_Scenes>("Support_Scenes")
        .Field("MesCendor", &Support_Scenes::MesCendor)
        .Method("LoadScene", &Support_Scenes::LoadScene)
        .Method("QuitGame", &Support_Scenes::QuitGame)
        .Method("ResetPrefs", &Support_Scenes::ResetPrefs);
    // The scene modifiers bind no fields: registering the name is enough for a scene to list them,
    // and they take no settings from it.
    ComponentRegistry::Register<SceneModifier_CoverSystem>("SceneModifier_CoverSystem");
    ComponentRegistry::Register<SceneModifier_FogOfWar>("SceneModifier_FogOfWar");
    ComponentRegistry::Register<SceneModifier_JRPG>("SceneModifier_JRPG");
}

}  // namespace norvane
