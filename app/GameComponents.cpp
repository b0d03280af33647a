#include "app/GameComponents.h"

#include "app/UiDemo.h"
#include "battle/board/BoardComponents.h"
#include "battle/camera/CameraComponents.h"
#include "foundation/FoundationComponents.h"
#include "services/ServicesComponents.h"
#include "ui/HudComponents.h"

namespace norvane {

void RegisterGameComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterFoundationComponents();
    RegisterServicesComponents();
    RegisterBoardComponents();
    RegisterCameraControl();
    RegisterUiDemo();
    RegisterHudServices();
}

}  // namespace norvane
