#include "text/LocalisationTU.h"

#include "foundation/Localisation.h"
#include "text/LocalisationTU_Table.h"

namespace norvane {

// The table is constant data shared by every load; each write replaces one slot, empty texts included.
void LocalisationTU::ChargementTurkish() {
    for (const TextSlot& write : TurkishTable()) Localisation::Ltxt.Set(write.slot, write.text);
}

}  // namespace norvane
