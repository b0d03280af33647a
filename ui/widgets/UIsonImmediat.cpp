/*
 * Awake finds the bank on the main camera and asks it for RefSon; with no camera or no bank it
 * logs a warning instead.
 */
#include "ui/widgets/UIsonImmediat.h"

#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"

namespace norvane {

void UIsonImmediat::Awake() {
    engine::Camera* camera = engine::Camera::main();
    MonUIsons = camera ? camera->GetComponent<UIsons>() : nullptr;
    if (UIsons* bank = MonUIsons.get())
        bank->SonInterface(RefSon);
    else
        engine::Log::Warning("UIsonImmediat: the main camera has no UIsons");
}

}  // namespace norvane
