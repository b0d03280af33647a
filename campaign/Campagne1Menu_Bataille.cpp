/*
 * Sets up the story and bonus battle buttons of the map from the stored progress when they start,
 * and passes a click on a story button to the board.
 */
#include "campaign/Campagne1Menu_Bataille.h"

#include "campaign/BatailleCampagne.h"
#include "campaign/UICampagne1_TableauBataille.h"
#include "foundation/SolidPlayerPrefs.h"
#include "platform/ui/Button.h"

namespace norvane {

void Campagne1Menu_Bataille::Start() {
    const int campagne = LireCampagne1();
    if (campagne < MonNumeroBataille) {
        object()->SetActive(false);
        return;
    }
    auto* bouton = GetComponent<engine::Button>();
    if (bouton) bouton->SetInteractable(true);
    if (SolidPlayerPrefs::GetInt(CleBataille(MonNumeroBataille, "_Etoile"), 0) == 1) {
        if (engine::SceneObject* e = EtoilePleine.get()) e->SetActive(true);
    } else {
        if (engine::SceneObject* e = EtoilePleine.get()) e->SetActive(false);
        if (engine::SceneObject* p = PanelBatailleBonus.get()) p->SetActive(false);
    }
    // Once the campaign is won the progress reads 14, which no story battle matches, so no story
    // button is coloured.
    if (bouton && campagne == MonNumeroBataille) bouton->colors.normalColor = kCouleurNouvelleBataille;
}

void Campagne1Menu_Bataille::ClickMoi() {
    if (UICampagne1_TableauBataille* board = MonTableauBataille.get())
        board->AfficheBataille(MonNumeroBataille);
}

void Campagne1Menu_BatailleBonus::Start() {
    auto* bouton = GetComponent<engine::Button>();
    // The bonus battle counts as new while its stored kill record is missing or 0.
    if (bouton && SolidPlayerPrefs::GetInt(CleBataille(MonNumeroBataille, "_unitesTuees"), 0) == 0)
        bouton->colors.normalColor = kCouleurNouvelleBataille;
}

}  // namespace norvane
