// Counts a duration in rounds, measured in turns: a round is as many turns as the turn structure gives.
#pragma once

namespace norvane {

class DurationCounter {
  public:
    // Rounds left.
    float duration = 0;
    // Turns left in the current round.
    float durationAlt = 0;

    DurationCounter() = default;
    DurationCounter(float dur, float durAlt) : duration(dur), durationAlt(durAlt) {}

    void Count(float dur);
    // Starts a new round: the turns per round are read now, so they follow the current counts.
    void Reset();
    // One turn: when a round is complete, one round comes off the duration.
    void Iterate();
    DurationCounter Clone() const { return *this; }

    static int TurnsPerRound();
};

}  // namespace norvane
