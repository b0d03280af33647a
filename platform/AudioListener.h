// The ears of the scene and the global listener volume every source is scaled by (unless it opts out).
#pragma once

#include "platform/Component.h"

namespace engine {

class AudioListener : public Component {
  public:
    static float volume() { return volume_; }
    // Clamped to 0..1; sounds already playing follow at once.
    static void SetVolume(float volume);

  private:
    static inline float volume_ = 1.0f;
};

}  // namespace engine
