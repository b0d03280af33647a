// One action of the gate, held by whoever owns this value: given back once, by `Complete` or, at the latest,
// when the value goes. A hold living in a routine's frame therefore goes back when the routine ends or is
// stopped (its object deactivated, destroyed or unloaded with its scene). It can be moved into the routine
// that waits, and shared (`TakeShared`) when two routines wait on one hold: the last one to let go gives it
// back. A hold kept in a component member must be completed in `OnDestroy`: the member itself outlives the
// scene that took it.
#pragma once

#include <memory>

#include "battle/flow/TurnControl.h"

namespace norvane {

class GateHold {
  public:
    enum Taken { kTaken };

    GateHold() = default;
    explicit GateHold(Taken) { Commence(); }
    GateHold(const GateHold&) = delete;
    GateHold& operator=(const GateHold&) = delete;
    GateHold(GateHold&& other) noexcept : held_(other.held_) { other.held_ = false; }
    GateHold& operator=(GateHold&& other) noexcept {
        if (this != &other) {
            Complete(0);
            held_ = other.held_;
            other.held_ = false;
        }
        return *this;
    }
    ~GateHold() { Complete(0); }

    // A hold taken now.
    static GateHold Take() { return GateHold(kTaken); }
    static std::shared_ptr<GateHold> TakeShared() { return std::make_shared<GateHold>(kTaken); }

    // Takes the hold unless this value has it already.
    void Commence() {
        if (held_) return;
        held_ = true;
        TurnControl::ActionCommenced();
    }
    // Gives it back after `delay` seconds (at once at 0 or below); nothing when not held.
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
