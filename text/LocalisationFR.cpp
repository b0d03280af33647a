#include "text/LocalisationFR.h"

#include "text/LocalisationEN.h"

namespace norvane {

// Until the French texts are in, a player with this language sees English rather than empty labels.
void LocalisationFR::ChargementFrancais() {
    LocalisationEN::ChargementAnglais();
}

}  // namespace norvane
