// A battle's lead-in: the loading text and the battle 1 s later; the slides show only when the player
// advances within that second.
#pragma once

#include "scripted/cinematics/Diaporama.h"

namespace norvane {

class Cinematiques : public Diaporama {
  public:
    void Awake() override;

  protected:
    void FinDuDiaporama() override;

  private:
    engine::Routine FinAffichage();
};

}  // namespace norvane
