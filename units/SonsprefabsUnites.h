// A unit template's named sounds, played by abilities and by the animation events of its clips.
#pragma once

#include <string>

#include "platform/AudioClip.h"
#include "platform/Component.h"
#include "platform/ComponentRegistry.h"

namespace norvane {

class SonsprefabsUnites : public engine::Component {
  public:
    engine::AudioClipPtr Son_Move, Son_Attack, Son_Hit, Son_Destroy, Son_Victory, Son_SP1, Son_SP2, Son_SP3;

    // "Move", "Attack", "Hit", "Destroy", "Victory", "SP1", "SP2" or "SP3", case-sensitive; others do nothing.
    void PlayMySoundName(std::string MonSon);
    void PlayMySound(const engine::AudioClipPtr& MonSon);
    // A copy of the template at this object's position, unrotated, in the scene root.
    void DeathEffect(const engine::TemplateRef& MonEffet);
};

}  // namespace norvane
