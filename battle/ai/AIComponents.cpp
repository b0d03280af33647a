#include "battle/ai/AIComponents.h"

#include "battle/ai/AIManager.h"
#include "platform/ComponentRegistry.h"

namespace norvane {

void RegisterAIComponents() {
    engine::ComponentRegistry::Register<AIManager>("AIManager").Field("aiMode", &AIManager::aiMode);
}

}  // namespace norvane
