// The hero sheet's exit: usable only while the development points are balanced; saves the hero and goes
// back to the campaign map.
#pragma once

#include "platform/AudioClip.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace norvane {

class Gestion_Personnage;

class Personnage1Menu_Sortie : public engine::Component {
  public:
    engine::Ref<Gestion_Personnage> MaGestion_Personnage;
    // Heard when the exit locks, and when it becomes usable.
    engine::AudioClipPtr SonApparitionBouton;
    engine::AudioClipPtr SonDisparitionBouton;

    // Follows the balance; sounds only when the state changes.
    void MonEtat();
    void ClickMoi();
};

}  // namespace norvane
