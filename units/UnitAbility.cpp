/*
 * Decides whether a cast is allowed, checking the owner's state before the ability's own cooldown
 * and use count, and makes copies that carry no owner.
 */
#include "units/UnitAbility.h"

#include "units/Unit.h"

namespace norvane {

void UnitAbility::SetUnit(Unit* owner) {
    unit = owner;
}

std::string UnitAbility::IsAvailable() const {
    // A record without an owner (a database entry) is judged on its own counters.
    if (const Unit* u = unit.get()) {
        if (u->IsSilenced()) return "Unit is silenced";
        if (u->IsStunned()) return "Unit is stunned";
        if (u->DisableAbilities()) return "Cannot use abilities";
        if (u->AP < GetCost()) return "Insufficient AP";
    }
    if (currentCD.duration > 0) return "Ability on cooldown";
    // A limit below 1 means unlimited uses; with a limit of 2, the ability is refused once
    // useCount reaches 2.
    const int limit = GetUseLimit();
    if (limit >= 1 && useCount >= limit) return "Ability is used up";
    return "";
}

UnitAbility UnitAbility::Clone(bool useDefaultValue) const {
    UnitAbility copy;
    copy.TriggerAnimation = TriggerAnimation;
    copy.type = type;
    copy.Copy(*this, useDefaultValue);
    return copy;
}

}  // namespace norvane
