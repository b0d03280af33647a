/*
 * Each click reads the ownership flags afresh from the hero, decides from the ability's two ranks
 * and writes the change back through the hero. The sheet is redrawn at the end even when nothing
 * changed.
 */
#include "campaign/Personnage1Menu_ChangeComp.h"

#include "campaign/Fiche_Personnage.h"
#include "campaign/Gestion_Personnage.h"
#include "platform/Log.h"

namespace norvane {

void Personnage1Menu_ChangeComp::ClickMoi() {
    Gestion_Personnage* hero = MaGestion_Personnage.get();
    if (hero) Personnage_Competences = hero->Get_Personnage_Competences();
    const int c = MaCompetence;
    if (c < 1 || c > 3) {
        engine::Log::Info("Default case. Il y a eu un problème");
    } else if (hero && Personnage_Competences.size() >= 6) {
        // Flags lie in pairs, rank 1 then rank 2: ability 2 uses indexes 2 and 3, ability 3 uses 4
        // and 5.
        const int r1 = Personnage_Competences[static_cast<std::size_t>(2 * (c - 1))];
        const int r2 = Personnage_Competences[static_cast<std::size_t>(2 * (c - 1) + 1)];
        // Rank 1 cannot be given up while rank 2 stands on it.
        if (MonRangCompetence == 1 && r2 == 0) {
            hero->Set_Personnage_Competences(c, 1, r1 == 1 ? 0 : 1);
        } else if (MonRangCompetence == 2) {
            if (r2 == 1)
                hero->Set_Personnage_Competences(c, 2, 0);
            else if (r1 == 1)
                hero->Set_Personnage_Competences(c, 2, 1);
        }
    }
    if (Fiche_Personnage* fiche = MaFiche_Personnage.get()) fiche->Affiche_Personnage();
}

}  // namespace norvane
