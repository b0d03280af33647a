// The game executable: parses the command line and runs the frame loop, with the SDL2 window unless headless.
#include "app/Application.h"
#include "platform/sdl/SdlFactory.h"

int main(int argc, char** argv) { return norvane::Application::Main(argc, argv, engine::sdl::MakeSdlFrontEnd); }
