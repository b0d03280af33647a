// The one script of the thirteen bonus battles: a battlefield generated when the scene is created, one
// reinforcement wave for the computer on a set player turn, the fallen of battle 105 returning as spirits
// for the computer, and three best records kept after a victory. No dialogue, banner or hero rule: the
// battle ends when a side has lost its last unit.
#pragma once

#include "scripted/toolbox/BatailleGeneree.h"

namespace norvane {

class Campagne1_Bataille_Bonus_script : public BatailleGeneree {
  public:
    Campagne1_Bataille_Bonus_script();

    void onFIN(int IDFaction) override;

    // The generation's obstacle step, as the bonus battles call it.
    engine::SceneObject* SpawnObstacle(const engine::TemplateRef& Obstacle, Tile* Matile, int resize);

    engine::Routine EventStatsBatailles();

  protected:
    void AvantGeneration() override { VerifieChamps(); }
    void TouchesDeveloppeur() override;

  private:
    // One error line for each scene field the battle needs and lacks.
    void VerifieChamps() const;
    void EcrireRecords() const;

    bool victoire_ = false;
};

}  // namespace norvane
