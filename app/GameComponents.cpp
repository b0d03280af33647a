#include "app/GameComponents.h"

namespace norvane {

void RegisterGameComponents() {
    static bool done = false;
    if (done) return;
    done = true;
}

}  // namespace norvane
