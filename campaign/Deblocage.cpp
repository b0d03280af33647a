/*
 * Records a story victory in the preferences, then applies its effect on the hero if the battle
 * has not had it yet. The level drops first, the best-level preference follows it, and
 * ChangementsHistoire makes the battle's own changes. Preferences are saved before the hero is
 * required, so progress is kept even when the call ends with an error and returns 0.
 */
#include "campaign/Deblocage.h"

#include <string>

#include "campaign/BatailleCampagne.h"
#include "campaign/Gestion_Personnage.h"
#include "foundation/SolidPlayerPrefs.h"
#include "platform/Log.h"

namespace norvane {

int Deblocage::ValidationBataille(std::string_view Bataille) {
    Gestion_Personnage* hero = MaGestion_Personnage.get();
    const int n = NumeroBataille(Bataille);
    if (n > 0) {
        SolidPlayerPrefs::SetInt("Campagne1", n + 1);
        SolidPlayerPrefs::SetInt("DerniereBatailleJoueeCampagne1", n);
        // Only the battle's first victory takes the hero down from its level.
        const int niveau = NiveauDeBataille(n);
        // The hero's level marks a first win: if the battle's level is 11, a hero at 11 drops to
        // 10, and a replay finds 10 and changes nothing. The last story battle is excluded.
        if (hero && n < kDerniereBatailleHistoire && hero->Get_NiveauPersonnage() == niveau) {
            hero->Set_NiveauPersonnage(niveau - 1);
            SolidPlayerPrefs::SetInt(hero->CleMeilleurNiveau(), niveau - 1);
            ChangementsHistoire(*hero, n);
            if (n <= 2) engine::Log::Info("b" + std::to_string(n) + " validée");
        }
        if (n >= 4) engine::Log::Info("Fin du " + std::string(Bataille));
    }
    SolidPlayerPrefs::Save();
    if (!hero) {
        engine::Log::Error("Deblocage on '" + object()->name() + "' has no hero to save");
        return 0;
    }
    hero->EnregistrementPrefsPersonnage();
    return hero->Get_NiveauPersonnage();
}

// Mount and movement change together: battle 3 takes both away and battle 11 gives both back.
void Deblocage::ChangementsHistoire(Gestion_Personnage& hero, int bataille) {
    switch (bataille) {
        case 3:
            hero.Set_Pts_Dev(-1);
            // The mount is lost: its step of movement goes with it.
            hero.Changement_Personnage_moveRange(-1);
            hero.Set_Personnage_monture(false);
            break;
        case 5:
            hero.Changement_Personnage_Armure(-1);
            // The rank's own price is the level's point, taken only when the rank is given.
            hero.Set_Personnage_Competences(1, 1, 1);
            break;
        case 9:
            hero.Changement_Personnage_Armure(-1);
            hero.Set_Pts_Dev(-1);
            break;
        case 11:
            hero.Set_Pts_Dev(-1);
            hero.Changement_Personnage_moveRange(1);
            hero.Set_Personnage_monture(true);
            break;
        default:
            hero.Set_Pts_Dev(-1);
            break;
    }
}

}  // namespace norvane
