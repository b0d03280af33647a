// The board kind and the highlight state of a tile, shared by the board, its tiles and their users.
#pragma once

namespace norvane {

enum class _TileType { Hex = 0, Square = 1 };

enum class _TileState { Default = 0, Selected = 1, Walkable = 2, Hostile = 3, Range = 4 };

}  // namespace norvane
