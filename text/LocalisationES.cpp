#include "text/LocalisationES.h"

#include "foundation/Localisation.h"
#include "text/LocalisationES_Table.h"

namespace norvane {

// The table is constant data shared by every load; each write replaces one slot, empty texts included.
void LocalisationES::ChargementEspagnol() {
    for (const TextSlot& write : SpanishTable()) Localisation::Ltxt.Set(write.slot, write.text);
}

}  // namespace norvane
