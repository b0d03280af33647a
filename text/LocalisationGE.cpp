#include "text/LocalisationGE.h"

#include "foundation/Localisation.h"
#include "text/LocalisationGE_Table.h"

namespace norvane {

// The table is constant data shared by every load; each write replaces one slot, empty texts included.
void LocalisationGE::ChargementAllemand() {
    for (const TextSlot& write : GermanTable()) Localisation::Ltxt.Set(write.slot, write.text);
}

}  // namespace norvane
