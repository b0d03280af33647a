// The Spanish table of the text list.
#pragma once

namespace norvane {

class LocalisationES {
  public:
    // Writes the Spanish texts into their slots of Localisation::Ltxt and touches no other slot.
    static void ChargementEspagnol();
};

}  // namespace norvane
