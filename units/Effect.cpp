/*
 * Runs the countdown in durationCounter and copies the rounds left back into the effect's
 * duration.
 */
#include "units/Effect.h"

namespace norvane {

void Effect::StartDurationCount() {
    durationCounter.duration = static_cast<float>(duration);
    durationCounter.Reset();
}

void Effect::IterateDuration() {
    durationCounter.Iterate();
    duration = static_cast<int>(durationCounter.duration);
}

}  // namespace norvane
