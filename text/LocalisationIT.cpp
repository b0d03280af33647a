#include "text/LocalisationIT.h"

#include "text/LocalisationEN.h"

namespace norvane {

// Until the Italian texts are in, a player with this language sees English rather than empty labels.
void LocalisationIT::ChargementItalien() {
    LocalisationEN::ChargementAnglais();
}

}  // namespace norvane
