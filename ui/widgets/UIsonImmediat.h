// Plays one interface sound of the main camera's bank when its object is created.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "ui/widgets/UIsons.h"

namespace norvane {

class UIsonImmediat : public engine::Component {
  public:
    engine::Ref<UIsons> MonUIsons;
    int RefSon = 0;

    void Awake() override;
};

}  // namespace norvane
