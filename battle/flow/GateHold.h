// One action of the gate held by a timed routine: given back once, by the routine itself or, when the routine
// is stopped early because its object was destroyed or disabled, when its frame goes.
#pragma once

#include "battle/flow/TurnControl.h"

namespace norvane {

class GateHold {
  public:
    GateHold() = default;
    GateHold(const GateHold&) = delete;
    GateHold& operator=(const GateHold&) = delete;
    ~GateHold() { Complete(0); }

    void Commence() {
        if (held_) return;
        held_ = true;
        TurnControl::ActionCommenced();
    }
    void Complete(float delay) {
        if (!held_) return;
        held_ = false;
        TurnControl::ActionCompleted(delay);
    }
    bool held() const { return held_; }

  private:
    bool held_ = false;
};

}  // namespace norvane
