#include "units/AbilityManagerFaction.h"

namespace norvane {

void AbilityManagerFaction::Awake() {
    if (!instance) instance = this;
}

void AbilityManagerFaction::PerkUnlockNewAbility(int) {}

}  // namespace norvane
