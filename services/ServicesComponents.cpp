#include "services/ServicesComponents.h"

#include "platform/ComponentRegistry.h"
#include "services/Analytics_Norvane.h"
#include "services/Norvane_DRM_Free.h"
#include "services/Norvane_GameServices.h"

namespace norvane {

void RegisterServicesComponents() {
    engine::ComponentRegistry::Register<Norvane_DRM_Free>("Norvane_DRM_Free");
    engine::ComponentRegistry::Register<Norvane_GameServices>("Norvane_GameServices");
    engine::ComponentRegistry::Register<Analytics_Norvane>("Analytics_Norvane");
}

}  // namespace norvane
