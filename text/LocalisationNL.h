// The Dutch table of the text list.
#pragma once

namespace norvane {

class LocalisationNL {
  public:
    // Writes the Dutch texts into their slots of Localisation::Ltxt and touches no other slot.
    static void ChargementDutch();
};

}  // namespace norvane
