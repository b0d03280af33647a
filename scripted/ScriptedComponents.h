// Registers the scripted battles' component types for scene files.
#pragma once

namespace norvane {
void RegisterScriptedComponents();
}
