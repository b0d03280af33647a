// A list of tiles that reads each entry as empty once its tile is destroyed.
#pragma once

#include <vector>

#include "platform/Ref.h"

namespace norvane {

class Tile;
using TileList = std::vector<engine::Ref<Tile>>;

}  // namespace norvane
