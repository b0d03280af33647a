// The part of the Portuguese, Italian, Danish and Dutch tables that the four share, and their load.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "text/FamilyWrite.h"

namespace norvane {

// The writes common to the four tables, in slot order: the empty slots, the English texts they keep and
// the texts of the family that the English table does not have.
std::span<const FamilyWrite> SecondFamilyShared();

// The text that a write stores; an English reference to a slot the English table lacks yields "".
std::string FamilyText(const FamilyWrite& write);

struct FamilyTextSlot {
    int slot;
    std::string text;
};

// Every write of one table in load order: the shared writes and the language's own ones (each list in
// slot order) merged by slot, so a slot that the language lists twice is written twice.
std::vector<FamilyTextSlot> SecondFamilyWrites(std::span<const FamilyWrite> language);

// Runs the writes above on Localisation::Ltxt and touches no other slot.
void LoadSecondFamily(std::span<const FamilyWrite> language);

}  // namespace norvane
