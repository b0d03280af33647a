#include "text/LocalisationDA.h"

#include "text/LocalisationEN.h"

namespace norvane {

// Until the Danish texts are in, a player with this language sees English rather than empty labels.
void LocalisationDA::ChargementDanois() {
    LocalisationEN::ChargementAnglais();
}

}  // namespace norvane
