/*
 * Affiche turns the pointer position into a screen point and leaves the rest to AffichePosition,
 * which writes the text, activates the tooltip and moves it. Awake hides the tooltip so it stays
 * unseen until a text is asked for.
 */
#include "ui/widgets/UItooltipsGeneral.h"

#include <string>

#include "platform/Input.h"
#include "ui/widgets/ScreenPlacement.h"

namespace norvane {

void UItooltipsGeneral::Awake() { Cache(); }

void UItooltipsGeneral::Affiche(std::string_view MonTexte) {
    const engine::Vector3 pointer = engine::Input::mousePosition();
    AffichePosition(MonTexte, engine::Vector3(pointer.x, pointer.y + 20.0f, 0.0f));
}

void UItooltipsGeneral::AffichePosition(std::string_view MonTexte, const engine::Vector3& position) {
    // The label is written before the tooltip is shown, so the previous text does not appear.
    if (engine::Text* t = ToolTipText.get()) t->SetText(std::string(MonTexte));
    engine::SceneObject* tip = ToolTipObject.get();
    if (!tip) return;
    tip->SetActive(true);
    MoveToScreenPoint(*tip, position);
}

void UItooltipsGeneral::Cache() {
    if (engine::SceneObject* tip = ToolTipObject.get()) tip->SetActive(false);
}

}  // namespace norvane
