#include "app/GameComponents.h"

#include "app/UiDemo.h"
#include "foundation/FoundationComponents.h"
#include "services/ServicesComponents.h"

namespace norvane {

void RegisterGameComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterFoundationComponents();
    RegisterServicesComponents();
    RegisterUiDemo();
}

}  // namespace norvane
