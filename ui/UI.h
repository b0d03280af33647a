// Root of the battle HUD: publishes the scale factor between screen pixels and HUD canvas units.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace norvane {

class UI : public engine::Component {
  public:
    // Screen width in pixels over the reference width of the HUD's canvas; set before the first frame.
    float scaleFactor = 1.0f;

    // The live HUD's factor, or 1 while there is no HUD.
    static float GetScaleFactor();

    void Awake() override;
    void Start() override;

  private:
    static inline engine::Ref<UI> instance;
};

}  // namespace norvane
