/*
 * Opening activates the card, fills its two labels from consecutive text slots and then places it
 * against the button; closing deactivates it.
 */
#include "ui/widgets/TooltipObject.h"

#include "foundation/Localisation.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"

namespace norvane {

void TooltipObject::OuvrirToolTip(int RefTexte, engine::RectTransform* MonBoutonRectT) {
    object()->SetActive(true);
    if (engine::Text* t = MonChampTitre.get()) t->SetText(Localisation::Ltxt[RefTexte]);
    if (engine::Text* t = MonChampText.get()) t->SetText(Localisation::Ltxt[RefTexte + 1]);
    auto* rect = GetComponent<engine::RectTransform>();
    engine::RectTransform* top = MonTopCanvas.get();
    if (!rect || !MonBoutonRectT || !top) {
        engine::Log::Warning("TooltipObject: the card needs its rect, the button's rect and the top canvas");
        return;
    }
    // Parenting to the button and zeroing the position puts the card on it; the second SetParent
    // keeps that place while measuring it from the top canvas.
    rect->SetParent(&MonBoutonRectT->transform(), false);
    rect->anchoredPosition = engine::Vector2(0.0f, 0.0f);
    rect->SetParent(&top->transform(), true);
    const float shift = MonBoutonRectT->rect().width * 0.5f + kDecalage;
    // A button 100 wide gives a shift of 300: x = -400 becomes -100, and 400 becomes 100.
    rect->anchoredPosition.x += rect->anchoredPosition.x < 0.0f ? shift : -shift;
}

void TooltipObject::FermerToolTip() { object()->SetActive(false); }

}  // namespace norvane
