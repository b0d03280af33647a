// Cuts diagonal corners of paths on square boards where nothing stands in the way.
#pragma once

#include "battle/board/TileList.h"

namespace norvane {

class PathSmoothing {
  public:
    // The path starts with the mover's own tile; shortened in place and returned.
    static TileList& SmoothDiagonal(TileList& srcPath);
    // Three rays between the tile centres (the centre line and two offset by 0.4 step) against cover layers.
    static bool HasObstacle(Tile* tile1, Tile* tile2);
};

}  // namespace norvane
