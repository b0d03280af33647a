// The campaign map "Campagne1": chooses the battle presented when the map opens and moves the presentation
// (selector, calendar counter and battle board) from one battle to another.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace engine {
class RectTransform;
}

namespace norvane {

class COUNTER_script;
class Gestion_Personnage;
class UICampagne1_TableauBataille;

class Campagne1_Script : public engine::Component {
  public:
    static constexpr float kDelaiChangement = 0.1f;
    static constexpr float kDelaiCompteur = 0.25f;
    // How far above its story battle a bonus battle's button sits, in canvas units.
    static constexpr float kHauteurBonus = 64.5f;

    engine::Ref<Gestion_Personnage> MaGestion_Personnage;
    engine::Ref<UICampagne1_TableauBataille> MonTableauBataille;
    engine::Ref<engine::RectTransform> SelectronBataille;
    // Story battle N's place on the map at index N - 1.
    std::vector<engine::Ref<engine::RectTransform>> MesBatailles;
    engine::Ref<COUNTER_script> MonCOUNTER_script;

    // An unsettled hero goes to the hero sheet first; otherwise the map presents its battle.
    void Start() override;

    void BatailleInitiale();
    engine::Routine GotoBataille(int NumBataille);
    // Ignored while the board is hidden, that is during a switch.
    void BoutonBataille(int NumBataille);
    // 1: the next battle; any other value: the previous one.
    void BoutonBatailleSuivantePrecedente(int Suivante);

  private:
    void Presente(int NumBataille);
    void PlaceSelecteur(int index, float hauteur);
    void PlaceCompteur();
};

}  // namespace norvane
