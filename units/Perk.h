// A perk (banner): a record of the perk database that a purchase turns into modifiers or unlocks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "units/UnitStat.h"

namespace norvane {

enum class _PerkType : std::int32_t {
    Unit = 0,
    AllUnit = 1,
    UnitAbility = 2,
    AllUnitAbility = 3,
    FactionAbility = 4,
    AllFactionAbility = 5,
    NewUnitAbility = 6,
    NewFactionAbility = 7,
};

class Perk {
  public:
    int prefabID = 0;
    int instanceID = 0;
    // Sprite names.
    std::string icon;
    std::string imageBanniere;
    std::string name;
    std::string desp;
    int RefLocalisation = 0;
    _PerkType type = _PerkType::Unit;
    bool purchased = false;
    bool disponible = false;
    int typeBanniere = 0;
    int nbrChargesBanniere = 0;
    int nbrChargesCourant = 0;
    int cost = 1;
    int minPerkPoint = 0;
    std::vector<int> prereq;
    std::vector<int> itemIDList;
    int abDurationMod = 0;
    float abCostMod = 5;
    int abCooldownMod = 5;
    int abUseLimitMod = -1;
    int abRangeMod = 5;
    int abAOERangeMod = 0;
    float abHPMod = 0;
    float abAPMod = 0;
    int abStunMod = 0;
    UnitStat stats;
    bool addAbilityToAllUnit = false;
    int abilityID = 0;

    std::string IsAvailable() const;
    // Pays from the live manager's currency when asked; a currency equal to the cost is enough.
    std::string Purchase(bool useCurrency);
    Perk Clone() const;
};

}  // namespace norvane
