// The slide show of the campaign's introduction: 3 s of black, the slides, then the black screen again and
// the next scene at once.
#pragma once

#include "scripted/cinematics/Diaporama.h"

namespace norvane {

class Campagne1_Cinematique : public Diaporama {
  public:
    void Awake() override;

  protected:
    void FinDuDiaporama() override;
    bool AvanceSeule() const override { return true; }

  private:
    engine::Routine InitAffichage();
};

}  // namespace norvane
