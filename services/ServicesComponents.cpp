#include "services/ServicesComponents.h"

#include "platform/ComponentRegistry.h"
#include "services/Norvane_DRM_Free.h"
#include "services/Norvane_GameServices.h"

namespace norvane {

void RegisterServicesComponents() {
    engine::ComponentRegistry::Register<Norvane_DRM_Free>("Norvane_DRM_Free");
    engine::ComponentRegistry::Register<Norvane_GameServices>("Norvane_GameServices");
}

}  // namespace norvane
