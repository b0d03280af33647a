/*
 * Loads Danish by passing its table to LoadSecondFamily, which writes the texts.
 */
#include "text/LocalisationDA.h"

#include "text/LocalisationDA_Table.h"
#include "text/SecondFamilyTable.h"

namespace norvane {

void LocalisationDA::ChargementDanois() {
    LoadSecondFamily(DanishTable());
}

}  // namespace norvane
