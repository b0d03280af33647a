#include "text/LocalisationEN.h"

namespace norvane {

// The English table is not written yet: this entry point fills no slot.
void LocalisationEN::ChargementAnglais() {}

}  // namespace norvane
