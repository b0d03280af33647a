// Story battle 12: a plain fight against every enemy on the board, framed by the time travel of the hero
// and the priestess, an opening dialogue (lines 0 and 1) and a victory dialogue (lines 2 and 3).
#pragma once

#include "scripted/toolbox/BatailleHistoire.h"

namespace norvane {

class Campagne1_Bataille_12_script : public BatailleHistoire {
  public:
    Campagne1_Bataille_12_script() : BatailleHistoire(12, 1, 3) {}

    // Both intro events lead here.
    void IntroBataille() override;
    void IntroBatailleDefis() override { IntroBataille(); }

  protected:
    // The last units of faction 0 carrying Cendor's and the High Priestess's template numbers.
    void TrouverHeros() override;
    void EvenementDeveloppeur(int touche) override;
};

}  // namespace norvane
