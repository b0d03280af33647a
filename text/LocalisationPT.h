// The Portuguese table of the text list.
#pragma once

namespace norvane {

class LocalisationPT {
  public:
    // Writes the Portuguese texts into their slots of Localisation::Ltxt and touches no other slot.
    static void ChargementPortugais();
};

}  // namespace norvane
