/*
 * Start looks up the shop controller on the main camera and puts the icon of the unit behind
 * MonUnite on its own image. The pointer handlers then tint the frame and ask that shop for the
 * unit's card.
 */
#include "ui/panels/UIunitEnnemieButton.h"

#include "modes/Dailyrun_GestionBoutique.h"
#include "platform/Camera.h"
#include "units/Unit.h"
#include "units/UnitPrototype.h"

namespace norvane {

void UIunitEnnemieButton::Start() {
    engine::Camera* cam = engine::Camera::main();
    MaGestionBoutique_DR = cam ? cam->GetComponent<Dailyrun_GestionBoutique>() : nullptr;
    // Without a shop the portrait stays as the scene set it, and hovering only tints the frame.
    if (!MaGestionBoutique_DR) return;
    const Unit* u = UnitPrototype::Of(MonUnite);
    if (engine::Image* image = GetComponent<engine::Image>(); image && u) image->SetSprite(u->iconSprite);
}

void UIunitEnnemieButton::OnPointerEnter(engine::PointerEventData&) {
    if (engine::Image* cadre = Image_Cadre.get()) cadre->SetColor(engine::Color::red);
    if (Dailyrun_GestionBoutique* shop = MaGestionBoutique_DR.get())
        if (Unit* u = UnitPrototype::Of(MonUnite)) shop->AffichageToolTip(u);
}

void UIunitEnnemieButton::OnPointerExit(engine::PointerEventData&) {
    if (engine::Image* cadre = Image_Cadre.get()) cadre->SetColor(engine::Color::white);
}

}  // namespace norvane
