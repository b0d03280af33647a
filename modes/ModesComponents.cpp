#include "modes/ModesComponents.h"

#include "modes/Script_ParametresModeFree.h"
#include "platform/ComponentRegistry.h"

namespace norvane {

void RegisterModesComponents() {
    engine::ComponentRegistry::Register<Script_ParametresModeFree>("Script_ParametresModeFree")
        .Field("mode", &Script_ParametresModeFree::mode);
}

}  // namespace norvane
