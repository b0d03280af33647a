// The opponent-speed switch: normal or fast moves of the computer's units, marked by a selector.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

namespace norvane {

class BoutonsVitesseAI : public engine::Component {
  public:
    engine::Ref<engine::SceneObject> BoutonVN;
    engine::Ref<engine::SceneObject> BoutonVA;
    engine::Ref<engine::SceneObject> Selectron;

    void Start() override;
    // 1 normal, 0 fast: written and saved only when it changes.
    void ClickMoi(int vitesse);

  private:
    void Place(int vitesse);
};

}  // namespace norvane
