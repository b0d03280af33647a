#include "text/LocalisationCH.h"

#include "foundation/Localisation.h"
#include "text/LocalisationCH_Table.h"

namespace norvane {

// The table is constant data shared by every load; each write replaces one slot, empty texts included.
void LocalisationCH::ChargementChinois() {
    for (const TextSlot& write : ChineseTable()) Localisation::Ltxt.Set(write.slot, write.text);
}

}  // namespace norvane
