// The story calendar counter: how many days before the war's first day a campaign battle happens, as two
// lines of text, uncovered after a short blur.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace engine {
class Text;
}

namespace norvane {

class COUNTER_script : public engine::Component {
  public:
    engine::Ref<engine::Text> Texte_haut;
    engine::Ref<engine::Text> Texte_bas;
    // Covers the counter while it changes.
    engine::Ref<engine::SceneObject> ObjetFlou;

    // Started by the caller on its own component: blur, wait, then the battle's texts.
    engine::Routine EventFlouCompteur(float Delai, int NumBataille);
    void UpdateTexteCompteur(int NumBataille);
};

}  // namespace norvane
