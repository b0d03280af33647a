#include "text/LocalisationTU.h"

#include "text/LocalisationEN.h"

namespace norvane {

// Until the Turkish texts are in, a player with this language sees English rather than empty labels.
void LocalisationTU::ChargementTurkish() {
    LocalisationEN::ChargementAnglais();
}

}  // namespace norvane
