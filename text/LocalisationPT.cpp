#include "text/LocalisationPT.h"

#include "text/LocalisationEN.h"

namespace norvane {

// Until the Portuguese texts are in, a player with this language sees English rather than empty labels.
void LocalisationPT::ChargementPortugais() {
    LocalisationEN::ChargementAnglais();
}

}  // namespace norvane
