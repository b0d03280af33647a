#include "text/LocalisationFR.h"

#include "foundation/Localisation.h"
#include "text/LocalisationFR_Table.h"

namespace norvane {

// The table is constant data shared by every load; each write replaces one slot, empty texts included.
void LocalisationFR::ChargementFrancais() {
    for (const TextSlot& write : FrenchTable()) Localisation::Ltxt.Set(write.slot, write.text);
}

}  // namespace norvane
