/*
 * Suspends a routine for Delay seconds, then destroys the owning object.
 */
#include "units/AutoDestroyObject.h"

#include "platform/Scene.h"

namespace norvane {

engine::Routine AutoDestroyObject::DestroyMe() {
    co_await engine::WaitSeconds{Delay};
    engine::Destroy(object());
}

}  // namespace norvane
