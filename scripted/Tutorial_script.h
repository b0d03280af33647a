// The tutorial director on "Vyrn_HexGrid" of the scene "Tutorial". For now: the tiles the player may act
// on, which the board input asks for; the tutorial's steps come with the scripted battles.
#pragma once

#include "battle/board/TileList.h"
#include "platform/Component.h"

namespace norvane {

class Tutorial_script : public engine::Component {
  public:
    // Empty: every tile is allowed.
    TileList ListeTilesAutorisees;

    const TileList& GetTilesAutorisees() const { return ListeTilesAutorisees; }
};

}  // namespace norvane
