// The Turkish table as constant data: every (slot, text) pair that the Turkish load writes.
#pragma once

#include <span>

#include "text/TextSlot.h"

namespace norvane {

// 698 pairs in slot order, the slot set of the English table; the texts are UTF-8 and live for the whole run.
std::span<const TextSlot> TurkishTable();

}  // namespace norvane
