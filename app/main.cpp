// The game executable: parses the command line and runs the frame loop.
#include "app/Application.h"

int main(int argc, char** argv) { return norvane::Application::Main(argc, argv); }
