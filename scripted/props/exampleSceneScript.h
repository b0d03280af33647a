// A tuning panel for a fog material: copies its values to the material every frame and offers eight
// labelled sliders on the immediate-mode overlay.
#pragma once

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Material.h"

namespace norvane {

class exampleSceneScript : public engine::Component {
  public:
    float scale = 0.6f;
    float intensity = 0.8f;
    float alpha = 0.45f;
    float alphasub = 0.05f;
    float pow = 1.2f;
    engine::Color color{1.0f, 0.95f, 0.9f, 1.0f};
    engine::MaterialPtr fogMaterial;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The overlay's rows: screen pixels from the top-left corner.
    void OnGUI();

  private:
    bool averti_ = false;
};

}  // namespace norvane
