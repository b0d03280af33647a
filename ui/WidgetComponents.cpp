#include "ui/WidgetComponents.h"

#include "platform/ComponentRegistry.h"
#include "ui/widgets/UItexteImmediat.h"

namespace norvane {

void RegisterWidgetComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<UItexteImmediat>("UItexteImmediat").Field("RefTexte", &UItexteImmediat::RefTexte);
}

}  // namespace norvane
