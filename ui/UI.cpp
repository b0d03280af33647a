#include "ui/UI.h"

#include "platform/Log.h"
#include "platform/Screen.h"
#include "platform/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace norvane {

float UI::GetScaleFactor() {
    const UI* hud = instance.get();
    return hud ? hud->scaleFactor : 1.0f;
}

void UI::Awake() {
    instance = this;
}

void UI::Start() {
    // Read once: the canvas adjuster has set the reference by now, and later resizes are not followed.
    const engine::Canvas* canvas = object()->GetComponentInChildren<engine::Canvas>(true);
    if (!canvas) {
        engine::Log::Warning("UI: no canvas on or below the HUD; the scale factor stays 1");
        return;
    }
    scaleFactor = static_cast<float>(engine::Screen::width()) / canvas->referenceResolution().x;
}

}  // namespace norvane
