// The Danish table of the text list.
#pragma once

namespace norvane {

class LocalisationDA {
  public:
    // Writes the Danish texts into their slots of Localisation::Ltxt and touches no other slot.
    static void ChargementDanois();
};

}  // namespace norvane
