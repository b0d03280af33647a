/*
 * AfficheTexte reads the slot when called, and does nothing without a label.
 */
#include "ui/widgets/UItexteSurvol.h"

#include "foundation/Localisation.h"

namespace norvane {

void UItexteSurvol::AfficheTexte(int RefTexte) {
    if (engine::Text* t = MonChampsTexte.get()) t->SetText(Localisation::Ltxt[RefTexte]);
}

}  // namespace norvane
