/*
 * Decides whether a faction ability can be cast, and copies abilities. Energy, cooldown and use
 * limit are checked in that order, and the first failure supplies the text.
 */
#include "units/FactionAbility.h"

#include "platform/NumberFormat.h"
#include "units/AbilityManagerFaction.h"

namespace norvane {

std::string FactionAbility::IsAvailable() const {
    if (AbilityManagerFaction::GetEnergy(factionIndex) < GetCost()) return "Insufficient AP";
    if (currentCD.duration > 0)
        return name + "  Ability on cooldown   " + engine::NumberFormat::FormatShortest(currentCD.duration);
    // A limit below 1 means unlimited uses; a limit of 2 refuses the third.
    if (GetUseLimit() >= 1 && useCount >= GetUseLimit()) return "Ability is used up";
    return "";
}

FactionAbility FactionAbility::Clone(bool useDefaultValue) const {
    FactionAbility a;
    a.factionIndex = factionIndex;
    a.type = type;
    a.useDefaultEffect = useDefaultEffect;
    a.Copy(*this, useDefaultValue);
    return a;
}

}  // namespace norvane
