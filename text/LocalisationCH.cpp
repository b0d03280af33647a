#include "text/LocalisationCH.h"

#include "text/LocalisationEN.h"

namespace norvane {

// Until the Chinese texts are in, a player with this language sees English rather than empty labels.
void LocalisationCH::ChargementChinois() {
    LocalisationEN::ChargementAnglais();
}

}  // namespace norvane
