/*
 * Entering hands the card this object's own rect to place itself against, and leaving closes it;
 * without a card both do nothing.
 */
#include "ui/widgets/BoutonToolTip.h"

#include "platform/ui/RectTransform.h"

namespace norvane {

void BoutonToolTip::SurvolMoi() {
    if (TooltipObject* card = MonTooltipObject.get())
        card->OuvrirToolTip(RefTexte, GetComponent<engine::RectTransform>());
}

void BoutonToolTip::QuitteMoi() {
    if (TooltipObject* card = MonTooltipObject.get()) card->FermerToolTip();
}

}  // namespace norvane
