/*
 * Loads Italian by handing its table to the loader shared through LoadSecondFamily.
 */
#include "text/LocalisationIT.h"

#include "text/LocalisationIT_Table.h"
#include "text/SecondFamilyTable.h"

namespace norvane {

void LocalisationIT::ChargementItalien() {
    LoadSecondFamily(ItalianTable());
}

}  // namespace norvane
