// The battle rules asset "DB_Vyrn/SettingDB": turn structure, board and unit generation, and the rule
// values the battle controller copies into itself when a battle is created.
#pragma once

#include <optional>

#include "battle/flow/TurnControl.h"

namespace norvane {

class SettingDB {
  public:
    bool generateGridOnStart = false;
    bool generateUnitOnStart = false;
    _TurnMode turnMode = _TurnMode::FactionPerTurn;
    _MoveOrder moveOrder = _MoveOrder::Free;
    bool enableManualUnitDeployment = true;
    bool enableActionAfterAttack = false;
    bool enableCounter = false;
    float counterAPMultiplier = 1;
    float counterDamageMultiplier = 1;
    bool restoreUnitAPOnTurn = true;
    bool useAPForMove = true;
    bool useAPForAttack = true;
    bool attackThroughObstacle = false;
    bool enableFogOfWar = false;
    float peekFactor = 0.4f;
    bool enableCover = false;
    float exposedCritBonus = 0.3f;
    float fullCoverBonus = 0.75f;
    float halfCoverBonus = 0.25f;
    bool enableFlanking = false;
    float flankingAngle = 120;
    float flankingBonus = 1.5f;
    bool savePerk = true;

    // None (and "no object" in the log) when the asset is missing; a value of the wrong kind is logged and
    // keeps its default.
    static std::optional<SettingDB> LoadDB();
};

}  // namespace norvane
