#include "text/LocalisationGE.h"

#include "text/LocalisationEN.h"

namespace norvane {

// Until the German texts are in, a player with this language sees English rather than empty labels.
void LocalisationGE::ChargementAllemand() {
    LocalisationEN::ChargementAnglais();
}

}  // namespace norvane
