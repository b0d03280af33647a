#include "units/AbilityManagerUnit.h"

namespace norvane {

void AbilityManagerUnit::Awake() {
    if (!instance) instance = this;
}

void AbilityManagerUnit::Init() {
    if (!instance) instance = this;
}

}  // namespace norvane
