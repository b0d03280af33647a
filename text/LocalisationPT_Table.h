// The Portuguese table as constant data: the writes of its own, beside those it shares with the other tables
// of its catalogue (text/SecondFamilyTable.h).
#pragma once

#include <span>

#include "text/FamilyWrite.h"

namespace norvane {

// Slot order, except the second write of slot 68; the texts are UTF-8 and live for the whole run.
std::span<const FamilyWrite> PortugueseTable();

}  // namespace norvane
