// The Defence skirmish battle: the Classic battle's twin in which every fallen computer unit comes back on
// the scene's return tiles, the computer deploys on the scene's own area, no series is kept, and both ends
// count as the player's result.
#pragma once

#include "modes/skirmish/Mode_Free_script.h"

namespace norvane {

class Mode_Death_script : public Mode_Free_script {
  public:
    // Where fallen computer units come back.
    TileList TilesDeployRenfortsAI;

    Mode_Death_script();

    void Start() override;
    void OnGameStart() override;
    void onUnitDestroyed(Unit* unit) override;
    void onFIN(int IDFaction) override;
    // 2 s after the end: the results (with a settings object), then the game over.
    engine::Routine EventStatsBatailles() override;
};

}  // namespace norvane
