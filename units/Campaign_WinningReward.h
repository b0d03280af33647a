// Gives 30 perk currency at every game over of the scene, whatever the winner.
#pragma once

#include "platform/Component.h"

namespace norvane {

class Campaign_WinningReward : public engine::Component {
  public:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void OnGameOver(int winner);
};

}  // namespace norvane
