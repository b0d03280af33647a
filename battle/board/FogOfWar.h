// Line of sight between tiles, blocked only by full-cover obstacles, with two side rays that let a unit
// peek round a corner; and whether a side sees a tile. The fog itself comes with unit movement.
#pragma once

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
};

}  // namespace norvane
