#include "platform/Camera.h"
#include "platform/ComponentRegistry.h"
#include "platform/Physics.h"

namespace engine {

void RegisterEngineComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterPhysicsComponents();
    RegisterCameraComponent();
}

}  // namespace engine
