/*
 * Copies the stored effect into the tooltip's labels and image, then shows or hides the tooltip;
 * each reference is checked separately, so a missing label does not stop the rest.
 */
#include "ui/hud/UnitEffectIcon.h"

#include "platform/Input.h"
#include "ui/widgets/ScreenPlacement.h"

namespace norvane {

void UnitEffectIcon::AfficheToolTipEffect() {
    if (engine::Text* t = TTtitre.get()) t->SetText(MonEffet.name);
    if (engine::Text* t = TTdesc.get()) t->SetText(MonEffet.desp);
    if (engine::Image* i = TTicone.get()) i->SetSprite(MonEffet.icon);
    engine::SceneObject* tip = TT.get();
    if (!tip) return;
    const engine::Vector3 pointer = engine::Input::mousePosition();
    tip->SetActive(true);
    // A pointer at y 300 puts the tooltip at y 325.
    MoveToScreenPoint(*tip, engine::Vector3(pointer.x, pointer.y + 25.0f, 0.0f));
}

void UnitEffectIcon::CacheToolTipEffect() {
    if (engine::SceneObject* tip = TT.get()) tip->SetActive(false);
}

}  // namespace norvane
