#include "units/AbilityManagerFaction.h"

namespace norvane {

void AbilityManagerFaction::Awake() {
    if (!instance) instance = this;
}

}  // namespace norvane
