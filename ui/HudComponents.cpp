#include "ui/HudComponents.h"

#include "platform/ComponentRegistry.h"
#include "ui/ModalPanel.h"
#include "ui/UI.h"
#include "ui/UnitOverlay.h"

namespace norvane {

void RegisterHudServices() {
    engine::ComponentRegistry::Register<ModalPanel>("ModalPanel")
        .Field("question", &ModalPanel::question)
        .Field("yesButton", &ModalPanel::yesButton)
        .Field("noButton", &ModalPanel::noButton)
        .Field("modalPanelObject", &ModalPanel::modalPanelObject)
        .Method("ClosePanel", &ModalPanel::ClosePanel);
    engine::ComponentRegistry::Register<UI>("UI");
    engine::ComponentRegistry::Register<UnitOverlay>("UnitOverlay")
        .Field("iconMVT", &UnitOverlay::iconMVT)
        .Field("iconCBT", &UnitOverlay::iconCBT)
        .Field("iconCBT2", &UnitOverlay::iconCBT2)
        .Field("SecondeAttaque", &UnitOverlay::SecondeAttaque)
        .Field("iconFondAffDG", &UnitOverlay::iconFondAffDG)
        .Field("TextAffDG", &UnitOverlay::TextAffDG)
        .Field("iconTDMAffDG", &UnitOverlay::iconTDMAffDG)
        .Method("EffacageDegats", &UnitOverlay::EffacageDegats);
}

}  // namespace norvane
