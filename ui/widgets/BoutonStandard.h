// The hover and click sounds of a button, silent while the button is not interactable.
#pragma once

#include <vector>

#include "platform/AudioClip.h"
#include "platform/Component.h"

namespace norvane {

class BoutonStandard : public engine::Component {
  public:
    // [0] hover, [1] click.
    std::vector<engine::AudioClipPtr> Son;

    void OnSurvolBouton();
    void OnClickBouton();

  private:
    void Jouer(std::size_t index);
};

}  // namespace norvane
