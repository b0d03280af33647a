// Registers the daily challenge's screen components by name for scene files.
#pragma once

namespace norvane {

void RegisterDailyComponents();

}  // namespace norvane
