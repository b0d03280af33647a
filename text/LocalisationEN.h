// The English table of the text list; it also stands in for every language without a table of its own.
#pragma once

namespace norvane {

class LocalisationEN {
  public:
    // Writes the English texts into their slots of Localisation::Ltxt and touches no other slot.
    static void ChargementAnglais();
};

}  // namespace norvane
