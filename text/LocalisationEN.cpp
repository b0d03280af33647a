#include "text/LocalisationEN.h"

#include "foundation/Localisation.h"
#include "text/LocalisationEN_Table.h"

namespace norvane {

// The table is constant data shared by every load; each write replaces one slot, empty texts included.
void LocalisationEN::ChargementAnglais() {
    for (const TextSlot& write : EnglishTable()) Localisation::Ltxt.Set(write.slot, write.text);
}

}  // namespace norvane
