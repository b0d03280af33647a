#include "foundation/FoundationComponents.h"

#include "foundation/Initialisation.h"
#include "foundation/MainMenuPlaceholder.h"
#include "foundation/VersionTravail.h"
#include "platform/ComponentRegistry.h"

namespace norvane {

void RegisterFoundationComponents() {
    engine::ComponentRegistry::Register<Initialisation>("Initialisation");
    engine::ComponentRegistry::Register<VersionTravail>("VersionTravail");
    engine::ComponentRegistry::Register<MainMenuPlaceholder>("MainMenuPlaceholder")
        .Field("title", &MainMenuPlaceholder::title);
}

}  // namespace norvane
