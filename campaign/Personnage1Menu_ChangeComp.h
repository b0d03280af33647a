// One button of one ability rank on the hero sheet.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace norvane {

class Fiche_Personnage;
class Gestion_Personnage;

class Personnage1Menu_ChangeComp : public engine::Component {
  public:
    engine::Ref<Gestion_Personnage> MaGestion_Personnage;
    engine::Ref<Fiche_Personnage> MaFiche_Personnage;
    // The ability, 1 to 3, and its rank, 1 or 2.
    int MaCompetence = 1;
    int MonRangCompetence = 1;
    // The ownership flags last read from the hero.
    std::vector<int> Personnage_Competences;

    // Rank 1 toggles while rank 2 is not owned; rank 2 is given only over rank 1.
    void ClickMoi();
};

}  // namespace norvane
