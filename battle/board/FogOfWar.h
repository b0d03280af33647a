// Line of sight between tiles, blocked only by full-cover obstacles, with two side rays that let a unit
// peek round a corner; whether a side sees a tile; and the start of fog.
#pragma once

#include "battle/board/TileList.h"
#include "platform/Vector3.h"

namespace norvane {

class Tile;

class FogOfWar {
  public:
    // With the battle's peek factor.
    static bool InLOS(Tile* tile1, Tile* tile2, bool debugging);
    // A negative peekFactor means the battle's; 0 the centre ray alone. debugging casts every ray.
    static bool InLOS(Tile* tile1, Tile* tile2, float peekFactor, bool debugging);
    // True when the ray hits anything on the mask within dist.
    static bool LOSRaycast(const engine::Vector3& pos, const engine::Vector3& dir, float dist, int mask,
                           bool debugging);

    // Seen by a unit of the player's side: within its sight and in line of sight from the tile.
    static bool CheckTileVisibility(Tile* tile);
    static bool IsTileVisibleToFaction(Tile* tile, int factionID);
    // Start of fog, with fog of war on: every tile hidden, then each player unit reveals what it sees.
    static void InitGrid(const TileList& tileList);
};

}  // namespace norvane
