/*
 * Exposes the outline's color and width to scene files under the name "Outline".
 */
#include "platform/Outline.h"

#include "platform/ComponentRegistry.h"

namespace engine {

void Outline::Register() {
    ComponentRegistry::Register<Outline>("Outline")
        .Field("color", &Outline::color)
        .Field("width", &Outline::width);
}

}  // namespace engine
