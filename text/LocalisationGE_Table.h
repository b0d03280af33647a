// The German table as constant data: every (slot, text) pair that the German load writes.
#pragma once

#include <span>

#include "text/TextSlot.h"

namespace norvane {

// 699 pairs in slot order, each slot once: the shared slot set plus slot 93, the word for one turn that the
// ability tooltip reads under German. The texts are UTF-8 and live for the whole run.
std::span<const TextSlot> GermanTable();

}  // namespace norvane
