// The board container: every tile in column-major index order under one board object, with the board's
// start-of-battle set-up, its two distances and the tiles within a number of steps.
#pragma once

#include "battle/board/TileList.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

namespace norvane {

class Grid {
  public:
    // Parent of every tile object of the board.
    engine::Ref<engine::SceneObject> gridObj;
    TileList tileList;

    // Caches tile transforms, discovers neighbours, resolves walls and, with cover on, computes cover.
    void Init();
    // Destroys the board object with its tiles at once and starts a new, empty list.
    void ClearGrid();

    // Steps between two tiles ignoring walls and occupants: Manhattan on square boards, hex otherwise.
    static int GetDistance(const Tile* tile1, const Tile* tile2);
    // Ring by ring, each ring in discovery order; the source is never included.
    static TileList GetTilesWithinDistance(Tile* srcTile, int dist, bool walkableOnly, bool setDistance);
    static int GetWalkableDistance(Tile* tile1, Tile* tile2);
};

}  // namespace norvane
