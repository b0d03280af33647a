/*
 * Shows the default look first, then replaces it when saved progress qualifies; the finished
 * campaign takes precedence when the bonus battles are complete too.
 */
#include "ui/menus/UIApparenceMainMenu.h"

#include <string>

#include "foundation/SolidPlayerPrefs.h"

namespace norvane {

namespace {

void Montre(const engine::Ref<engine::SceneObject>& o, bool shown) {
    if (engine::SceneObject* p = o.get()) p->SetActive(shown);
}

bool ToutesLesBonusJouees() {
    // Battles 101 to 113, both included, each need a stored kill count above zero; the first one
    // without it ends the search.
    for (int n = 101; n <= 113; ++n)
        if (SolidPlayerPrefs::GetInt("Campagne1_Bataille_" + std::to_string(n) + "_unitesTuees", 0) <= 0) return false;
    return true;
}

}  // namespace

void UIApparenceMainMenu::Start() {
    Montre(Ciel, true);
    Montre(Apparence_Defaut, true);
    Montre(Apparence_Campagne, false);
    Montre(Apparence_Tout, false);
    const bool campagne = SolidPlayerPrefs::GetInt("Campagne1", 0) == kCampagneFinie;
    // The bonus records are read only when the campaign is not at its finished value.
    if (!campagne && !ToutesLesBonusJouees()) return;
    Montre(Ciel, false);
    Montre(Apparence_Defaut, false);
    Montre(campagne ? Apparence_Campagne : Apparence_Tout, true);
}

}  // namespace norvane
