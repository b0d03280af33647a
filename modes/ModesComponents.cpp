#include "modes/ModesComponents.h"

#include "modes/Dailyrun_GestionBoutique.h"
#include "modes/GestionBoutique.h"
#include "modes/Script_ParametresModeFree.h"
#include "platform/ComponentRegistry.h"

namespace norvane {

void RegisterModesComponents() {
    engine::ComponentRegistry::Register<Script_ParametresModeFree>("Script_ParametresModeFree")
        .Field("mode", &Script_ParametresModeFree::mode);
    auto shop = engine::ComponentRegistry::Register<GestionBoutique>("GestionBoutique");
    ArmyShop::RegisterFrame(shop);
    Dailyrun_GestionBoutique::Register();
}

}  // namespace norvane
