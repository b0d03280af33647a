/*
 * Loads Dutch by handing its own table to the shared LoadSecondFamily.
 */
#include "text/LocalisationNL.h"

#include "text/LocalisationNL_Table.h"
#include "text/SecondFamilyTable.h"

namespace norvane {

void LocalisationNL::ChargementDutch() {
    LoadSecondFamily(DutchTable());
}

}  // namespace norvane
