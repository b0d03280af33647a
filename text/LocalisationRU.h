// The Russian table of the text list.
#pragma once

namespace norvane {

class LocalisationRU {
  public:
    // Writes the Russian texts into their slots of Localisation::Ltxt and touches no other slot.
    static void ChargementRusse();
};

}  // namespace norvane
