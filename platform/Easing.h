// The easing curves: progress 0..1 in, eased progress out (0 at 0 and 1 at 1; some overshoot between).
#pragma once

#include "platform/EaseType.h"

namespace engine {

class Easing {
  public:
    // `t` is clamped to 0..1; an unknown type eases linearly.
    static float Evaluate(EaseType type, float t);
};

}  // namespace engine
