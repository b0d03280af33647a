// Builds the SDL2 front end without showing SDL to the caller (the executable includes only this).
#pragma once

#include <memory>

#include "platform/WindowBackend.h"

namespace engine::sdl {

// Unopened: Open() makes the window.
std::unique_ptr<WindowBackend> MakeSdlFrontEnd();

}  // namespace engine::sdl
