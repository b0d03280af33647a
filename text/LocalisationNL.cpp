#include "text/LocalisationNL.h"

#include "text/LocalisationEN.h"

namespace norvane {

// Until the Dutch texts are in, a player with this language sees English rather than empty labels.
void LocalisationNL::ChargementDutch() {
    LocalisationEN::ChargementAnglais();
}

}  // namespace norvane
