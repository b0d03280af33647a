// A unit's ability: the unit's own copy of a record of the ability database.
#pragma once

#include "units/Effect.h"

namespace norvane {

// Only the record's name (from Effect) is read so far; the ability fields and operations join with the
// ability manager.
class UnitAbility : public Effect {};

}  // namespace norvane
