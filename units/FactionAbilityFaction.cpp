/*
 * Builds one faction's ability list from the shared database and caps its energy gains. Init
 * starts from an empty list, adds the abilities open to the faction, and then adds the perk
 * unlocks if it is the player's.
 */
#include "units/FactionAbilityFaction.h"

#include <algorithm>

#include "units/AbilityManagerFaction.h"
#include "units/PerkManager.h"

namespace norvane {

void FactionAbilityFaction::Init(int facIndex, const std::vector<int>& unavailableIDList, bool startWithFullEnergy,
                                 bool isPlayerFaction) {
    if (startWithFullEnergy) energy = fullEnergy;
    const std::vector<FactionAbility>& db = AbilityManagerFaction::GetAbilityDBList();
    facAbilityList.clear();
    for (const FactionAbility& a : db) {
        if (a.onlyAvailableViaPerk) continue;
        if (std::find(unavailableIDList.begin(), unavailableIDList.end(), a.prefabID) != unavailableIDList.end()) continue;
        facAbilityList.push_back(a.Clone(true));
    }
    // Perk unlocks count whether or not the ability is perk-only or left out for this faction.
    if (isPlayerFaction)
        for (int id : PerkManager::GetFactionAbilityIDList()) {
            auto it = std::find_if(db.begin(), db.end(), [id](const FactionAbility& a) { return a.prefabID == id; });
            // An unlocked ID with no database record is skipped.
            if (it != db.end()) facAbilityList.push_back(it->Clone(true));
        }
    // Done last so that perk copies are stamped too; IsAvailable uses this index to find the
    // energy pool.
    for (FactionAbility& a : facAbilityList) a.factionIndex = facIndex;
}

void FactionAbilityFaction::GainEnergy(int value) {
    // With 8 of 10 energy, a gain of 5 stops at 10.
    energy = std::min(energy + static_cast<float>(value), fullEnergy);
}

}  // namespace norvane
