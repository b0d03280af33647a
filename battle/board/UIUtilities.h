// Whether the pointer is over the interface, so a tap on a button never reaches the board under it.
#pragma once

namespace norvane {

class UIUtilities {
  public:
    // The interface toolkit's own hover state of that pointer (-1 the mouse, else a finger id).
    static bool IsCursorOnUI(int inputID = -1);
    // Casts the current pointer position against every interface element.
    static bool IsPointerOverUIObject();
};

}  // namespace norvane
