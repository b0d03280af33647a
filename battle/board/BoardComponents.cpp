/*
 * Teaches the component registry to fill tiles, the grid manager and the battle controller from
 * JSON by tying each key to a member. Plain members are bound by pointer, while walkability, the
 * wall list and the board object go through custom readers. A reader returns an empty string on
 * success and otherwise the text of the error. References to scene objects arrive as paths, so the
 * readers check the JSON at once and hand the lookup to the load context as a callback, which
 * reports its own error in the same way.
 */
#include "battle/board/BoardComponents.h"

#include <string>

#include "battle/board/GridManager.h"
#include "battle/board/Tile.h"
#include "battle/flow/GameControl.h"
#include "platform/ComponentRegistry.h"

namespace norvane {

namespace {

// "wallList": [{"angle": 90, "wallObjT": "Board/Wall_3"}, ...]; the wall object path may be left out.
std::string ReadWalls(Tile& tile, const nlohmann::json& v, engine::LoadContext& ctx) {
    // A value that is not a list leaves the tile's present walls untouched; an error in a later
    // entry keeps the walls read before it.
    if (!v.is_array()) return "expected a list of walls";
    // Starting from empty makes wall i of the tile the same as entry i of the JSON, which the
    // callback below relies on: each pass either appends exactly one wall or returns.
    tile.wallList.clear();
    for (std::size_t i = 0; i < v.size(); ++i) {
        const nlohmann::json& w = v[i];
        // Errors carry the entry's position: a number as the third entry's path gives
        // "[2].wallObjT: expected an object path".
        std::string at = "[";
        at += std::to_string(i);
        at += "]";
        if (!w.is_object() || !w.contains("angle") || !w["angle"].is_number())
            return at.append(": expected {\"angle\": n}");
        // The wall is appended with a null object before its path is looked at, so an entry
        // without a path is already complete and slot i exists for the callback.
        tile.wallList.emplace_back(w["angle"].get<float>(), nullptr);
        if (!w.contains("wallObjT") || w["wallObjT"].is_null()) continue;
        if (!w["wallObjT"].is_string()) return at.append(".wallObjT: expected an object path");
        const std::string path = w["wallObjT"].get<std::string>();
        Tile* owner = &tile;
        // The callback holds the tile and an index, not a pointer to the wall, since later appends
        // may move the entries. The path is copied because the local ends with this pass, while
        // the context is held by reference and must outlive the callback, as must the tile.
        ctx.Defer([owner, i, path, &ctx]() -> std::string {
            engine::SceneObject* o = ctx.ResolvePath(path);
            if (!o) return "no object at '" + path + "'";
            owner->wallList[i].wallObjT = o;
            return "";
        });
    }
    return "";
}

// "gridObj": the board object of a board carried by the scene.
std::string ReadBoard(GridManager& gm, const nlohmann::json& v, engine::LoadContext& ctx) {
    // Null counts as no board given: the current object stays and no error is raised.
    if (v.is_null()) return "";
    if (!v.is_string()) return "expected an object path";
    const std::string path = v.get<std::string>();
    GridManager* owner = &gm;
    // As with walls, the manager and the context must still be alive when this runs. A path that
    // resolves to nothing leaves the board object as it was and returns an error naming the path.
    ctx.Defer([owner, path, &ctx]() -> std::string {
        engine::SceneObject* o = ctx.ResolvePath(path);
        if (!o) return "no object at '" + path + "'";
        owner->grid.gridObj = o;
        return "";
    });
    return "";
}

}  // namespace

void RegisterBoardComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<Tile>("Tile")
        .Field("type", &Tile::type)
        .Custom("walkable",
                [](Tile& tile, const nlohmann::json& v, engine::LoadContext& ctx) {
                    // Read into a local first, so a failed read never changes the tile. The value
                    // then reaches the member by an ordinary assignment; path searches use a
                    // cached copy of walkability, which must follow the tile's writes.
                    bool walkable = true;
                    std::string error = engine::FieldCodec<bool>::Read(v, walkable, ctx);
                    if (error.empty()) tile.walkable = walkable;
                    return error;
                })
        .Field("spawnAreaID", &Tile::spawnAreaID)
        .Field("deployAreaID", &Tile::deployAreaID)
        .Field("x", &Tile::x)
        .Field("y", &Tile::y)
        .Field("z", &Tile::z)
        .Field("obstacleT", &Tile::obstacleT)
        .Custom("wallList", ReadWalls);

