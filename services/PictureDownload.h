// Pictures fetched by address for the menu's panels: only http and https addresses, kept only as PNG within
// the engine's limits.
#pragma once

#include <functional>
#include <string>

#include "platform/Routine.h"

namespace norvane {

// Downloads `url` and keeps it under `sprite`; `done` gets "" when it is kept, else why not.
engine::Routine DownloadPicture(std::string url, std::string sprite, std::function<void(const std::string& why)> done);

}  // namespace norvane
