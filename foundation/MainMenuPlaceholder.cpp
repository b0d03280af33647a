/*
 * Writes one log line with the title and version when the component wakes.
 */
#include "foundation/MainMenuPlaceholder.h"

#include "platform/Device.h"
#include "platform/Log.h"

namespace norvane {

void MainMenuPlaceholder::Awake() {
    engine::Log::Info("Main menu: " + title + ", version " + engine::Device::Version());
}

}  // namespace norvane
