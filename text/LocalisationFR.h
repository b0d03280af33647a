// The French table of the text list.
#pragma once

namespace norvane {

class LocalisationFR {
  public:
    // Writes the French texts into their slots of Localisation::Ltxt and touches no other slot.
    static void ChargementFrancais();
};

}  // namespace norvane
