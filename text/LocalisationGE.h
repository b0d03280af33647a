// The German table of the text list.
#pragma once

namespace norvane {

class LocalisationGE {
  public:
    // Writes the German texts into their slots of Localisation::Ltxt and touches no other slot.
    static void ChargementAllemand();
};

}  // namespace norvane
