/*
 * Presents one battle at a time on the campaign map. Opening the map, a battle button and a
 * previous or next step all end in Presente, which starts GotoBataille: it hides selector, counter
 * and board, waits briefly, fills the board, then places the selector and, from the selector, the
 * counter. Previous and next steps start from the board's battle number. A hero whose Get_Pts_Dev
 * is not 0 is sent to Personnage1 instead.
 */
#include "campaign/Campagne1_Script.h"

#include "campaign/BatailleCampagne.h"
#include "campaign/COUNTER_script.h"
#include "campaign/Gestion_Personnage.h"
#include "campaign/UICampagne1_TableauBataille.h"
#include "foundation/SolidPlayerPrefs.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace norvane {

namespace {

void Montre(engine::Component* c, bool visible) {
    if (c && c->object()) c->object()->SetActive(visible);
}

// A rect's pivot in canvas units.
engine::Vector2 Pivot(const engine::RectTransform& rt) {
    const engine::Rect r = rt.canvasRect();
    return {r.x + r.width * rt.pivot.x, r.y + r.height * rt.pivot.y};
}

}  // namespace

void Campagne1_Script::Start() {
    const Gestion_Personnage* hero = MaGestion_Personnage.get();
    if (hero && hero->Get_Pts_Dev() != 0) {
        engine::SceneManager::LoadScene("Personnage1");
        return;
    }
    BatailleInitiale();
}

void Campagne1_Script::BatailleInitiale() {
    const int l = LireDerniereBatailleJouee();
    const int c = LireCampagne1();
    // With progress 5, a stored 4 gives 5, since the battle just after it is the newest, while a
    // stored 2 gives 2; 0 means nothing stored and gives 5.
    Presente(l == 0 || c - l == 1 ? c : l);
    // Used once: the next opening goes by the progress unless a battle is stored again.
    SolidPlayerPrefs::SetInt("DerniereBatailleJoueeCampagne1", 0);
}

void Campagne1_Script::Presente(int NumBataille) {
    StartRoutine(GotoBataille(NumBataille));
}

engine::Routine Campagne1_Script::GotoBataille(int NumBataille) {
    // A won campaign asks for 14, which becomes 13.
    const int n = BornerBataille(NumBataille);
    UICampagne1_TableauBataille* board = MonTableauBataille.get();
    Montre(SelectronBataille.get(), false);
    Montre(MonCOUNTER_script.get(), false);
    Montre(board, false);
    co_await engine::WaitSeconds{kDelaiChangement};
    // Fetched again because the board may have gone during the wait.
    board = MonTableauBataille.get();
    Montre(board, true);
    if (board) board->AfficheBataille(n);
    Montre(SelectronBataille.get(), true);
    const bool bonus = EstBatailleBonus(n);
    if (bonus) Montre(MonCOUNTER_script.get(), false);
    // Bonus battle 105 uses the place of story battle 5, index 4, raised by kHauteurBonus.
    PlaceSelecteur(bonus ? n - kPremiereBatailleBonus : n - 1, bonus ? kHauteurBonus : 0.0f);
    PlaceCompteur();
    Montre(MonCOUNTER_script.get(), true);
    // On the map script, so that hiding the counter does not stop its animation.
    if (COUNTER_script* counter = MonCOUNTER_script.get())
        StartRoutine(counter->EventFlouCompteur(kDelaiCompteur, bonus ? n - kDecalageBonus : n));
}

void Campagne1_Script::PlaceSelecteur(int index, float hauteur) {
    engine::RectTransform* selecteur = SelectronBataille.get();
    if (index < 0 || index >= static_cast<int>(MesBatailles.size())) {
        engine::Log::Warning("Campagne1_Script: no map place for battle index " + std::to_string(index));
        return;
    }
    const engine::RectTransform* place = MesBatailles[static_cast<std::size_t>(index)].get();
    if (!selecteur || !place) return;
    const engine::Vector2 cible = Pivot(*place) + engine::Vector2(0.0f, hauteur);
    selecteur->MoveInCanvas(cible - Pivot(*selecteur));
}

void Campagne1_Script::PlaceCompteur() {
    const engine::RectTransform* selecteur = SelectronBataille.get();
    const COUNTER_script* counter = MonCOUNTER_script.get();
    auto* rt = counter ? counter->GetComponent<engine::RectTransform>() : nullptr;
    if (!selecteur || !rt) return;
    // Follows the selector sideways only, so it must run after PlaceSelecteur.
    rt->MoveInCanvas({Pivot(*selecteur).x - Pivot(*rt).x, 0.0f});
}

void Campagne1_Script::BoutonBataille(int NumBataille) {
    const UICampagne1_TableauBataille* board = MonTableauBataille.get();
    if (!board || !board->object()->activeInHierarchy()) return;
    Presente(NumBataille);
}

void Campagne1_Script::BoutonBatailleSuivantePrecedente(int Suivante) {
    const UICampagne1_TableauBataille* board = MonTableauBataille.get();
    if (!board) return;
    const int n = board->MonNumeroBataille;
    if (Suivante == 1) {
        // With progress 5, battle 4 leads to 5 and 5 leads nowhere; battle 13 and the bonus
        // battles have no next one.
        if (n <= kDerniereBatailleHistoire - 1 && n < LireCampagne1() && n != -1) Presente(n + 1);
        return;
    }
    if (n >= kPremiereBatailleHistoire + 1 && n <= kDerniereBatailleHistoire) {
        Presente(n - 1);
        return;
    }
    if (!EstBatailleBonus(n)) return;
    // Only bonus battles whose story star is owned are on the map.
    for (int m = n - 1; m >= kPremiereBatailleBonus; --m) {
        // From 105, tries 104 down to 101 and takes the first whose story battle has its star;
        // from 101 nothing happens.
        if (SolidPlayerPrefs::GetInt(CleBataille(m - kDecalageBonus, "_Etoile"), 0) == 1) {
            Presente(m);
            return;
        }
    }
}

}  // namespace norvane
