#include "platform/ComponentRegistry.h"

namespace engine {

void RegisterEngineComponents() {
    static bool done = false;
    if (done) return;
    done = true;
}

}  // namespace engine
