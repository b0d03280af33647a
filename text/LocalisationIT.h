// The Italian table of the text list.
#pragma once

namespace norvane {

class LocalisationIT {
  public:
    // Writes the Italian texts into their slots of Localisation::Ltxt and touches no other slot.
    static void ChargementItalien();
};

}  // namespace norvane
