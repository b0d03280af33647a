#include "text/LocalisationRU.h"

#include "text/LocalisationEN.h"

namespace norvane {

// Until the Russian texts are in, a player with this language sees English rather than empty labels.
void LocalisationRU::ChargementRusse() {
    LocalisationEN::ChargementAnglais();
}

}  // namespace norvane
