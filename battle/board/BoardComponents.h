// Registers the board's component types (and, until their own issues land, the battle controller) for
// scene files.
#pragma once

namespace norvane {
void RegisterBoardComponents();
}
