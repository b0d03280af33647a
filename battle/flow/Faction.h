// One side of a battle: its identity and its live units. The deployment and turn state come with the
// faction manager's own issue.
#pragma once

#include <string>
#include <vector>

#include "platform/Ref.h"

namespace norvane {

class Unit;

class Faction {
  public:
    int ID = 0;
    std::string name = "Faction";
    // The faction's live units on the board, in turn order.
    std::vector<engine::Ref<Unit>> allUnitList;
    bool isPlayerFaction = false;
};

}  // namespace norvane
