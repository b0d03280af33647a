// A billboard: turns its object about the vertical axis to face the main camera every frame.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace engine {
class SceneObject;
}

namespace norvane {

class lookyHere : public engine::Component {
  public:
    // The object whose position is faced; the main camera's, taken before the first frame.
    engine::Ref<engine::SceneObject> target;

    void Start() override;
    void Update() override;
};

}  // namespace norvane
