// The Chinese table of the text list.
#pragma once

namespace norvane {

class LocalisationCH {
  public:
    // Writes the Chinese texts into their slots of Localisation::Ltxt and touches no other slot.
    static void ChargementChinois();
};

}  // namespace norvane
