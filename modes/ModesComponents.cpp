#include "modes/ModesComponents.h"

#include "modes/Script_ParametresModeFree.h"
#include "platform/ComponentRegistry.h"

namespace norvane {

void RegisterModesComponents() {
    engine::ComponentRegistry::Register<Script_ParametresModeFree>("Script_ParametresModeFree")
        .Field("mode", &Script_ParametresModeFree::mode)
        .Field("difficulte", &Script_ParametresModeFree::difficulte)
        .Field("niveau", &Script_ParametresModeFree::niveau)
        .Field("budget", &Script_ParametresModeFree::budget);
}

}  // namespace norvane