    // The keys match the member names except for the last, which sets an object nested in the
    // manager's grid and so needs its own reader.
    ComponentRegistry::Register<GridManager>("GridManager")
        .Field("generateGridOnStart", &GridManager::generateGridOnStart)
        .Field("tileType", &GridManager::tileType)
        .Field("gridColliderType", &GridManager::gridColliderType)
        .Field("width", &GridManager::width)
        .Field("length", &GridManager::length)
        .Field("tileSize", &GridManager::tileSize)
        .Field("gridToTileRatio", &GridManager::gridToTileRatio)
        .Field("unwalkableRate", &GridManager::unwalkableRate)
        .Field("enableDiagonalNeighbour", &GridManager::enableDiagonalNeighbour)
        .Field("obstacleWallH", &GridManager::obstacleWallH)
        .Field("obstacleWallF", &GridManager::obstacleWallF)
        .Field("obstacleHexF", &GridManager::obstacleHexF)
        .Field("obstacleHexH", &GridManager::obstacleHexH)
        .Field("obstacleSqF", &GridManager::obstacleSqF)
        .Field("obstacleSqH", &GridManager::obstacleSqH)
        .Field("hexCursor", &GridManager::hexCursor)
        .Field("hexSelected", &GridManager::hexSelected)
        .Field("hexHostile", &GridManager::hexHostile)
        .Field("sqCursor", &GridManager::sqCursor)
        .Field("sqSelected", &GridManager::sqSelected)
        .Field("sqHostile", &GridManager::sqHostile)
        .Field("coverHOverlay", &GridManager::coverHOverlay)
        .Field("coverFOverlay", &GridManager::coverFOverlay)
        .Field("hexMatNormal", &GridManager::hexMatNormal)
        .Field("hexMatSelected", &GridManager::hexMatSelected)
        .Field("hexMatWalkable", &GridManager::hexMatWalkable)
        .Field("hexMatUnwalkable", &GridManager::hexMatUnwalkable)
        .Field("hexMatHostile", &GridManager::hexMatHostile)
        .Field("hexMatRange", &GridManager::hexMatRange)
        .Field("hexMatABAll", &GridManager::hexMatABAll)
        .Field("hexMatABHostile", &GridManager::hexMatABHostile)
        .Field("hexMatABFriendly", &GridManager::hexMatABFriendly)
        .Field("hexMatInvisible", &GridManager::hexMatInvisible)
        .Field("sqMatNormal", &GridManager::sqMatNormal)
        .Field("sqMatSelected", &GridManager::sqMatSelected)
        .Field("sqMatWalkable", &GridManager::sqMatWalkable)
        .Field("sqMatUnwalkable", &GridManager::sqMatUnwalkable)
        .Field("sqMatHostile", &GridManager::sqMatHostile)
        .Field("sqMatRange", &GridManager::sqMatRange)
        .Field("sqMatABAll", &GridManager::sqMatABAll)
        .Field("sqMatABHostile", &GridManager::sqMatABHostile)
        .Field("sqMatABFriendly", &GridManager::sqMatABFriendly)
        .Field("sqMatInvisible", &GridManager::sqMatInvisible)
        .Custom("gridObj", ReadBoard);

    // The battle controller's board-related rules, until the battle flow registers it in full.
    ComponentRegistry::Register<GameControl>("GameControl")
        .Field("useGlobalSetting", &GameControl::useGlobalSetting)
        .Field("enableFogOfWar", &GameControl::enableFogOfWar)
        .Field("peekFactor", &GameControl::peekFactor)
        .Field("enableCover", &GameControl::enableCover)
        .Field("exposedCritBonus", &GameControl::exposedCritBonus)
        .Field("fullCoverBonus", &GameControl::fullCoverBonus)
        .Field("halfCoverBonus", &GameControl::halfCoverBonus);
}

}  // namespace norvane
