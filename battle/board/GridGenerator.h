// Builds hex and square boards from the tile templates.
#pragma once

#include "battle/board/Grid.h"
#include "battle/board/GridManager.h"
#include "platform/Quaternion.h"

namespace norvane {

class GridGenerator {
  public:
    // Hex column and row spacing as fractions of the step.
    static constexpr float spaceXHex = 0.75f;
    static constexpr float spaceZHex = 0.86603f;
    // Given to every tile object when it is created: the tile shapes lie in their local x-y plane.
    static const engine::Quaternion rot;

    // A finished board whose tiles are not yet initialised (Grid::Init follows); empty when the tile
    // template cannot be loaded.
    static Grid GenerateHexGrid(int width, int length, float gridSize, float GridToTileRatio,
                                float unwalkableRate, GridManager::_GridColliderType colType);
    static Grid GenerateSquareGrid(int width, int length, float gridSize, float GridToTileRatio,
                                   float unwalkableRate, GridManager::_GridColliderType colType);
};

}  // namespace norvane
