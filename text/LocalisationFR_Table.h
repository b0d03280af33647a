// The French table as constant data: every (slot, text) pair that the French load writes.
#pragma once

#include <span>

#include "text/TextSlot.h"

namespace norvane {

// 698 pairs in slot order, each slot once; the texts are UTF-8 and live for the whole run.
std::span<const TextSlot> FrenchTable();

}  // namespace norvane
