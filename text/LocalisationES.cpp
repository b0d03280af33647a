#include "text/LocalisationES.h"

#include "text/LocalisationEN.h"

namespace norvane {

// Until the Spanish texts are in, a player with this language sees English rather than empty labels.
void LocalisationES::ChargementEspagnol() {
    LocalisationEN::ChargementAnglais();
}

}  // namespace norvane
