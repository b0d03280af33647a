// Plays one sound a set delay after its object is created.
#pragma once

#include "platform/AudioClip.h"
#include "platform/Component.h"
#include "platform/Routine.h"

namespace norvane {

class AudioClipImmediat : public engine::Component {
  public:
    engine::AudioClipPtr Son;
    // Seconds of game time.
    float Delai = 0.0f;

    void Awake() override;

  private:
    engine::Routine JouerLeSon();
};

}  // namespace norvane
