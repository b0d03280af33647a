#include "text/LocalisationRU.h"

#include "foundation/Localisation.h"
#include "text/LocalisationRU_Table.h"

namespace norvane {

// The table is constant data shared by every load; each write replaces one slot, empty texts included.
void LocalisationRU::ChargementRusse() {
    for (const TextSlot& write : RussianTable()) Localisation::Ltxt.Set(write.slot, write.text);
}

}  // namespace norvane
