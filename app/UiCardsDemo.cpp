/*
 * Puts the three cards on screen from references that a scene file sets, in independent steps, so
 * a missing tooltip button or modal panel does not hold back the others.
 */
#include "app/UiCardsDemo.h"

#include "foundation/Localisation.h"
#include "platform/ComponentRegistry.h"
#include "ui/ModalPanel.h"
#include "ui/hud/UIUnitInfoTooltip.h"

namespace norvane {

void UiCardsDemo::Start() {
    UIUnitInfoTooltip::Show(unit.get());
    if (BoutonToolTip* button = tooltipButton.get()) button->SurvolMoi();
    // Either answer just closes the panel.
    if (ModalPanel* panel = ModalPanel::Instance()) panel->Choice(Localisation::Ltxt[RefQuestion], {}, {});
}

// Scene files use these strings as keys, so renaming one breaks them.
void RegisterUiCardsDemo() {
    engine::ComponentRegistry::Register<UiCardsDemo>("UiCardsDemo")
        .Field("unit", &UiCardsDemo::unit)
        .Field("tooltipButton", &UiCardsDemo::tooltipButton)
        .Field("RefQuestion", &UiCardsDemo::RefQuestion);
}

}  // namespace norvane
