/*
 * The stat number set on the button picks a row of member function pointers, so one class serves
 * the different stats. ClickMoi passes the signed step to the hero and redraws the sheet, while
 * MonEtat asks the hero for the stat's bound and locks the button accordingly.
 */
#include "campaign/Personnage1Menu_ChangeCarac.h"

#include "campaign/Fiche_Personnage.h"
#include "campaign/Gestion_Personnage.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"

namespace norvane {

namespace {

using G = Gestion_Personnage;

// Per stat number: its change and its bound; armour and range have no bound and never lock.
struct Carac {
    void (G::*changement)(int);
    int (G::*borne)() const;
};
// Row order is the stat number: 5, for instance, reaches the attacks per turn. Moving a row would
// rewire the buttons already numbered.
constexpr Carac kCaracs[] = {
    {&G::Changement_Personnage_damage, &G::Get_Force_Borne},
    {&G::Changement_defaultHPPersonnage, &G::Get_HPPersonnage_Borne},
    {&G::Changement_Personnage_moveRange, &G::Get_MVT_Borne},
    {&G::Changement_Personnage_Armure, nullptr},
    {&G::Changement_Personnage_attackRange, nullptr},
    {&G::Changement_Personnage_attackPerTurn, &G::Get_AttackPerTurn_Borne},
    {&G::Changement_Personnage_counterPerTurn, &G::Get_CounterPerTurn_Borne},
    {&G::Changement_Personnage_HPPerTurn, &G::Get_Regeneration_Borne},
};

const Carac* CaracOf(int numero) {
    // An unknown number gives null, which both callers take as nothing to do.
    if (numero < 0 || numero >= static_cast<int>(std::size(kCaracs))) return nullptr;
    return &kCaracs[numero];
}

}  // namespace

void Personnage1Menu_ChangeCarac::SetUtilisable(bool usable) {
    if (auto* button = GetComponent<engine::Button>()) button->SetInteractable(usable);
}

bool Personnage1Menu_ChangeCarac::Utilisable() const {
    auto* button = GetComponent<engine::Button>();
    return button && button->interactable();
}

void Personnage1Menu_ChangeCarac::MonEtat() {
    // Starting from usable lifts an earlier lock and leaves unbounded stats enabled when the
    // method returns early.
    SetUtilisable(true);
    const Carac* c = CaracOf(NumeroCaracteristique);
    G* hero = MaGestion_Personnage.get();
    if (!c || !c->borne || !hero) return;
    const int borne = (hero->*c->borne)();
    // A bound of 1 locks the plus button and -1 the minus button; with 0 both stay usable.
    if (SensChangment >= 1 ? borne == 1 : borne == -1) SetUtilisable(false);
}

void Personnage1Menu_ChangeCarac::ClickMoi() {
    const Carac* c = CaracOf(NumeroCaracteristique);
    if (G* hero = MaGestion_Personnage.get(); c && hero) (hero->*c->changement)(SensChangment);
    if (Fiche_Personnage* fiche = MaFiche_Personnage.get()) fiche->Affiche_Personnage();
}

}  // namespace norvane
