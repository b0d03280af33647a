// A timed modifier carried by a unit or a tile; durations count in rounds.
#pragma once

#include <string>

#include "units/DurationCounter.h"
#include "units/UnitStat.h"

namespace norvane {

class Effect {
  public:
    int prefabID = 0;
    // Sprite name shown on the unit's overlay.
    std::string icon;
    std::string name;
    std::string desp;
    int RefLocalisation = 0;
    // Rounds the effect lasts; below 0 the effect is instant and never listed.
    int duration = -1;
    DurationCounter durationCounter;
    float HPMin = 0;
    float HPMax = 0;
    float APMin = 0;
    float APMax = 0;
    int stun = 0;
    UnitStat unitStat;

    void StartDurationCount();
    void IterateDuration();
    bool EffectExpired() const { return durationCounter.duration <= 0; }
};

}  // namespace norvane
