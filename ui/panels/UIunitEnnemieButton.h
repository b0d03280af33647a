// A card of the computer's army in the daily challenge shop: the unit's portrait, and its unit card on hover.
#pragma once

#include "platform/Component.h"
#include "platform/ComponentRegistry.h"
#include "platform/Ref.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "platform/ui/Image.h"

namespace norvane {

class Dailyrun_GestionBoutique;

class UIunitEnnemieButton : public engine::Component,
                            public engine::IPointerEnterHandler,
                            public engine::IPointerExitHandler {
  public:
    engine::TemplateRef MonUnite;
    engine::Ref<Dailyrun_GestionBoutique> MaGestionBoutique_DR;
    engine::Ref<engine::Image> Image_Cadre;

    void Start() override;
    void OnPointerEnter(engine::PointerEventData& e) override;
    void OnPointerExit(engine::PointerEventData& e) override;
};

}  // namespace norvane
