// The script of the practice battle "Bataille_Test": no dialogue, the battle starts once the introduction is
// over and ends when a side has no unit left.
#pragma once

#include "platform/Component.h"

namespace norvane {

class BattleTestScript : public engine::Component {
  public:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void OnIntro();
    void OnSideWithoutUnits(int winner);
};

}  // namespace norvane
