// Scrolls the main texture of its renderer's material at a constant rate.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Renderer.h"
#include "platform/Vector2.h"

namespace norvane {

class TextureScroll : public engine::Component {
  public:
    // The renderer whose own material is scrolled, taken when the component is created.
    engine::Ref<engine::Renderer> mat;
    engine::Vector2 uvAnimationRate{1, 0};
    engine::Vector2 uvOffset{0, 0};

    void Awake() override;
    void Update() override;
};

}  // namespace norvane
