// One plus or minus button of one of the hero's stats on the hero sheet.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace norvane {

class Fiche_Personnage;
class Gestion_Personnage;

class Personnage1Menu_ChangeCarac : public engine::Component {
  public:
    engine::Ref<Gestion_Personnage> MaGestion_Personnage;
    engine::Ref<Fiche_Personnage> MaFiche_Personnage;
    // 0 strength, 1 life, 2 movement, 3 armour, 4 range, 5 attacks, 6 counter-attacks, 7 regeneration.
    int NumeroCaracteristique = 0;
    // 1 or more for a plus button, 0 or less for a minus button.
    int SensChangment = 1;

    // Usable unless the stat is at the end this button moves it towards.
    void MonEtat();
    void ClickMoi();
    void SetUtilisable(bool usable);
    bool Utilisable() const;
};

}  // namespace norvane
