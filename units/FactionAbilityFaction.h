// One faction's energy pool and its own copies of the faction abilities.
#pragma once

#include <vector>

#include "units/FactionAbility.h"

namespace norvane {

class FactionAbilityFaction {
  public:
    int factionID = -1;
    float fullEnergy = 100;
    float energy = 0;
    float energyGainPerTurn = 20;
    std::vector<FactionAbility> facAbilityList;

    float GetEnergyFull() const { return fullEnergy; }
    float GetEnergy() const { return energy; }
    float GetEnergyGainPerTurn() const { return energyGainPerTurn; }
    void Init(int facIndex, const std::vector<int>& unavailableIDList, bool startWithFullEnergy, bool isPlayerFaction);
    void GainEnergy(int value);
};

}  // namespace norvane
