// Sound cues called by the main menu's animations.
#pragma once

#include "platform/AudioClip.h"
#include "platform/Component.h"

namespace norvane {

class AnimationMainMenu : public engine::Component {
  public:
    engine::AudioClipPtr SonSort;
    engine::AudioClipPtr SonRewind;

    void _MainMenu_Sort();
    void _MainMenu_Rewind();
};

}  // namespace norvane
