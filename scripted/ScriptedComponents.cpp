#include "scripted/ScriptedComponents.h"

#include "battle/board/Tile.h"
#include "platform/ComponentRegistry.h"
#include "scripted/Campagne1_Bataille_7_script.h"
#include "scripted/SupportBatailles.h"
#include "scripted/Tutorial_script.h"

namespace norvane {

void RegisterScriptedComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<SupportBatailles>("SupportBatailles")
        .Field("NoSommeil", &SupportBatailles::NoSommeil)
        .Field("ParticulesReveil", &SupportBatailles::ParticulesReveil);
    ComponentRegistry::Register<Tutorial_script>("Tutorial_script")
        .Field("ListeTilesAutorisees", &Tutorial_script::ListeTilesAutorisees);
    ComponentRegistry::Register<Campagne1_Bataille_7_script>("Campagne1_Bataille_7_script");
}

}  // namespace norvane
