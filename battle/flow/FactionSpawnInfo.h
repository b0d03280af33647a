// A random spawn rule of a faction: units drawn from a pool of templates onto random free starting tiles,
// up to a count or a total unit value.
#pragma once

#include <vector>

#include "battle/board/TileList.h"
#include "platform/ComponentRegistry.h"
#include "platform/Ref.h"
#include "platform/Vector3.h"

namespace norvane {

class Unit;

class FactionSpawnInfo {
  public:
    // UnitCount counts units, UnitValue sums the templates' value.
    enum class _LimitType { UnitCount = 0, UnitValue = 1 };

    _LimitType limitType = _LimitType::UnitCount;
    // Spawning stops once the count or value reaches it; 0 or less spawns nothing.
    int limit = 2;
    std::vector<engine::TemplateRef> unitPrefabList;
    // Per template, by position, the most copies drawn; a template without an entry is drawn once.
    std::vector<int> unitLimitList;
    TileList startingTileList;
    // The positions of startingTileList, kept while the board is regenerated.
    std::vector<engine::Vector3> startingTilePosList;

    // The units created, active on their tiles.
    std::vector<engine::Ref<Unit>> Spawn(int factionID);
    void RecordSpawnTilePos();
    void SetStartingTileListBaseOnPos(float tileSize, int factionID);
};

// Every tile of the live board closer than half a tile size to one of the positions, each once, in
// position order and then board order.
TileList TilesAtPositions(const std::vector<engine::Vector3>& positions, float tileSize);

}  // namespace norvane
