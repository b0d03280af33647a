#include "services/MyGameServicesSingleton.h"

#include "platform/Scene.h"
#include "platform/SceneObject.h"

namespace norvane {

void MyGameServicesSingleton::Awake() {
    if (instance && instance.get() != this) {
        // At once, before the copy's facade could start.
        engine::DestroyImmediate(object());
        return;
    }
    instance = this;
    engine::KeepAcrossScenes(object());
}

}  // namespace norvane
