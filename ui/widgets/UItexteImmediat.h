// Keeps its object's label on one slot of the text list, in the current language.
#pragma once

#include "platform/Component.h"

namespace norvane {

class UItexteImmediat : public engine::Component {
  public:
    // 0 or less leaves the label with the text of the scene.
    int RefTexte = 0;

    void OnEnable() override;
    void OnDisable() override;
    // The refresh, run at each language change.
    void onChangementLangueE();
};

}  // namespace norvane
