/*
 * Loads Portuguese through LoadSecondFamily; its table writes slot 68 twice.
 */
#include "text/LocalisationPT.h"

#include "text/LocalisationPT_Table.h"
#include "text/SecondFamilyTable.h"

namespace norvane {

void LocalisationPT::ChargementPortugais() {
    LoadSecondFamily(PortugueseTable());
}

}  // namespace norvane
