// Removes an effect object after some seconds or some rounds of turns: back to the object pool, or destroyed.
#pragma once

#include "platform/Component.h"
#include "platform/Routine.h"
#include "units/DurationCounter.h"

namespace norvane {

class SelfDeactivator : public engine::Component {
  public:
    enum class _Type { RealTime = 0, TurnBased = 1 };

    _Type timerTrackType = _Type::RealTime;
    bool useObjectPool = true;
    // Seconds (RealTime) or rounds (TurnBased).
    float duration = 1;
    DurationCounter durationCounter{0, 0};

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void Count(int dur);
    void IterateDuration();

  private:
    engine::Routine DeactivateAfter(float seconds);
    void Remove();
};

}  // namespace norvane
