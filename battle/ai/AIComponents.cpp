/*
 * Makes AIManager available to scene files, which can set its mode, its untriggered-move switch
 * and its fallback destination tile.
 */
#include "battle/ai/AIComponents.h"

#include "battle/ai/AIManager.h"
#include "battle/board/Tile.h"
#include "platform/ComponentRegistry.h"

namespace norvane {

void RegisterAIComponents() {
    engine::ComponentRegistry::Register<AIManager>("AIManager").Field("mode", &AIManager::mode)
        .Field("untriggeredUnitMove", &AIManager::untriggeredUnitMove)
        .Field("TileDestinationAI", &AIManager::TileDestinationAI);
}

}  // namespace norvane
