// One wall on one side of a tile; a wall between two tiles is one object and a record on each tile.
#pragma once

#include "platform/Ref.h"
#include "platform/SceneObject.h"

namespace norvane {

class Tile;

class Wall {
  public:
    Wall() = default;
    Wall(float ang, engine::SceneObject* wallT) : wallObjT(wallT), angle(ang) {}

    // False until the tile on the other side is resolved.
    bool init = false;
    engine::Ref<Tile> neighbour;
    engine::Ref<engine::SceneObject> wallObjT;
    // Degrees, the direction from the tile toward the wall.
    float angle = 0;
};

}  // namespace norvane
