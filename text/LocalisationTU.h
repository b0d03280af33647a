// The Turkish table of the text list.
#pragma once

namespace norvane {

class LocalisationTU {
  public:
    // Writes the Turkish texts into their slots of Localisation::Ltxt and touches no other slot.
    static void ChargementTurkish();
};

}  // namespace norvane
