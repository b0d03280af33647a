#include "campaign/CampaignComponents.h"

#include "campaign/COUNTER_script.h"
#include "campaign/MainMenu_Tutorial.h"
#include "platform/ComponentRegistry.h"
#include "platform/ui/Text.h"

namespace norvane {

void RegisterCampaignComponents() {
    engine::ComponentRegistry::Register<COUNTER_script>("COUNTER_script")
        .Field("Texte_haut", &COUNTER_script::Texte_haut)
        .Field("Texte_bas", &COUNTER_script::Texte_bas)
        .Field("ObjetFlou", &COUNTER_script::ObjetFlou)
        .Method("UpdateTexteCompteur", &COUNTER_script::UpdateTexteCompteur);
    engine::ComponentRegistry::Register<MainMenu_Tutorial>("MainMenu_Tutorial")
        .Method("ClickMoi", &MainMenu_Tutorial::ClickMoi);
}

}  // namespace norvane
