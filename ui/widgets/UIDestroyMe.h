// Animation-event target: plays a sound, or removes its object when the animation is over.
#pragma once

#include <string>

#include "platform/AudioClip.h"
#include "platform/Component.h"

namespace norvane {

class UIDestroyMe : public engine::Component {
  public:
    void PlayMySound(const engine::AudioClipPtr& MonSon);
    // Animation events name the clip by its path.
    void PlayMySoundPath(std::string path);
    void HeuredeMourir();
};

}  // namespace norvane
