// A tooltip card with a title and a body, opened beside the button that asked for it.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace norvane {

class TooltipObject : public engine::Component {
  public:
    engine::Ref<engine::Text> MonChampTitre;
    engine::Ref<engine::Text> MonChampText;
    engine::Ref<engine::RectTransform> MonTopCanvas;

    // Title Ltxt[RefTexte], body the next slot; the card goes to the side of the button facing the
    // canvas centre.
    void OuvrirToolTip(int RefTexte, engine::RectTransform* MonBoutonRectT);
    void FermerToolTip();

    // How far beyond half the button's width the card moves sideways.
    static constexpr float kDecalage = 250.0f;
};

}  // namespace norvane
