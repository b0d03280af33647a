// The game executable: parses the command line and runs the frame loop, with the SDL2 window unless headless.
#include "app/Application.h"
#ifdef NORVANE_HAS_SDL
#include "platform/sdl/SdlFactory.h"
#endif

int main(int argc, char** argv) {
#ifdef NORVANE_HAS_SDL
    return norvane::Application::Main(argc, argv, engine::sdl::MakeSdlFrontEnd);
#else
    // Built without SDL: no window front end, so every run is headless.
    return norvane::Application::Main(argc, argv);
#endif
}
